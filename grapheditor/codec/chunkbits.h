#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace wolf::graph {

// What the decoder needs of one stored chunk.
struct ChunkBits {
    // The graphics file from the chunk's first byte to the end of the file:
    // the decoder may read beyond the chunk, as the game's own data expects.
    std::span<const std::uint8_t> bytes;
    // d: the offset of the next chunk minus the chunk's own offset.
    std::int64_t span = 0;
    // E: the signed value of the chunk's first four bytes.
    std::int32_t lengthValue = 0;
    // The file named in errors.
    std::filesystem::path file;
    // Above 0 for a chunk without a length field whose size the game knows
    // (the 8×8 tiles): its d bytes, from the first, expand to exactly this
    // many bytes, or to fewer when its bits run out first.
    std::int64_t knownLength = 0;

    // The length field counts when 0 < E ≤ 8 × d; otherwise the four bytes
    // are part of the compressed data.
    bool lengthFieldValid() const { return knownLength == 0 && lengthValue > 0 && lengthValue <= 8 * span; }
};

} // namespace wolf::graph
