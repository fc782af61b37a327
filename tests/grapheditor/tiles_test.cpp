/*
 * Tests the graph editor's handling of the 8x8 tile chunk, which the game stores with no length
 * field in front of its Huffman data. TileGame builds a graphics file whose chunk 3 has no length
 * field. ChunkCatalog must find that chunk and size it from the picture table, and storeChunk must
 * write it back the same way and refuse any size other than the one the catalog found.
 * asTheGameLoads replays each chunk through the test model of the game's expander, which makes any
 * mistake in the stored bits or offsets show up. A further test checks the zero byte that
 * huffmanEncodeChunk appends to streams ending exactly on a byte boundary.
 */
#include "gameexpander.h"
#include "graphfixture.h"

#include "support/scripteddialogs.h"

#include "grapheditor/chunks/chunkcatalog.h"
#include "grapheditor/chunks/chunkstore.h"
#include "grapheditor/chunks/chunktype.h"
#include "grapheditor/chunks/tilechunk.h"

#include "common/error.h"

#include <gtest/gtest.h>

namespace wolf::graph {
namespace {

using test::filled;
using test::GraphFixture;
using test::pictureTable;

// Makes count tiles of tileBytes each from a fixed pattern whose values stay from 100 to 122; a
// different seed shifts the pattern, so tiles made with seed 5 differ from those made with seed 0.
Bytes someTiles(int count, int seed)
{
    Bytes tiles(static_cast<std::size_t>(tileBytes * count));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i] = static_cast<std::uint8_t>((i * 37 + static_cast<std::size_t>(seed)) % 23 + 100);
    }
    return tiles;
}

// Two pictures, the tile chunk right after them stored as the game stores it
// (no length field), then an end screen.
struct TileGame {
    // A picture table for two pictures (8x4 and 16x4), their 32 and 64 bytes of data, three tiles
    // (3 × 64 = 192 bytes) at index 3, and a 4000-byte end screen.
    std::vector<Bytes> chunks{pictureTable({{8, 4}, {16, 4}}), filled(32, 5), filled(64, 6), someTiles(3, 0),
                              filled(4000, 7)};
    GraphFixture fixture{chunks};
    Bytes graph;
    Bytes header;

    // Records each chunk's offset before appending it, so chunk k spans from offset k to offset
    // k+1. The extra offset pushed after the loop closes the span of the last chunk.
    TileGame()
    {
        std::vector<std::uint32_t> offsets;
        for (std::size_t k = 0; k < chunks.size(); ++k) {
            offsets.push_back(static_cast<std::uint32_t>(graph.size()));
            // Every chunk but the tiles gets a four-byte length before its Huffman bits, as the
            // game expects.
            if (k != 3) {
                ByteWriter field;
                field.u32(static_cast<std::uint32_t>(chunks[k].size()));
                graph.insert(graph.end(), field.bytes().begin(), field.bytes().end());
            }
            const Bytes packed = huffmanEncodeChunk(fixture.codes, chunks[k]);
            graph.insert(graph.end(), packed.begin(), packed.end());
        }
        offsets.push_back(static_cast<std::uint32_t>(graph.size()));
        header = headerBytes(offsets);
    }

    GraphicsFile file() const { return GraphicsFile(graph, header, "VGAGRAPH.TST", "VGAHEAD.TST"); }
};

// Every chunk as the game expands it, none reading beyond its own bytes.
std::vector<Bytes> asTheGameLoads(const HuffmanTree& tree, const GraphicsFile& file, const TileChunk& tiles)
{
    std::vector<Bytes> chunks;
    for (int k = 0; k < file.chunkCount(); ++k) {
        // Only the tile chunk is given its expected byte count, because it has no length field of
        // its own; every other chunk is passed 0.
        chunks.push_back(test::gameChunk(tree, file.bytes(), file.offset(k), file.offset(k + 1),
                                         k == tiles.chunk ? static_cast<std::size_t>(tiles.bytes()) : 0));
    }
    return chunks;
}

TEST(TileChunk, IsListedAndDecodedWithoutALengthField)
{
    const TileGame game;
    const GraphicsFile file = game.file();
    const HuffmanDecoder decoder(game.fixture.tree);
    const ChunkCatalog catalog = ChunkCatalog::build(file, decoder);
    EXPECT_EQ(catalog.tiles().chunk, 3);
    EXPECT_EQ(catalog.tiles().count, 3);
    // The listing marks chunk 3 as 8x8 tiles, and the count 3 comes from the 192 decoded bytes.
    EXPECT_EQ(catalog.line(3), "   3*Tiles 8x8     3 Tiles");
    EXPECT_EQ(catalog.type(3), ChunkType::Tiles);
    EXPECT_EQ(catalog.lengthValue(3), 192);
    EXPECT_EQ(decoder.decode(catalog.chunkBits(file, 3)), game.chunks[3]);
    EXPECT_EQ(catalog.line(4), "   4*Endscreen");
    // The start is the chunk's offset written in hex, and the compressed size is its span in the
    // graph file.
    EXPECT_EQ(selectionStatus(file, catalog, 3),
              "3: Start $004B,  192 Bytes,  compressed to " + std::to_string(file.span(3)));
    EXPECT_EQ(asTheGameLoads(game.fixture.tree, file, catalog.tiles()), game.chunks);

    // The same bytes with a length field are an ordinary chunk.
    const GraphFixture prefixed(game.chunks);
    EXPECT_EQ(ChunkCatalog::build(prefixed.file(), HuffmanDecoder(prefixed.tree)).tiles().chunk, -1);
}

