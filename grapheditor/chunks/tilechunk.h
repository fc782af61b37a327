#pragma once

#include "graphicsfile.h"

#include "grapheditor/codec/chunkbits.h"
#include "grapheditor/codec/huffmandecoder.h"

#include "common/bytes.h"
#include "common/image.h"

#include <filesystem>
#include <span>

namespace wolf::graph {

// The 8×8 tiles: the chunk right after the pictures (3 + number of pictures,
// 147 in the shareware 1.4 files). Unlike every other chunk it has no 4-byte
// length field: the game expands it to the size it has compiled in, 64 bytes
// a tile times its tile count (35 tiles, 2240 bytes, in Wolfenstein 3D).
// Each tile is an 8 × 8 picture in the game's planar layout.
constexpr int tileBytes = 64;
constexpr int tileSide = 8;

// Which chunk holds the tiles and how many; chunk -1 when the file has none.
struct TileChunk {
    int chunk = -1;
    int count = 0;

    std::int64_t bytes() const { return static_cast<std::int64_t>(tileBytes) * count; }
};

// The tile count of chunk k read as a tile chunk, 0 when it is none: its
// bytes must not start with a valid length field, and decoded from the first
// byte they must give a whole number of tiles whose stream runs into the last
// byte (or into the one before it, when a padding byte follows).
int countTiles(const GraphicsFile& file, int chunk, const HuffmanDecoder& decoder);

// The tile chunk's bits for the decoder: from its first byte, expanding to
// exactly the tile bytes.
ChunkBits tileChunkBits(const GraphicsFile& file, const TileChunk& tiles);

// The tiles side by side, left to right: a picture of 8 × count by 8 pixels.
// Throws FileError naming `source` when fewer than 64 × count bytes are given.
IndexedImage tilesToPicture(std::span<const std::uint8_t> tiles, int count, const std::filesystem::path& source);
// The tile bytes of such a picture (its width a multiple of 8, its height 8).
Bytes pictureToTiles(const IndexedImage& picture);

} // namespace wolf::graph
