#pragma once

#include "common/programfolders.h"

#include <QStringList>

#include <filesystem>
#include <optional>

class QWidget;

namespace wolf {

// Command line of every editor: an optional game file to open at start,
// "--screenshot FILE" to save a picture of the main window and quit (used
// where no display is available), and "--work-folder DIR" to keep the work
// files in DIR (so that a scripted run, such as the build's pictures for the
// manual, leaves the user's work folder alone).
struct ProgramOptions {
    std::optional<std::filesystem::path> openFile;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> workFolder;
};

ProgramOptions parseProgramOptions(const QStringList& arguments);

// The folders of the running editor (see `programFolders`); installed, the
// work folder is the per-user data folder that the four editors share, and
// the options may name another. Nothing, after saying why on the error
// output, when the work folder cannot be made.
std::optional<ProgramFolders> editorFolders(const ProgramOptions& options);

// Shows the window and runs the event loop, or with a screenshot path, lets
// the window settle, saves it, prints the path and returns.
int runMainWindow(QWidget& window, const ProgramOptions& options);

} // namespace wolf
