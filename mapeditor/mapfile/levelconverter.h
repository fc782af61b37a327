#pragma once

#include "levelbuffer.h"
#include "mapkinds.h"

#include "common/bytes.h"

#include <string>

namespace wolf::maps {

// What happens to each plane chunk of a level record on its way to the target.
enum class PlaneMode { Copy, RlewExpand, RlewCompressFromFile, CarmackExpand, CarmackCompress };

// The level buffer as the source of a level's planes, stored at a new size;
// cells beyond its current size become 0.
struct BufferPlanes {
    const LevelBuffer& buffer;
    int newWidth = 64;
    int newHeight = 64;
};

struct LevelConversion {
    Layout layout = Layout::Gamemaps;
    PlaneMode mode = PlaneMode::Copy;
    std::string name;          // Latin-1, at most 16 bytes are kept
    bool ignoreFloors = false; // the third plane becomes a uniform plane of 0
    const BufferPlanes* fromBuffer = nullptr;
};

// Reads the level record whose header lies at `headerOffset` of `source` and
// appends it to `target` in the record layout, with new plane offsets and
// lengths, the name and "!ID!". Returns the header's offset in the target.
// A plane that would not fit the 16-bit plane length throws FileError.
std::size_t convertLevel(const ByteReader& source, std::size_t headerOffset, const LevelConversion& conversion,
                         Bytes& target);

} // namespace wolf::maps
