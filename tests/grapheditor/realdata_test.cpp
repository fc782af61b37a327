/*
 * Checks the editor against the shareware graphics files when they are present. Every chunk must
 * decode as the reference decoder does and to its length field. The catalog must list the expected
 * types and lines, storing each chunk's own bytes back must leave all chunks intact, and every
 * picture must survive BMP export and import. The RealGraphics fixture reads the files, tree,
 * decoder, code table and catalog before each test, and decodes every chunk from the catalog's
 * bits.
 */
#include "gameexpander.h"
#include "huffmanreference.h"
#include "support/gamedata.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include "grapheditor/chunks/bmpexport.h"
#include "grapheditor/chunks/chunkcatalog.h"
#include "grapheditor/chunks/chunkstore.h"
#include "grapheditor/chunks/chunktype.h"
#include "grapheditor/chunks/pictureimport.h"
#include "grapheditor/chunks/planarpicture.h"

#include "common/palettefile.h"
#include "common/ui/qimages.h"

#include <gtest/gtest.h>

namespace wolf::graph {
namespace {

// The shareware graphics files, when present.
class RealGraphics : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto graph = wolf::test::realGameFile("VGAGRAPH.WL1");
        const auto header = wolf::test::realGameFile("VGAHEAD.WL1");
        const auto dictionary = wolf::test::realGameFile("VGADICT.WL1");
        if (!graph || !header || !dictionary) {
            // GTEST_SKIP in SetUp skips the test body too, so the tests need no presence check of
            // their own.
            GTEST_SKIP() << "the shareware graphics files are not present";
        }
        file.emplace(GraphicsFile::read(*graph, *header));
        tree = HuffmanTree::readFile(*dictionary);
        // The decoder is built from tree after tree is read, and the catalog needs both file and
        // decoder, so this order must hold.
        decoder.emplace(tree);
        codes = CodeTable(tree);
        catalog.emplace(ChunkCatalog::build(*file, *decoder));
        for (int k = 0; k < file->chunkCount(); ++k) {
            // Chunks are decoded from catalog->chunkBits; the first test compares them with
            // file->chunkBits for every chunk except the tiles chunk.
            decoded.push_back(decoder->decode(catalog->chunkBits(*file, k)));
        }
    }

    // These are optionals because they can only be built once the files are found.
    std::optional<GraphicsFile> file;
    HuffmanTree tree;
    std::optional<HuffmanDecoder> decoder;
    CodeTable codes;
    std::optional<ChunkCatalog> catalog;
    std::vector<Bytes> decoded;
};

TEST_F(RealGraphics, EveryChunkDecodesToItsLengthAsTheReferenceDoes)
{
    for (int k = 0; k < file->chunkCount(); ++k) {
        const ChunkBits bits = file->chunkBits(k);
        // The tiles chunk is left out here; its decoding is checked separately, with an explicit
        // byte count.
        if (k == catalog->tiles().chunk) {
            continue;
        }
        EXPECT_EQ(decoded[static_cast<std::size_t>(k)], test::referenceDecode(tree, bits)) << k;
        // The decoded size is checked against the length field only when that field is valid.
        if (bits.lengthFieldValid()) {
            EXPECT_EQ(decoded[static_cast<std::size_t>(k)].size(), static_cast<std::size_t>(bits.lengthValue)) << k;
        }
    }
}

