#pragma once

#include "programfolders.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wolf {

// What the help launcher runs: the command from the first line of `hexe.txt`
// split into program and arguments, followed by the help file as one more
// argument. No shell is involved, so a path with blanks or quotes stays one
// argument.
struct HelpCommand {
    std::string program;
    std::vector<std::string> arguments;
};

// The launcher is the work folder's `hexe.txt` when there is one (a user's
// own choice of viewer), else the supplied one; the help file lies in the
// data folder. Throws FileError when `hexe.txt` is missing or its first line
// is empty.
HelpCommand helpCommand(const ProgramFolders& folders, const std::string& helpFile);

// Splits a command line at blanks; double quotes group words.
std::vector<std::string> splitCommandLine(const std::string& line);

} // namespace wolf
