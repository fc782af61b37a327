#pragma once

#include "words.h"

#include "common/bytes.h"

#include <cstdint>
#include <limits>
#include <span>

namespace wolf::maps {

// Run-length encoding of 16-bit words: the tag, a count and a value stand for
// count copies of the value.
constexpr std::uint16_t rlewTag = 0xABCD;

// The longest run one tag triple can carry.
constexpr std::size_t maxRlewRun = 0xFFFF;

// Uncompressed chunk → work form. Runs of 5 or more equal words become a tag
// triple, and so does any run of the tag itself (written plainly it would
// read as a triple); a run never reaches beyond the chunk. Returns the
// target's end.
std::size_t rlewCompressFromFile(const ByteReader& source, Chunk chunk, Bytes& target);

// Work form → uncompressed form: every tag triple is spelled out, up to
// `maxWords` words (a run reaching past them is cut short, as the game stops
// expanding at the end of the plane) or to the end of the chunk.
std::size_t rlewExpand(const ByteReader& source, Chunk chunk, std::size_t maxWords, Bytes& target);
inline std::size_t rlewExpand(const ByteReader& source, Chunk chunk, Bytes& target)
{
    return rlewExpand(source, chunk, std::numeric_limits<std::size_t>::max(), target);
}

// Work form → the uncompressed form a game reads: the game runs RLEW expand
// over every plane it loads, whatever compression the file was saved with,
// so a word equal to the tag stays the run (tag, count, tag). The first
// `lengthWords` words are L0 and L1, which the game's RLEW pass skips: L0 is
// copied, L1 written as the plane's size; the plane then holds `planeWords`
// words at most (width × height), where the game stops expanding.
std::size_t rlewExpandForGame(const ByteReader& source, Chunk chunk, std::size_t lengthWords, std::size_t planeWords,
                              Bytes& target);

// Copies the chunk's bytes unchanged.
std::size_t copyChunk(const ByteReader& source, Chunk chunk, Bytes& target);

// One plane of the level buffer as it is laid out in memory: `rows` holds the
// plane's rows of `stride` codes each, `width` × `height` of them in use.
struct PlaneGrid {
    std::span<const std::uint16_t> rows;
    std::size_t stride = 0;
    int width = 0;
    int height = 0;
};

// Level buffer plane → work form, at a new size: cells inside the old size keep
// their codes, added cells are 0. Runs of 4 or more, and any cell holding the
// tag, become tag triples. `withL0` writes the placeholder length word of the
// GAMEMAPS layout first (the caller fixes it up).
std::size_t rlewCompressGrid(const PlaneGrid& plane, int newWidth, int newHeight, bool withL0, Bytes& target);

// A plane of one code everywhere, as tag triples: L0 = 8 (GAMEMAPS layout),
// L1, then tag, width × height, value.
std::size_t writeUniformPlane(int width, int height, std::uint16_t value, bool withL0, Bytes& target);

// L1: the expanded plane size in bytes, as the 16-bit word the files keep.
inline std::uint16_t expandedPlaneWord(int width, int height)
{
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 2u);
}

} // namespace wolf::maps
