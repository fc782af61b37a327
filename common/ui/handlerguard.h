#pragma once

#include <functional>

namespace wolf {

class Dialogs;
class ToolLog;

// Runs the body of a window's handler. A FileError ends the command with an
// error box naming the file and the problem. Any other exception is a fault of
// the program, not of the files: it is shown as "Internal error: " + its text
// and written to the editor's log, so it gets noticed.
void runHandler(Dialogs& dialogs, ToolLog& log, const std::function<void()>& body);

} // namespace wolf
