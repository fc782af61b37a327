#pragma once

#include <QDialog>

#include <filesystem>
#include <string>

class QPlainTextEdit;

namespace wolf {

class Dialogs;

// The "Help/Log" tool window: one memo without wrapping. Shown as the log it
// holds the log file; closing it then writes the memo back over the log, so
// the user can edit or shorten the log there.
class LogWindow : public QDialog {
    Q_OBJECT
public:
    LogWindow(Dialogs& dialogs, QWidget* parent = nullptr);

    void showLog(const std::filesystem::path& logFile);
    // A line just written to the log file: shown at once while the window
    // shows the log, so writing the memo back loses nothing.
    void addWrittenLine(const std::string& line);
    QPlainTextEdit* memo() const { return memo_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Dialogs& dialogs_;
    QPlainTextEdit* memo_;
    std::filesystem::path logFile_;
    bool showingLog_ = false;
};

} // namespace wolf
