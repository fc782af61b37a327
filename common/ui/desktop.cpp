/*
 * Starts outside programs through Qt. The help command runs as a detached process with the work
 * folder as its working directory, while folders and pictures go to the desktop's default handler
 * as local file URLs. Each failure becomes a FileError that names the page, folder or picture.
 */
#include "desktop.h"

#include "qpaths.h"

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
    // A detached process is not waited for, so the editor goes on while the help viewer runs.
    if (!QProcess::startDetached(QString::fromStdString(command.program), arguments, toQString(workFolder))) {
        // The page is the last argument; name it, and the program that failed.
        const std::filesystem::path page = command.arguments.empty() ? command.program : command.arguments.back();
        throw FileError(page,
                        "the desktop has no program to open this page (\"" + command.program + "\" cannot be started)");
    }
}

void QtDesktop::openFolder(const std::filesystem::path& folder)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(folder)))) {
        throw FileError(folder, "the desktop has no program to open this folder");
    }
}

void QtDesktop::openInPaint(const std::filesystem::path& picture)
{
    // Opened the same way as a folder, with whatever program the desktop links to the file's type.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(picture)))) {
        throw FileError(picture, "the desktop has no program to open this picture");
    }
}

} // namespace wolf
