#pragma once

#include "mapkinds.h"

#include "common/bytes.h"

#include <functional>
#include <string>
#include <vector>

namespace wolf::maps {

// A level header the opener found in a map file, and the level's name.
struct SourceLevel {
    std::size_t headerOffset = 0;
    std::string name;
};

// The levels of a map file read into the editor's work form.
struct WorkLevels {
    Compression compression = Compression::None; // what the planes were read as
    Bytes work;
    std::vector<std::size_t> headerOffsets; // in the work, one per kept level
    std::vector<bool> kept;                 // one per source level
    std::vector<std::string> leftOut;       // why the others were left out
};

// Reads `levels` (in file order) of `map` into the work form. The compression
// is only a guess from sampled bytes, so it is checked: it stands when every
// level it reads comes out whole (1 to 286 tiles a side, each stored plane
// declaring that size and its runs filling it exactly). Otherwise the first
// other compression under which every level comes out whole is taken, and
// when there is none, the guess. With `fromSearch` (headers found by a search
// of the file, not listed by MAPHEAD) a level whose planes cannot be read is
// left out with the reason; otherwise that throws FileError.
WorkLevels readLevelsIntoWork(const ByteReader& map, Layout layout, const std::vector<SourceLevel>& levels,
                              Compression guess, bool fromSearch, const std::function<void(int)>& progress);

} // namespace wolf::maps
