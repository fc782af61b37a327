#pragma once

#include "levelbuffer.h"
#include "levelheader.h"
#include "mapkinds.h"

#include "common/bytes.h"

#include <string>

namespace wolf::maps {

// What happens to each plane chunk of a level record on its way to the target.
// The game runs Carmack expand (GAMEMAPS only) and then RLEW expand over
// every plane it loads, whatever the compression of the file, so the modes
// that write or read game files honour both passes:
// - Copy: the bytes unchanged (within the work file).
// - CopyForGame: the work form for a game file ("rlew"); in the GAMEMAPS
//   layout with the words the Carmack pass would take for pointers escaped.
// - RlewExpand: the uncompressed form for a game file ("no"); words equal to
//   the RLEW tag stay runs, and in the GAMEMAPS layout pointer-like words are
//   escaped as for CopyForGame.
// - RlewCompressFromFile: an uncompressed game plane into the work form,
//   undoing both passes first.
// - CarmackExpand: a Carmack (or escaped "rlew") game plane into the work form.
// - CarmackCompress: the work form into the Carmack form.
enum class PlaneMode { Copy, CopyForGame, RlewExpand, RlewCompressFromFile, CarmackExpand, CarmackCompress };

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

// Appends plane `plane` of the level whose header (read from `source`) is
// `header` to `target`, as convertLevel does before it sets the GAMEMAPS
// length word L0. Returns the target's end.
std::size_t convertPlane(const ByteReader& source, const LevelHeader& header, int plane,
                         const LevelConversion& conversion, Bytes& target);

// Reads the level record whose header lies at `headerOffset` of `source` and
// appends it to `target` in the record layout, with new plane offsets and
// lengths, the name and "!ID!". Returns the header's offset in the target.
// A plane that would not fit the 16-bit plane length throws FileError.
std::size_t convertLevel(const ByteReader& source, std::size_t headerOffset, const LevelConversion& conversion,
                         Bytes& target);

} // namespace wolf::maps
