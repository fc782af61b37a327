#pragma once

#include "mapeditor/mapfile/mapfile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wolf::maps {

// The level list lbx1: "   1 Wolf1 Map1" for every level, in MAPHEAD order.
std::vector<std::string> levelListLines(const LevelStore& store);

// "Save level list": the caption + " - Level List:", an empty line, then the
// level list. Written with `writeLinesAtomic`.
std::vector<std::string> savedLevelList(const std::string& caption, const LevelStore& store);

// The files the map editor uses besides the map file, for "Files".
struct OtherFiles {
    // The page-file line (path, image size, bytes); empty without one.
    std::string vswapLine;
    std::string definitions;
    std::string palette;
    std::string classes;
};

// The lines of the "Files" memo, each followed by an empty line: the map file
// (path, planes of the current level, detected compression, size), the page
// file, "DEFINITIONS: ", "PALETTE: " and "CLASSES: " with their file names.
std::vector<std::string> fileInformation(const MapFile& map, int planes, const OtherFiles& others);

// "no", "rlew" or "rlew+Carmack", as "Files" names the detected compression.
std::string detectedCompressionName(Compression compression);

} // namespace wolf::maps
