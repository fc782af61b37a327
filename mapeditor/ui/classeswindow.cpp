/*
 * A tool window that shows a classes file as editable text and saves it under a name chosen in a
 * dialog. begin reads the Latin-1 lines, converts them to UTF-8, fills the editor and remembers
 * the file. saveClick converts the text back, writes it, closes the window and emits classesSaved.
 * The save dialog proposes the file remembered by begin or by the last save.
 */
#include "classeswindow.h"

#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/definitionschoice.h"

#include "common/latin1.h"
#include "common/ui/controlrows.h"
#include "common/ui/handlerguard.h"
#include "common/ui/speedbutton.h"

#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace wolf::maps {

ClassesWindow::ClassesWindow(Dialogs& dialogs, ToolLog& log, QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , dialogs_(dialogs)
    , log_(log)
{
    setObjectName("Form9");
    setWindowTitle("Classes");
    Memo3 = new QPlainTextEdit(this);
    Memo3->setObjectName("Memo3");
    Memo3->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo3->setFont(QFont("Monospace"));
    saveButton = speedButton(this, "Save", "Save");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(Memo3, 1);
    column->addLayout(controlRow({saveButton}));
    connect(saveButton, &QToolButton::clicked, this, &ClassesWindow::saveClick);
    resize(420, 520);
}

void ClassesWindow::begin(const std::filesystem::path& file)
{
    QStringList lines;
    // Reading happens before file_ or the editor change, so a read that throws leaves the window
    // as it was.
    for (const std::string& line : readClassesLines(file)) {
        lines << QString::fromStdString(latin1ToUtf8(line));
    }
    file_ = file;
    Memo3->setPlainText(lines.join('\n'));
    setWindowTitle(QString::fromStdString(file.filename().string()));
    show();
    raise();
}

void ClassesWindow::saveClick()
{
    FileDialogOptions options;
    options.title = "Save classes file";
    options.filter = classesFilter;
    options.propose(file_);
    const auto path = dialogs_.saveFile(options);
    // If the dialog is cancelled, nothing is written.
    if (!path) {
        return;
    }
    runHandler(dialogs_, log_, [&] {
        std::vector<std::string> lines;
        // Splitting on '\n' gives one entry per line; a trailing newline yields an empty last
        // line.
        for (const QString& line : Memo3->toPlainText().split('\n')) {
            lines.push_back(utf8ToLatin1(line.toStdString()));
        }
        // If the write throws, the following steps are skipped: file_ stays, the window stays open
        // and no signal is sent.
        saveClassesLines(*path, lines);
        file_ = *path;
        close();
        emit classesSaved(*path);
    });
}

} // namespace wolf::maps
