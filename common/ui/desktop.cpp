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
    if (!QProcess::startDetached(QString::fromStdString(command.program), arguments, toQString(workFolder))) {
        throw FileError(command.program, "cannot start the help viewer");
    }
}

void QtDesktop::openFolder(const std::filesystem::path& folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(folder)));
}

void QtDesktop::openInPaint(const std::filesystem::path& picture)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(toQString(picture)));
}

} // namespace wolf
