#pragma once

#include "chunktype.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace wolf::graph {

// Refuses a file that does not fit a chunk of `type` before anything is
// stored: a picture file (BMP, PNG, GIF, JPEG) only into a picture or the
// 8 × 8 tiles, a font only when its glyphs lie inside it, a palette only as a
// JASC-PAL text or a colour table of 768 (or 772) bytes, a demo only when its length field
// fits, and no picture or font file into a text, end screen or demo. Throws
// FileError naming the file, the chunk and both types.
void requireImportFits(ChunkType type, int chunk, std::span<const std::uint8_t> bytes,
                       const std::filesystem::path& file);

} // namespace wolf::graph
