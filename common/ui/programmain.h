#pragma once

#include <QStringList>

#include <filesystem>
#include <optional>

class QWidget;

namespace wolf {

// Command line of every editor: an optional game file to open at start, and
// "--screenshot FILE" to save a picture of the main window and quit (used
// where no display is available).
struct ProgramOptions {
    std::optional<std::filesystem::path> openFile;
    std::optional<std::filesystem::path> screenshot;
};

ProgramOptions parseProgramOptions(const QStringList& arguments);

// The folder of the running program: where the editors keep their work files.
std::filesystem::path programWorkFolder();

// Shows the window and runs the event loop, or with a screenshot path, lets
// the window settle, saves it, prints the path and returns.
int runMainWindow(QWidget& window, const ProgramOptions& options);

} // namespace wolf
