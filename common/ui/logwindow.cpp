/*
 * A tool dialog with one fixed-width memo. showLog() loads a log file into it and marks it as
 * showing that log, addWrittenLine() keeps the memo in step with lines appended meanwhile, and
 * closeEvent() writes the memo back over the file and clears the mark. A failed read is shown and
 * changes nothing; a failed write is shown and the window still closes.
 */
#include "logwindow.h"

#include "dialogs.h"

#include "common/error.h"
#include "common/files.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace wolf {

LogWindow::LogWindow(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , dialogs_(dialogs)
    , memo_(new QPlainTextEdit(this))
{
    setObjectName("Form2");
    setWindowTitle("Help/Log");
    memo_->setObjectName("Memo1");
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo_);
    resize(640, 420);
}

void LogWindow::showLog(const std::filesystem::path& logFile)
{
    try {
        // Read before anything changes, so an unreadable file leaves the memo and title as they
        // were.
        const std::vector<std::string> lines = readLines(logFile);
        memo_->clear();
        // Editable, so the user can cut the log before closing writes it back.
        memo_->setReadOnly(false);
        QStringList text;
        for (const std::string& line : lines) {
            text << QString::fromStdString(line);
        }
        memo_->setPlainText(text.join('\n'));
        logFile_ = logFile;
        showingLog_ = true;
        setWindowTitle("Log");
        show();
        raise();
    } catch (const FileError& error) {
        dialogs_.error(error.what());
    }
}

void LogWindow::addWrittenLine(const std::string& line)
{
    if (showingLog_) {
        memo_->appendPlainText(QString::fromStdString(line));
    }
}

void LogWindow::closeEvent(QCloseEvent* event)
{
    if (showingLog_) {
        std::vector<std::string> lines;
        const QStringList text = memo_->toPlainText().split('\n');
        for (const QString& line : text) {
            lines.push_back(line.toStdString());
        }
        // An empty memo splits into one empty line; clearing the list writes an empty file instead
        // of one blank line.
        if (memo_->toPlainText().isEmpty()) {
            lines.clear();
        }
        try {
            writeLinesAtomic(logFile_, lines);
        } catch (const FileError& error) {
            dialogs_.error(error.what());
        }
        // Cleared even when the write failed, so later closes write nothing until showLog runs
        // again.
        showingLog_ = false;
    }
    event->accept();
}

} // namespace wolf