TEST_F(RealGraphics, ListsFontsPicturesAndTheRest)
{
    EXPECT_EQ(catalog->firstPicture(), 3);
    EXPECT_EQ(catalog->line(0), "   0*Image   Dimensions");
    EXPECT_EQ(catalog->type(1), ChunkType::Font);
    EXPECT_EQ(catalog->type(3), ChunkType::Picture);
    // 35 tiles of 8 x 8 bytes make the 2240 decoded bytes, stored in 1891 compressed bytes.
    EXPECT_EQ(catalog->line(147), " 147*Tiles 8x8    35 Tiles");
    EXPECT_EQ(catalog->tiles().chunk, 147);
    EXPECT_EQ(decoded[147].size(), 2240u);
    EXPECT_EQ(file->span(147), 1891);
    EXPECT_EQ(test::gameChunk(tree, file->bytes(), file->offset(147), file->offset(148), 2240), decoded[147]);
    EXPECT_EQ(catalog->line(148), " 148*Endscreen");
    EXPECT_FALSE(catalog->spear());
    EXPECT_EQ(catalog->summary(), "156 Chunks, 326568 Bytes total");
    EXPECT_EQ(chunkStatus(*file, 1), "Start: $018B, Compressed size: 3467 Bytes");
}

// Every chunk stored back from its own decoded bytes leaves every chunk as
// the game expands it; the stored chunk's stream stays inside its bytes.
TEST_F(RealGraphics, StoringEachChunksOwnBytesKeepsEveryChunk)
{
    const TileChunk tiles = catalog->tiles();
    wolf::test::ScriptedDialogs prompts;
    // The loop starts at 1 because every store re-encodes chunk 0 from catalog->pictures(), which
    // is checked for each k below.
    for (int k = 1; k < file->chunkCount(); ++k) {
        const auto stored = storeChunk(*file, catalog->pictures(), codes, k, decoded[static_cast<std::size_t>(k)],
                                       false, prompts, tiles);
        ASSERT_TRUE(stored);
        const GraphicsFile after(stored->graph, stored->header, file->graphPath(), file->headerPath());
        const auto tileBytes = static_cast<std::size_t>(tiles.bytes());
        // Chunk 0 and the stored chunk are expanded as the game does; the tiles chunk needs its
        // byte count passed, and the others pass 0.
        for (const int other : {0, k}) {
            EXPECT_EQ(test::gameChunk(tree, after.bytes(), after.offset(other), after.offset(other + 1),
                                      other == tiles.chunk ? tileBytes : 0),
                      decoded[static_cast<std::size_t>(other)])
                << "chunk " << other << " after storing " << k;
        }
        // A catalog rebuilt from the new files must find the tiles chunk at the same index and
        // decode every chunk unchanged.
        const ChunkCatalog again = ChunkCatalog::build(after, *decoder);
        ASSERT_EQ(again.tiles().chunk, tiles.chunk);
        for (int other = 0; other < after.chunkCount(); ++other) {
            ASSERT_EQ(decoder->decode(again.chunkBits(after, other)), decoded[static_cast<std::size_t>(other)])
                << "chunk " << other << " after storing " << k;
        }
    }
}

TEST_F(RealGraphics, PicturesSurviveBmpExportAndImport)
{
    const Palette palette = readPaletteFile(wolf::test::sourceDataFolder() / "palettes" / "wolfenstein.pal");
    wolf::test::TempFolder folder;
    wolf::test::ScriptedDialogs prompts;
    int pictures = 0;
    for (int k = 0; k < catalog->chunkCount(); ++k) {
        if (catalog->type(k) != ChunkType::Picture) {
            continue;
        }
        // Picture chunks start at firstPicture, so k - firstPicture indexes the picture table.
        const PictureSize size = catalog->picture(k - catalog->firstPicture());
        const IndexedImage shown = planarToPicture(decoded[static_cast<std::size_t>(k)], size, file->graphPath());
        const auto bmp = folder.write("vga.bmp", pictureToBmp(shown, palette));
        const auto import = importPicture(loadPicture(bmp), palette, codes, size, prompts);
        ASSERT_TRUE(import) << k;
        EXPECT_EQ(import->totalDistance, 0u) << k;
        for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
            // Colours, not indices, are compared, since the import may pick another entry of equal
            // colour.
            ASSERT_EQ(palette[import->picture.pixels[i]], palette[shown.pixels[i]]) << "chunk " << k;
        }
        ++pictures;
    }
    EXPECT_EQ(pictures, catalog->pictureCount());
}

} // namespace
} // namespace wolf::graph
