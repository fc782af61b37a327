#pragma once

#include "common/prompts.h"
#include "mapfile.h"

#include "common/bytes.h"

#include <filesystem>
#include <string>

namespace wolf::maps {

// The record of a new empty level: uniform planes of 0 and the name "level"
// + its number right-aligned in 4 characters.
Bytes emptyLevelRecord(Layout layout, int planes, int width, int height, int number, std::size_t recordStart);

// The length of one such record: planes × 10 + 42 (GAMEMAPS) or planes × 8 + 42.
std::size_t emptyLevelRecordLength(Layout layout, int planes);

// A store of empty levels, as a new map file starts: each level of the given
// size with uniform planes of 0, named after `names`.
LevelStore makeEmptyStore(Layout layout, const std::vector<std::string>& names, int width, int height, int planes);

struct LevelCountChange {
    int levels = 0; // the new number of levels (1 to 200)
    int width = 64; // the size of new levels
    int height = 64;
    int planes = 3; // the plane count of new levels
};

struct LevelCountResult {
    // The game files were replaced; the window re-opens `mapPath`.
    bool changed = false;
    std::filesystem::path mapPath;
};

// Where the new map file and MAPHEAD are built before they replace the game's.
struct LevelCountScratch {
    std::filesystem::path maps;
    std::filesystem::path head;
};

// Keeps the first levels or appends empty ones: builds the new files in the
// scratch files, offers the backup, copies them over the game's map file and
// MAPHEAD and offers to rename the game files to the extension ".WL" +
// (levels div 10).
LevelCountResult changeLevelCount(const MapFile& map, const LevelCountChange& change, const LevelCountScratch& scratch,
                                  Prompts& questions);

// Renames each game file of the folder with the old extension to the new
// one; files that do not exist, or whose new name is taken, are passed over.
// Returns the names passed over because the new name was taken.
std::vector<std::string> renameGameFiles(const std::filesystem::path& folder, const std::string& oldExtension,
                                         const std::string& newExtension);

} // namespace wolf::maps