TEST(TileChunk, StoresWithoutLengthFieldAndOnlyItsOwnSize)
{
    const TileGame game;
    const GraphicsFile file = game.file();
    const ChunkCatalog catalog = ChunkCatalog::build(file, HuffmanDecoder(game.fixture.tree));
    // Seed 5 gives three tiles of the same size but different content.
    const Bytes changed = someTiles(3, 5);
    wolf::test::ScriptedDialogs prompts;
    const auto stored =
        storeChunk(file, catalog.pictures(), game.fixture.codes, 3, changed, false, prompts, catalog.tiles());
    ASSERT_TRUE(stored);
    const GraphicsFile after(stored->graph, stored->header, "VGAGRAPH.TST", "VGAHEAD.TST");
    // With no length field, the new span is exactly the encoded size of the tiles.
    EXPECT_EQ(after.span(3), static_cast<std::int64_t>(huffmanEncodeChunk(game.fixture.codes, changed).size()));
    std::vector<Bytes> expected = game.chunks;
    expected[3] = changed;
    // The other chunks must come through unchanged after the tiles are replaced.
    EXPECT_EQ(asTheGameLoads(game.fixture.tree, after, catalog.tiles()), expected);
    EXPECT_EQ(ChunkCatalog::build(after, HuffmanDecoder(game.fixture.tree)).tiles().chunk, 3);

    // 191 bytes is one byte short of 192, and 256 is one tile too many. Each must raise the error
    // prompt and store nothing.
    for (const std::size_t size : {std::size_t{191}, std::size_t{256}}) {
        prompts.expectTell(MessageKind::Error, tileSizeMessage(catalog.tiles(), size));
        EXPECT_FALSE(storeChunk(file, catalog.pictures(), game.fixture.codes, 3, Bytes(size, 100), false, prompts,
                                catalog.tiles()));
    }
    // 35 tiles × 64 bytes = 2240, the figure the message gives against the 2300 bytes offered.
    EXPECT_EQ(tileSizeMessage({147, 35}, 2300),
              "The 8x8 tile chunk holds 35 tiles of 64 bytes (2240 bytes), a number the game has compiled in; 2300 "
              "bytes cannot replace it. Nothing was stored.");
}

// The game's expander fetches the byte after the last one it used before it
// checks the end, so a stream that ends on a byte boundary gets a zero byte.
TEST(TileChunk, StreamsEndingOnAByteBoundaryGetAPaddingByte)
{
    // Takes every prefix of the tiles from 1 to 63 bytes and sums the code lengths to learn where
    // its bit stream ends.
    const TileGame game;
    const CodeTable& codes = game.fixture.codes;
    int boundaries = 0;
    for (std::size_t length = 1; length < 64; ++length) {
        const Bytes data(game.chunks[3].begin(), game.chunks[3].begin() + static_cast<std::ptrdiff_t>(length));
        const Bytes plain = huffmanEncode(codes, data);
        std::int64_t bits = 0;
        for (const std::uint8_t b : data) {
            bits += codes.length(b);
        }
        const Bytes stored = huffmanEncodeChunk(codes, data);
        // When the bits are a multiple of 8, the stored chunk gains a trailing zero byte. Without
        // that byte the game model reads past the end and throws.
        if (bits % 8 == 0) {
            ++boundaries;
            EXPECT_EQ(stored.size(), plain.size() + 1);
            EXPECT_EQ(stored.back(), 0);
            EXPECT_THROW(test::gameExpand(game.fixture.tree, plain, length), std::out_of_range);
        } else {
            EXPECT_EQ(stored, plain);
        }
        EXPECT_EQ(test::gameExpand(game.fixture.tree, stored, length), data);
    }
    // Fails if no prefix ever landed on a byte boundary, since that would leave the padding case
    // untested.
    EXPECT_GT(boundaries, 0);
}

TEST(TileChunk, PictureOfTilesSideBySide)
{
    const Bytes tiles = someTiles(2, 1);
    // Two tiles side by side give a picture 16 pixels wide and 8 high.
    const IndexedImage picture = tilesToPicture(tiles, 2, "t");
    ASSERT_EQ(picture.width, 16);
    ASSERT_EQ(picture.height, 8);
    // Tile 1, byte 17: plane 1, x = 4 × (17 mod 2) + 1 = 5, y = (17 div 2) mod 8 = 0.
    EXPECT_EQ(picture.at(8 + 5, 0), tiles[64 + 17]);
    EXPECT_EQ(pictureToTiles(picture), tiles);
    // Asking for three tiles from two tiles' worth of bytes is a FileError.
    EXPECT_THROW(tilesToPicture(tiles, 3, "t"), FileError);
}

} // namespace
} // namespace wolf::graph
