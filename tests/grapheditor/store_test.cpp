/*
 * Tests rewriting the graphics files through storeChunk on a small game built in memory. It covers
 * size checks and their questions, storing into an inserted empty chunk, rearranging chunks by
 * category, and the chunks list text. GraphFixture builds graph, header, tree and code table from
 * a list of decoded chunks whose chunk 0 is a picture table. Each test rebuilds the result with
 * rewritten() and decodes chunks back to compare with the input.
 */
#include "graphfixture.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include "grapheditor/chunks/chunkcatalog.h"
#include "grapheditor/chunks/chunkstore.h"

#include "common/files.h"

#include <gtest/gtest.h>

#include <random>

namespace wolf::graph {
namespace {

using test::filled;
using test::GraphFixture;
using test::pictureTable;

// Chunk 0 lists two pictures, 8 x 4 and 8 x 8, and the last chunk holds 4000 bytes.
std::vector<Bytes> smallGame()
{
    return {pictureTable({{8, 4}, {8, 8}}),
            filled(50, 1, 9),
            filled(32, 5),
            filled(64, 6),
            filled(300, 200, 0),
            filled(120, 'x'),
            filled(4000, 7)};
}

Bytes decodeChunk(const GraphicsFile& file, const HuffmanTree& tree, int chunk)
{
    return HuffmanDecoder(tree).decode(file.chunkBits(chunk));
}

// The file names are only labels; the data stays in memory.
GraphicsFile rewritten(const RewrittenFiles& files)
{
    return GraphicsFile(files.graph, files.header, "VGAGRAPH.TST", "VGAHEAD.TST");
}

// These are the picture sizes the catalog reads from chunk 0; storeChunk re-encodes chunk 0 from
// them.
std::vector<PictureSize> sizes(const GraphFixture& fixture)
{
    return ChunkCatalog::build(fixture.file(), HuffmanDecoder(fixture.tree)).pictures();
}

TEST(StoreChunk, SameSizeKeepsEveryByteLongerMovesLaterOffsets)
{
    const std::vector<Bytes> chunks = smallGame();
    GraphFixture fixture(chunks);
    const GraphicsFile file = fixture.file();
    wolf::test::ScriptedDialogs prompts;

    // Storing chunk 5's own bytes must reproduce both files byte for byte.
    const auto same = storeChunk(file, sizes(fixture), fixture.codes, 5, chunks[5], false, prompts);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->graph, fixture.graph);
    EXPECT_EQ(same->header, fixture.header);
    EXPECT_EQ(same->pictureTable, chunks[0]);

