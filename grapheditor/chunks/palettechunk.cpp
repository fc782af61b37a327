/*
 * Converts between a palette chunk's 6-bit red, green and blue bytes and the editor's Palette, and
 * names a palette loaded from a chunk. Reading scales each component up with sixBitToEightBit, and
 * writing scales it down with eightBitToSixBit, in the same per-index order.
 */
#include "palettechunk.h"

#include "common/error.h"

namespace wolf::graph {

Palette paletteFromChunk(std::span<const std::uint8_t> chunk, const std::filesystem::path& source)
{
    // Only the first 3 × Palette::size bytes are read, so any bytes after them are ignored.
    if (chunk.size() < 3 * Palette::size) {
        throw FileError(source, "a palette chunk decodes to only " + std::to_string(chunk.size()) + " bytes");
    }
    Palette palette;
    for (int i = 0; i < Palette::size; ++i) {
        // Entry i starts at byte 3i, so entry 2 reads bytes 6, 7 and 8.
        const auto at = static_cast<std::size_t>(3 * i);
        palette.set(i, {sixBitToEightBit(chunk[at]), sixBitToEightBit(chunk[at + 1]), sixBitToEightBit(chunk[at + 2])});
    }
    return palette;
}

Bytes paletteToChunk(const Palette& palette)
{
    Bytes chunk;
    for (int i = 0; i < Palette::size; ++i) {
        chunk.push_back(eightBitToSixBit(palette[i].r));
        chunk.push_back(eightBitToSixBit(palette[i].g));
        chunk.push_back(eightBitToSixBit(palette[i].b));
    }
    return chunk;
}

std::string paletteChunkName(int chunk)
{
    return "Chunk " + std::to_string(chunk) + ".palette";
}

} // namespace wolf::graph
