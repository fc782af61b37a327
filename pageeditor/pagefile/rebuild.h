#pragma once

#include "pagefile.h"

namespace wolf::page {

// What changed between the old file and the tables: the old item's place,
// where chunk 0 used to start, and the bytes that take the item's place.
// `appendingSound` is set when a sound is added: nothing of the old file is
// copied behind the new bytes, because the sound info page follows them.
struct RebuildChange {
    std::int64_t oldItemOffset = 0;
    std::int64_t oldItemLength = 0;
    std::int64_t oldChunk0Offset = 0;
    bool appendingSound = false;
    std::span<const std::uint8_t> newBytes;
};

// Writes the whole file anew from the (already updated) tables of `file`
// and its old bytes: header, zeros up to chunk 0, the old data area with the
// changed item swapped, and the sound table at the info page's offset, where
// the file ends. Throws FileError when a table value no longer fits its field.
Bytes rebuildPageFile(const PageFile& file, const Bytes& oldData, const RebuildChange& change);

} // namespace wolf::page