    // Grow chunk 5's compressed size by exactly 10 bytes with its cheapest byte.
    Bytes longer = chunks[5];
    // The loop stops at the first length at or past target; the checks below need it to land
    // exactly on target.
    const std::size_t target = huffmanEncodeChunk(fixture.codes, chunks[5]).size() + 10;
    while (huffmanEncodeChunk(fixture.codes, longer).size() < target) {
        longer.push_back('x');
    }
    const auto grown = storeChunk(file, sizes(fixture), fixture.codes, 5, longer, false, prompts);
    ASSERT_TRUE(grown);
    const GraphicsFile after = rewritten(*grown);
    EXPECT_EQ(after.size(), file.size() + 10);
    for (int entry = 0; entry < file.entryCount(); ++entry) {
        // Entries up to 5 (chunk 5's start) stay, while chunk 5's end and every later entry move
        // by 10.
        EXPECT_EQ(after.offset(entry), file.offset(entry) + (entry > 5 ? 10 : 0)) << entry;
    }
    EXPECT_EQ(decodeChunk(after, fixture.tree, 5), longer);
    for (int k = 0; k < file.chunkCount(); ++k) {
        if (k != 5) {
            EXPECT_EQ(decodeChunk(after, fixture.tree, k), chunks[static_cast<std::size_t>(k)]) << k;
        }
    }
}

TEST(StoreChunk, ReencodesThePictureTableAndMovesEveryChunk)
{
    const std::vector<Bytes> chunks = smallGame();
    GraphFixture fixture(chunks);
    std::vector<PictureSize> pictures = sizes(fixture);
    // The second picture is resized and a third added, so chunk 0 grows and every later chunk
    // moves, even though chunk 3 is stored with its own bytes.
    pictures[1] = {16, 4};
    pictures.push_back({64, 64});
    wolf::test::ScriptedDialogs prompts;
    const auto stored = storeChunk(fixture.file(), pictures, fixture.codes, 3, filled(64, 6), false, prompts);
    ASSERT_TRUE(stored);
    const GraphicsFile after = rewritten(*stored);
    EXPECT_EQ(decodeChunk(after, fixture.tree, 0), pictureTable({{8, 4}, {16, 4}, {64, 64}}));
    // The file begins with chunk 0's length field, now 12 for the three-entry table.
    EXPECT_EQ(stored->graph[0], 12);
    EXPECT_EQ(stored->graph[2], 0);
    for (int k = 1; k < after.chunkCount(); ++k) {
        EXPECT_EQ(decodeChunk(after, fixture.tree, k), chunks[static_cast<std::size_t>(k)]) << k;
    }
}

TEST(StoreChunk, QuestionsAnsweredNoChangeNothing)
{
    GraphFixture fixture(smallGame());
    // 70000 random bytes compress to more than 65536, which raises the Error question.
    Bytes huge(70000);
    std::mt19937 random(7);
    for (auto& b : huge) {
        b = static_cast<std::uint8_t>(random());
    }
    const auto compressed = huffmanEncodeChunk(fixture.codes, huge).size();
    wolf::test::ScriptedDialogs prompts;
    prompts.expectAsk(MessageKind::Error,
                      "Compressed size is " + std::to_string(compressed) + " Bytes, more than 65536. Continue?", false);
    EXPECT_FALSE(storeChunk(fixture.file(), sizes(fixture), fixture.codes, 4, huge, false, prompts));
    prompts.expectAsk(MessageKind::Error, "Filesize is outside normal range 4000-4008. Continue?", false);
    // The true flag applies the 4000-4008 range, which 3999 misses; answering No stores nothing.
    EXPECT_FALSE(storeChunk(fixture.file(), sizes(fixture), fixture.codes, 6, filled(3999, 7), true, prompts));
    // 4000 and 4008 ask nothing.
    EXPECT_TRUE(storeChunk(fixture.file(), sizes(fixture), fixture.codes, 6, filled(4008, 7), true, prompts));
    prompts.expectAsk(MessageKind::Error,
                      "Compressed size is " + std::to_string(compressed) + " Bytes, more than 65536. Continue?", true);
    // Answering Yes stores the oversized chunk, and it decodes back whole.
    const auto stored = storeChunk(fixture.file(), sizes(fixture), fixture.codes, 4, huge, false, prompts);
    ASSERT_TRUE(stored);
    EXPECT_EQ(decodeChunk(rewritten(*stored), fixture.tree, 4), huge);
}

TEST(StoreChunk, IntoAnEmptyChunkInsertedAfterTheLast)
{
    const std::vector<Bytes> chunks = smallGame();
    GraphFixture fixture(chunks);
    GraphicsFile file = fixture.file();
    const int last = file.chunkCount() - 1;
    // The inserted chunk has span 0 until something is stored in it.
    file.insertEmptyChunkAfter(last);
    EXPECT_EQ(file.chunkCount(), last + 2);
    EXPECT_EQ(file.span(last + 1), 0);

    const Bytes added = filled(100, 'x');
    const auto packed = static_cast<std::uint32_t>(huffmanEncodeChunk(fixture.codes, added).size());
    wolf::test::ScriptedDialogs prompts;
    const auto stored = storeChunk(file, sizes(fixture), fixture.codes, last + 1, added, false, prompts);
    ASSERT_TRUE(stored);
    const GraphicsFile after = rewritten(*stored);
    // The span is the compressed bytes plus the 4-byte length field; the last header entry, the
    // file end, grows by the same amount from the old graph size.
    EXPECT_EQ(after.span(last + 1), packed + 4);
    EXPECT_EQ(after.offset(after.entryCount() - 1), fixture.graph.size() + packed + 4);
    EXPECT_EQ(decodeChunk(after, fixture.tree, last + 1), added);
    EXPECT_EQ(decodeChunk(after, fixture.tree, last), chunks.back());
}

TEST(Rearrange, WolfensteinOrderStaysByteIdentical)
{
    // Pictures, then an 8×8 tile chunk of no category, Demo, Text, Endscreen.
    GraphFixture fixture({pictureTable({{8, 4}}), filled(32, 5), filled(500, 130), filled(300, 200, 0),
                          filled(120, 'x'), filled(4000, 7)});
    const GraphicsFile file = fixture.file();
    const ChunkCatalog catalog = ChunkCatalog::build(file, HuffmanDecoder(fixture.tree));
    // This 8 x 8 chunk has no category, so its line shows only its number.
    ASSERT_EQ(catalog.line(2), "   2");
    const auto result = rearrangeChunks(file, catalog);
    ASSERT_TRUE(result);
    // The chunks are already in Wolfenstein's order, so rearranging changes no byte.
    EXPECT_EQ(result->graph, fixture.graph);
    EXPECT_EQ(result->header, fixture.header);
}

TEST(Rearrange, GroupsByCategoryKeepingChunksOfNoCategory)
{
    const std::vector<Bytes> chunks = {pictureTable({{8, 4}}), filled(32, 5),    filled(4000, 7), filled(120, 'x'),
                                       filled(300, 200, 0),    filled(500, 130), filled(4004, 8), filled(300, 200, 1)};
    GraphFixture fixture(chunks);
    const GraphicsFile file = fixture.file();
    const ChunkCatalog catalog = ChunkCatalog::build(file, HuffmanDecoder(fixture.tree));
    const auto result = rearrangeChunks(file, catalog);
    ASSERT_TRUE(result);
    const GraphicsFile after = rewritten(*result);
    ASSERT_EQ(after.chunkCount(), 8);
    // In the input, 2 and 6 are end screens, 3 is text, 4 and 7 are demos and 5 has no category;
    // each group keeps its input order.
    const int order[] = {0, 1, 5, 4, 7, 3, 2, 6}; // no category, Demo, Text, Endscreen
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(decodeChunk(after, fixture.tree, k), chunks[static_cast<std::size_t>(order[k])]) << k;
    }
    // Moving chunks leaves the total file size unchanged.
    EXPECT_EQ(after.size(), file.size());
}

TEST(ChunksList, PathEmptyLineAndTheLines)
{
    GraphFixture fixture(smallGame());
    const ChunkCatalog catalog = ChunkCatalog::build(fixture.file(), HuffmanDecoder(fixture.tree));
    const auto text = chunksListText("/games/wolf/VGAGRAPH.WL6", catalog);
    // The path and an empty line come before the catalog's lines.
    ASSERT_EQ(text.size(), 2 + catalog.lines().size());
    EXPECT_EQ(text[0], "/games/wolf/VGAGRAPH.WL6");
    EXPECT_EQ(text[1], "");
    EXPECT_EQ(text[2], "   0*Image   Dimensions");
}

} // namespace
} // namespace wolf::graph
