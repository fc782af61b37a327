#pragma once

#include "finding.h"
#include "gameset.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wolf::check {

// What checking a game folder found, for the engines asked about.
struct CheckReport {
    std::filesystem::path folder;
    std::vector<std::string> setExtensions; // the sets checked: ".wl1", …
    std::vector<Finding> findings;

    bool hasGame() const { return !setExtensions.empty(); }
    int errorCount() const;
    int warningCount() const;
};

// Checks every set, one at a time, and keeps the findings that concern one
// of `engines` (dosEngine, sdlEngine or both).
CheckReport checkGameSets(const std::vector<GameSet>& sets, unsigned engines);

// Reads the game data files of a folder and checks them. Throws FileError
// when the folder or a file cannot be read.
CheckReport checkFolder(const std::filesystem::path& folder, unsigned engines);

} // namespace wolf::check
