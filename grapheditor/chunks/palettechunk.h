#pragma once

#include "common/bytes.h"
#include "common/palette.h"

#include <filesystem>
#include <span>
#include <string>

namespace wolf::graph {

// A palette chunk holds 256 × (red, green, blue) of 6 bits each. Throws
// FileError naming `source` when it holds fewer than 768 bytes.
Palette paletteFromChunk(std::span<const std::uint8_t> chunk, const std::filesystem::path& source);
Bytes paletteToChunk(const Palette& palette);

// The palette's name once loaded from chunk k: "Chunk 12.palette".
std::string paletteChunkName(int chunk);

} // namespace wolf::graph
