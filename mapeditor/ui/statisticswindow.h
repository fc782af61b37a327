#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QPlainTextEdit;

namespace wolf::maps {

// The statistics window (TForm4) "Statistics": the report in one memo, on top of the main window,
// 272 pixels wide with the memo filling its height. Closing it ends the
// whole-game mode.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int clientWidth = 272;

    explicit StatisticsWindow(QWidget* parent = nullptr);

    // Replaces the report and puts the caret at its start.
    void showReport(const std::vector<std::string>& lines);
    std::vector<std::string> reportLines() const;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* Memo1 = nullptr;
};

} // namespace wolf::maps
