#include "desktop.h"

#include "common/error.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace wolf {

void QtDesktop::startHelp(const HelpCommand& command, const std::filesystem::path& workFolder)
{
    QStringList arguments;
    for (const std::string& argument : command.arguments) {
        arguments << QString::fromStdString(argument);
    }
    if (!QProcess::startDetached(QString::fromStdString(command.program), arguments,
                                 QString::fromStdString(workFolder.string()))) {
        throw FileError(command.program, "cannot start the help viewer");
    }
}

void QtDesktop::openFolder(const std::filesystem::path& folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder.string())));
}

void QtDesktop::openInPaint(const std::filesystem::path& picture)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(picture.string())));
}

} // namespace wolf
