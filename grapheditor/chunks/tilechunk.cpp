/*
 * Finds and converts the 8×8 tile chunk, which has no length field. bitsFromFirstByte builds
 * ChunkBits that start at the chunk's first byte and carry a known length, so the decoder does not
 * read a length field. countTiles decodes twice to decide whether a chunk is the tile chunk, and
 * tileChunkBits gives the bits for the real decode. tilesToPicture and pictureToTiles convert
 * between tile bytes and a strip picture through the planar layout.
 */
#include "tilechunk.h"

#include "planarpicture.h"

#include "common/error.h"

#include <string>

namespace wolf::graph {

namespace {

ChunkBits bitsFromFirstByte(const GraphicsFile& file, int chunk, std::int64_t span, std::int64_t knownLength)
{
    ChunkBits bits;
    // The bytes run to the end of the file, and lengthValue stays 0 while knownLength is set, so
    // lengthFieldValid is false.
    bits.bytes = std::span<const std::uint8_t>(file.bytes()).subspan(file.offset(chunk));
    bits.span = span;
    bits.knownLength = knownLength;
    bits.file = file.graphPath();
    return bits;
}

} // namespace

int countTiles(const GraphicsFile& file, int chunk, const HuffmanDecoder& decoder)
{
    const std::int64_t span = file.span(chunk);
    // A chunk under 4 bytes, or one whose first four bytes form a valid length field, is not the
    // tile chunk.
    if (span < 4 || file.chunkBits(chunk).lengthFieldValid()) {
        return 0;
    }
    // Every bit decoded: the tiles, then whatever the unused bits of the last
    // byte (and of a padding byte) decode to, at most 15 bytes.
    const std::size_t all = decoder.decode(bitsFromFirstByte(file, chunk, span, 8 * span + 8)).size();
    const std::size_t count = all / tileBytes;
    // 2247 decoded bytes give 35 tiles with 7 left over, which is accepted, but 20 left over is
    // refused. A count above 0xFFFF is refused too.
    if (count == 0 || all - count * tileBytes > 15 || count > 0xFFFF) {
        return 0;
    }
    // The tiles need more than the first d - 2 bytes.
    const auto tiles = static_cast<std::int64_t>(count * tileBytes);
    // If the first d − 2 bytes already give every tile byte, the stream does not reach the last
    // byte or the byte before a padding byte, so the chunk is not taken as tiles.
    if (static_cast<std::int64_t>(decoder.decode(bitsFromFirstByte(file, chunk, span - 2, tiles)).size()) == tiles) {
        return 0;
    }
    return static_cast<int>(count);
}

ChunkBits tileChunkBits(const GraphicsFile& file, const TileChunk& tiles)
{
    // This decode uses the full span and expands to exactly count × 64 bytes.
    return bitsFromFirstByte(file, tiles.chunk, file.span(tiles.chunk), tiles.bytes());
}

IndexedImage tilesToPicture(std::span<const std::uint8_t> tiles, int count, const std::filesystem::path& source)
{
    // The check comes before the subspans, so none of them reaches past the given bytes.
    if (static_cast<std::int64_t>(tiles.size()) < static_cast<std::int64_t>(tileBytes) * count) {
        throw FileError(source, std::to_string(count) + " tiles of 8 x 8 decode to only " + std::to_string(tiles.size())
                                    + " bytes");
    }
    IndexedImage picture(tileSide * count, tileSide);
    for (int t = 0; t < count; ++t) {
        // Each tile is its own 64-byte planar block: four planes of 2 × 8 bytes.
        const IndexedImage tile = planarToPicture(tiles.subspan(static_cast<std::size_t>(t) * tileBytes, tileBytes),
                                                  {tileSide, tileSide}, source);
        for (int y = 0; y < tileSide; ++y) {
            for (int x = 0; x < tileSide; ++x) {
                // Tile t fills columns 8t to 8t + 7.
                picture.set(t * tileSide + x, y, tile.at(x, y));
            }
        }
    }
    return picture;
}

Bytes pictureToTiles(const IndexedImage& picture)
{
    Bytes tiles;
    // Only whole tiles are taken, so a width of 20 gives 2 tiles and its last 4 columns are
    // dropped.
    for (int t = 0; t < picture.width / tileSide; ++t) {
        IndexedImage tile(tileSide, tileSide);
        // Rows past 8, or past the picture's height, are not copied.
        for (int y = 0; y < tileSide && y < picture.height; ++y) {
            for (int x = 0; x < tileSide; ++x) {
                tile.set(x, y, picture.at(t * tileSide + x, y));
            }
        }
        const Bytes planar = pictureToPlanar(tile);
        tiles.insert(tiles.end(), planar.begin(), planar.end());
    }
    return tiles;
}

} // namespace wolf::graph
