#pragma once

#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/codec/huffmandecoder.h"

#include <optional>

namespace wolf::check {

// The 8 × 8 tile chunk comes right after the pictures (3 + number of
// pictures). The game knows its size and reads no length field there.
int tileChunkIndex(int pictureCount);

// The length field a tile chunk was wrongly stored with: its first four bytes
// are a whole number of 64-byte tiles and the bytes after them decode to
// exactly that many. Nothing for a chunk stored the game's way.
std::optional<std::int32_t> tileChunkLengthPrefix(const graph::GraphicsFile& file, const graph::HuffmanDecoder& decoder,
                                                  int chunk);

} // namespace wolf::check
