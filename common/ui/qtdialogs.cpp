/*
 * Implements the Dialogs interface with QMessageBox and QFileDialog. Message boxes take their icon
 * and title from the message kind. Open and save dialogs share one setup that turns the program's
 * "desc|pattern" filter strings into Qt's filter syntax, ignores letter case and places the
 * initial folder and file. Every dialog is owned by the active window, or by the parent set on
 * QtDialogs when none is active, and stays on top. A cancelled file dialog yields std::nullopt.
 */
#include "qtdialogs.h"

#include "qpaths.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace wolf {

namespace {

// QString::fromStdString reads the text as UTF-8.
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

QMessageBox::Icon iconFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    }
    // Reached only for a value outside the listed kinds; the box then has no icon.
    return QMessageBox::NoIcon;
}

QString titleFor(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information:
        return QStringLiteral("Information");
    case MessageKind::Confirmation:
        return QStringLiteral("Confirm");
    case MessageKind::Warning:
        return QStringLiteral("Warning");
    case MessageKind::Error:
        return QStringLiteral("Error");
    }
    return {};
}

// An empty name means nothing was chosen, which is what value(0) gives for an empty selection.
std::optional<std::filesystem::path> chosen(const QString& file)
{
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return toPath(file);
}

} // namespace

// "Maps (*.lvl;*.map)|*.lvl;*.map|All|*.*" gives "Maps (*.lvl *.map);;All (*.*)": the bracketed
// list matches the patterns as a set and is rewritten with blanks, while "All" gets its patterns
// appended.
QString toQtFilter(const std::string& filter)
{
    // Matches only the last bracket pair, without nested brackets, at the end of the description,
    // trailing blanks allowed.
    static const QRegularExpression listedPatterns(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QStringList parts = qs(filter).split('|');
    QStringList filters;
    // Entries are read in pairs; a trailing description without a pattern part is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
        QString description = parts[i];
        // A description that already lists its patterns is shown as written;
        // the dialog reads blank-separated patterns from the last brackets.
        const QRegularExpressionMatch listed = listedPatterns.match(description);
        const QStringList shown =
            listed.hasMatch()
                ? listed.captured(1).split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts)
                : QStringList();
        // Compared as sets, so order and repeats do not matter; "(*.map;*.lvl)" still matches
        // "*.lvl;*.map".
        if (listed.hasMatch()
            && QSet<QString>(shown.begin(), shown.end()) == QSet<QString>(patterns.begin(), patterns.end())) {
            description.replace(listed.capturedStart(1), listed.capturedLength(1), patterns.join(' '));
        } else {
            // A bracket list that differs from the patterns stays, and the real patterns follow as
            // a second, last pair that Qt reads.
            description += " (" + patterns.join(' ') + ")";
        }
        filters << description;
    }
    return filters.join(";;");
}

void configureFileDialog(QFileDialog& dialog, const FileDialogOptions& options)
{
    // Without a title of its own the dialog keeps the usual "Open" or "Save As".
    if (!options.title.empty()) {
        dialog.setWindowTitle(qs(options.title));
    }
    // Game files are usually upper case on case-sensitive file systems, so
    // names match the filter in any letter case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilter(toQtFilter(options.filter));
    dialog.setDirectory(toQString(options.initialFolder));
    if (!options.fileName.empty()) {
        // The file is selected by its full path inside the initial folder.
        dialog.selectFile(toQString(options.initialFolder / options.fileName));
    }
    QString suffix = qs(options.defaultExtension);
    // "*.wav" and ".wav" both become "wav", since Qt's default suffix is given without a dot; an
    // empty extension adds no suffix.
    while (suffix.startsWith('*') || suffix.startsWith('.')) {
        suffix.remove(0, 1);
    }
    dialog.setDefaultSuffix(suffix);
}

QWidget* QtDialogs::owner() const
{
    // The window the user works in raised the question, a tool window too:
    // the dialog belongs to it and stays above every window that stays on top.
    QWidget* active = QApplication::activeWindow();
    // parent_ may be null, and then the dialog has no owner.
    return active ? active : parent_;
}

Answer QtDialogs::message(MessageKind kind, const std::string& text, Buttons buttons)
{
    QMessageBox box(iconFor(kind), titleFor(kind), qs(text),
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const int result = box.exec();
    // A box with only Ok answers Ok however it was closed, Escape included.
    if (buttons == Buttons::Ok) {
        return Answer::Ok;
    }
    // Closing a Yes/No box any other way than Yes counts as No.
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<std::filesystem::path> QtDialogs::openFile(const FileDialogOptions& options)
{
    QFileDialog dialog(owner());
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    configureFileDialog(dialog, options);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only one file that already exists can be accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted ? chosen(dialog.selectedFiles().value(0)) : std::nullopt;
}

std::optional<std::filesystem::path> QtDialogs::saveFile(const FileDialogOptions& options)
{
    QFileDialog dialog(owner());
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    configureFileDialog(dialog, options);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's option is the inverse of confirmOverwrite, so true here means Qt asks before replacing
    // a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    return dialog.exec() == QDialog::Accepted ? chosen(dialog.selectedFiles().value(0)) : std::nullopt;
}

} // namespace wolf
