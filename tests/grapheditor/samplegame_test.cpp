/*
 * Writes the sample graphics files for Wolfenstein and for Spear into a temporary folder. It reads
 * each set back, checks that the dictionary has 256 nodes, and checks that the catalog types the
 * chunks in the expected order. Only the Spear set adds a Palette chunk, before Text, and the
 * catalog's spear flag must match the set written.
 */
#include "support/tempfolder.h"
#include "tools/wolfdata/samplegame.h"

#include "grapheditor/chunks/chunkcatalog.h"
#include "grapheditor/chunks/chunktype.h"

#include <gtest/gtest.h>

namespace wolf::graph {
namespace {

TEST(SampleGraphics, EveryChunkTypeAndAPaletteForSpear)
{
    for (const bool spear : {false, true}) {
        wolf::test::TempFolder folder;
        cli::writeSampleGraphics({folder.path(), spear});
        // The extension picks which game's file names are read back.
        const std::string extension = spear ? ".SOD" : ".WL6";
        const GraphicsFile file =
            GraphicsFile::read(folder / ("VGAGRAPH" + extension), folder / ("VGAHEAD" + extension));
        const HuffmanTree tree = HuffmanTree::readFile(folder / ("VGADICT" + extension));
        EXPECT_EQ(tree.nodeCount(), 256);
        const ChunkCatalog catalog = ChunkCatalog::build(file, HuffmanDecoder(tree));
        std::vector<ChunkType> types;
        for (int k = 0; k < catalog.chunkCount(); ++k) {
            types.push_back(catalog.type(k));
        }
        std::vector<ChunkType> expected = {ChunkType::ImageDimensions, ChunkType::Font,     ChunkType::Font,
                                           ChunkType::Picture,         ChunkType::Picture,  ChunkType::Picture,
                                           ChunkType::Picture,         ChunkType::Endscreen};
        if (spear) {
            expected.push_back(ChunkType::Palette);
        }
        expected.push_back(ChunkType::Text);
        expected.push_back(ChunkType::Demo);
        EXPECT_EQ(types, expected) << (spear ? "Spear" : "Wolfenstein");
        EXPECT_EQ(catalog.spear(), spear);
    }
}

} // namespace
} // namespace wolf::graph
