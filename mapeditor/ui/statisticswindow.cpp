/*
 * Shows the statistics report in a read-only, unwrapped, bold fixed-pitch text field inside a tool
 * window kept above its parent. showReport joins the lines with newlines, reportLines splits them
 * back, and closing the window emits closed before the normal close handling.
 */
#include "statisticswindow.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace wolf::maps {

StatisticsWindow::StatisticsWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("StatisticsWindow");
    setWindowTitle("Statistics");
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    // Without wrapping, each report line stays on one line, so its columns stay aligned.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setBold(true);
    Memo1->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    // The width stays; the height is the user's.
    setFixedWidth(clientWidth);
    // The height here is only a starting size; the user can change it later.
    resize(clientWidth, 480);
}

void StatisticsWindow::showReport(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines) {
        texts << QString::fromStdString(line);
    }
    Memo1->setPlainText(texts.join('\n'));
    // Setting the text leaves the caret wherever it falls, so it is moved to the top and the
    // report shows from its first line.
    Memo1->moveCursor(QTextCursor::Start);
}

std::vector<std::string> StatisticsWindow::reportLines() const
{
    std::vector<std::string> lines;
    const QString text = Memo1->toPlainText();
    // Splitting an empty text would give one empty line, so an empty report gives no lines at all.
    if (text.isEmpty()) {
        return lines;
    }
    for (const QString& line : text.split('\n')) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

void StatisticsWindow::closeEvent(QCloseEvent* event)
{
    // closed is emitted before the base handler runs.
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace wolf::maps
