/*
 * Shared start-up for the editors. parseProgramOptions reads the command line, and editorFolders
 * sets the application name and makes the folders the editor works in. runMainWindow then either
 * runs the event loop or, for a screenshot, grabs the window once and quits with a status.
 */
#include "programmain.h"

#include "qpaths.h"

#include "common/error.h"

#include <QApplication>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <iostream>

namespace wolf {

ProgramOptions parseProgramOptions(const QStringList& arguments)
{
    ProgramOptions options;
    // Index 0 is the program itself. An option whose value is missing, like any other word, is
    // taken as the file to open; the last such word wins.
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--screenshot" && i + 1 < arguments.size()) {
            options.screenshot = toPath(arguments[++i]);
        } else if (arguments[i] == "--work-folder" && i + 1 < arguments.size()) {
            options.workFolder = std::filesystem::absolute(toPath(arguments[++i]));
        } else {
            // Settings and logs name the file for other editors: keep it absolute.
            options.openFile = std::filesystem::absolute(toPath(arguments[i]));
        }
    }
    return options;
}

std::optional<ProgramFolders> editorFolders(const ProgramOptions& options)
{
    // One name for all four editors, so that they share one per-user folder
    // as they share the program folder.
    QCoreApplication::setApplicationName(suiteFolderName);
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    try {
        return programFolders(toPath(QCoreApplication::applicationDirPath()), toPath(userFolder), options.workFolder);
    } catch (const FileError& error) {
        // Written to the error output because no window exists yet to show it.
        std::cerr << "Cannot make the work folder " << error.path().string() << ": " << error.reason() << std::endl;
        return std::nullopt;
    }
}

int runMainWindow(QWidget& window, const ProgramOptions& options)
{
    window.show();
    if (!options.screenshot) {
        return QApplication::exec();
    }
    int status = 0;
    // Half a second of event loop lets the window lay out and paint before it is grabbed; status
    // is set inside and read after exec returns, so the captured references stay valid.
    QTimer::singleShot(500, [&window, &options, &status] {
        const QString file = toQString(*options.screenshot);
        if (window.grab().save(file)) {
            std::cout << "Screenshot of the main window saved to " << options.screenshot->string() << std::endl;
        } else {
            std::cerr << "Cannot save the screenshot to " << options.screenshot->string() << std::endl;
            // A failed save makes the program return 1.
            status = 1;
        }
        QApplication::quit();
    });
    QApplication::exec();
    return status;
}

} // namespace wolf
