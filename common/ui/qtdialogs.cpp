#include "qtdialogs.h"

#include "qpaths.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace wolf {

namespace {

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

std::optional<std::filesystem::path> chosen(const QString& file)
{
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return toPath(file);
}

QString startPath(const FileDialogOptions& options)
{
    return toQString(options.initialFolder / options.fileName);
}

void configure(QFileDialog& dialog, const FileDialogOptions& options)
{
    dialog.setWindowTitle(qs(options.title));
    dialog.setNameFilter(toQtFilter(options.filter));
    dialog.setDirectory(toQString(options.initialFolder));
    if (!options.fileName.empty()) {
        dialog.selectFile(startPath(options));
    }
    QString suffix = qs(options.defaultExtension);
    while (suffix.startsWith('*') || suffix.startsWith('.')) {
        suffix.remove(0, 1);
    }
    dialog.setDefaultSuffix(suffix);
}

} // namespace

QString toQtFilter(const std::string& filter)
{
    const QStringList parts = qs(filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // Game files are usually upper case on case-sensitive file systems,
        // so every pattern also matches its upper-case spelling.
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            patterns << pattern;
            if (pattern.toUpper() != pattern) {
                patterns << pattern.toUpper();
            }
        }
        filters << parts[i] + " (" + patterns.join(' ') + ")";
    }
    return filters.join(";;");
}

Answer QtDialogs::message(MessageKind kind, const std::string& text, Buttons buttons)
{
    QMessageBox box(iconFor(kind), titleFor(kind), qs(text),
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent_);
    const int result = box.exec();
    if (buttons == Buttons::Ok) {
        return Answer::Ok;
    }
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

std::optional<std::filesystem::path> QtDialogs::openFile(const FileDialogOptions& options)
{
    QFileDialog dialog(parent_);
    configure(dialog, options);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.exec() == QDialog::Accepted ? chosen(dialog.selectedFiles().value(0)) : std::nullopt;
}

std::optional<std::filesystem::path> QtDialogs::saveFile(const FileDialogOptions& options)
{
    QFileDialog dialog(parent_);
    configure(dialog, options);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    return dialog.exec() == QDialog::Accepted ? chosen(dialog.selectedFiles().value(0)) : std::nullopt;
}

} // namespace wolf
