#pragma once

#include "common/bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace wolf::maps {

// The codecs append to the target as the game's own tools did: a word at a
// time, low byte first, and patch length words in place afterwards.
inline void appendWord(Bytes& target, std::uint16_t word)
{
    target.push_back(static_cast<std::uint8_t>(word));
    target.push_back(static_cast<std::uint8_t>(word >> 8));
}

inline void putWord(Bytes& target, std::size_t pos, std::uint16_t word)
{
    target[pos] = static_cast<std::uint8_t>(word);
    target[pos + 1] = static_cast<std::uint8_t>(word >> 8);
}

inline std::uint16_t wordAt(std::span<const std::uint8_t> bytes, std::size_t pos)
{
    return static_cast<std::uint16_t>(bytes[pos] | (bytes[pos + 1] << 8));
}

// A level header records plane lengths in 16 bits, so no chunk a codec
// writes may be longer; expanding stops with an error beyond this.
constexpr std::size_t maxChunkBytes = 0xFFFF;

// One plane chunk of a source file: where it starts and how many bytes the
// level header says it holds.
struct Chunk {
    std::size_t start = 0;
    std::size_t length = 0;
    std::size_t end() const { return start + length; }
};

} // namespace wolf::maps
