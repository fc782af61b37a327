/*
 * Tests ChunkCatalog and ChunkType on graphics files that GraphFixture builds from chunk contents.
 * One file holds a chunk of each kind and checks the catalog lines, types, picture range, spear
 * flag and status texts. Further cases check the first-picture search, an oversized picture table
 * and the errors that bad files raise. A last table pairs each chunk type with its export
 * extension.
 */
#include "graphfixture.h"

#include "grapheditor/chunks/chunkcatalog.h"
#include "grapheditor/chunks/chunktype.h"

#include "common/error.h"

#include <gtest/gtest.h>

#include <cstring>

namespace wolf::graph {
namespace {

using test::filled;
using test::GraphFixture;
using test::pictureTable;

// Every kind of line, the borders of each rule included.
std::vector<Bytes> everyKind()
{
    // Chunk 0 is a picture table of two pictures, 16 × 48 and 8 × 8; the expected lines in the
    // next test follow this order, chunk k at index k.
    return {
        pictureTable({{16, 48}, {8, 8}}),
        filled(300, 1, 10), // fonts: the first byte is the height
        filled(200, 1, 8),
        filled(768, 3), // 16 × 48: a Picture, although 768 bytes
        filled(64, 4),
        filled(4000, 200),
        filled(4008, 200),
        filled(3999, 65),    // no end screen: a text
        filled(4009, 130),   // no end screen, no text, no demo
        filled(768, 63),     // after the pictures: a Palette
        filled(200, 200, 2), // a demo of level 3
        {},                  // an empty chunk
        filled(20, 9),       // its length field is replaced below
        filled(256, 'a'),
    };
}

TEST(ChunkCatalog, ListsEveryKindInTheRuleOrder)
{
    GraphFixture fixture(everyKind());
    // A negative length value: no length field, one decoded byte, a Null.
    const GraphicsFile before = fixture.file();
    // Chunk 12's length field is overwritten in the compressed data with −100 as four raw bytes in
    // host order.
    const std::uint32_t null = before.offset(12);
    const std::int32_t negative = -100;
    std::memcpy(fixture.graph.data() + null, &negative, 4);
    // Built again so the file reads the changed bytes.
    const GraphicsFile file = fixture.file();

    int calls = 0;
    // The progress callback must run once per chunk, with chunk numbers 0 to 13 in order and the
    // total 14 each time.
    const ChunkCatalog catalog = ChunkCatalog::build(file, HuffmanDecoder(fixture.tree), [&](int chunk, int total) {
        EXPECT_EQ(chunk, calls++);
        EXPECT_EQ(total, 14);
    });
    EXPECT_EQ(calls, 14);
    // Chunk 8 matches no rule, so its line holds only the number; the empty chunk 11 shows as
    // Text? of 0 bytes.
    const std::vector<std::string> expected = {
        "   0*Image   Dimensions",
        "   1*Font    Height  10",
        "   2*Font    Height   8",
        "   3 Picture  16  x  48",
        "   4 Picture   8  x   8",
        "   5*Endscreen",
        "   6*Endscreen",
        "   7 Text            3999 Bytes",
        "   8",
        "   9 Palette",
        "  10*Demo level  3    200 Bytes",
        "  11 Text?              0 Bytes",
        "  12*Null",
        "  13 Text             256 Bytes",
    };
    EXPECT_EQ(catalog.lines(), expected);
    // Pictures start at chunk 3, right after the two fonts, and the table's two entries give the
    // count.
    EXPECT_EQ(catalog.firstPicture(), 3);
    EXPECT_EQ(catalog.pictureCount(), 2);
    // Expected true here and false in the next test, where no fonts lie between the table and the
    // first picture.
    EXPECT_TRUE(catalog.spear());
    // The raw length value stays readable even though the chunk is typed Null.
    EXPECT_EQ(catalog.lengthValue(12), -100);
    EXPECT_EQ(catalog.summary(), "14 Chunks, " + std::to_string(file.size()) + " Bytes total");

    // The compressed size is the chunk's span less its 4-byte length field.
    EXPECT_EQ(chunkStatus(file, 0), "Start: $0000, Compressed size: " + std::to_string(file.span(0) - 4) + " Bytes");
    EXPECT_EQ(selectionStatus(file, catalog, 0),
              "0: Start $0000,  8 Bytes,  compressed to " + std::to_string(file.span(0) - 4));
    // A Null chunk's selection text gives no byte counts.
    EXPECT_EQ(selectionStatus(file, catalog, 12).find("Bytes"), std::string::npos);

    const std::vector<ChunkType> types = {ChunkType::ImageDimensions,
                                          ChunkType::Font,
                                          ChunkType::Font,
                                          ChunkType::Picture,
                                          ChunkType::Picture,
                                          ChunkType::Endscreen,
                                          ChunkType::Endscreen,
                                          ChunkType::Text,
                                          ChunkType::None,
                                          ChunkType::Palette,
                                          ChunkType::Demo,
                                          ChunkType::Text,
                                          ChunkType::Null,
                                          ChunkType::Text};
    // k goes into each message so a mismatch names its chunk.
    for (int k = 0; k < 14; ++k) {
        EXPECT_EQ(catalog.type(k), types[static_cast<std::size_t>(k)]) << k;
    }
}

TEST(ChunkCatalog, FirstPictureRightAfterTheTableMeansNoFonts)
{
    // Chunk 1 is 32 bytes, the size of the 8 × 4 picture, so pictures begin right after the table.
    GraphFixture fixture({pictureTable({{8, 4}}), filled(32, 1), filled(32, 2)});
    const ChunkCatalog catalog = ChunkCatalog::build(fixture.file(), HuffmanDecoder(fixture.tree));
    EXPECT_EQ(catalog.firstPicture(), 1);
    EXPECT_EQ(catalog.line(1), "   1 Picture   8  x   4");
    EXPECT_FALSE(catalog.spear());
}

TEST(ChunkCatalog, PictureTableLargerThanThePicturesIsReadSafely)
{
    // The table lists four pictures but only two chunks follow; the count still reads four.
    GraphFixture fixture({pictureTable({{8, 4}, {8, 8}, {16, 16}, {4, 4}}), filled(32, 1), filled(64, 2)});
    const ChunkCatalog catalog = ChunkCatalog::build(fixture.file(), HuffmanDecoder(fixture.tree));
    EXPECT_EQ(catalog.pictureCount(), 4);
    EXPECT_EQ(catalog.line(2), "   2 Picture   8  x   8");
    // An index past the table gives a default PictureSize instead of reading beyond it.
    EXPECT_EQ(catalog.picture(7), PictureSize{});
}

TEST(ChunkCatalog, BadFilesGiveClearErrors)
{
    // No chunk has 32 bytes (8 × 4), so the first picture cannot be placed.
    GraphFixture noMatch({pictureTable({{8, 4}}), filled(31, 1), filled(33, 2)});
    // A two-byte chunk 0 is too short to be a picture table.
    GraphFixture tinyTable({filled(2, 1), filled(32, 1)});
    // The header cases use a 10-byte file: offset 11 lies past its end, offsets 6 then 4 go
    // backwards, and a 3-byte header lists no chunk.
    const struct {
        const char* name;
        std::function<void()> run;
        const char* reason;
    } cases[] = {
        {"no chunk of the first picture's size",
         [&] { (void)ChunkCatalog::build(noMatch.file(), HuffmanDecoder(noMatch.tree)); },
         "no chunk has the size of the first picture (8 x 4 = 32 bytes)"},
        {"no picture table", [&] { (void)ChunkCatalog::build(tinyTable.file(), HuffmanDecoder(tinyTable.tree)); },
         "chunk 0 holds no picture table"},
        {"offset beyond the file",
         [&] {
             (void)GraphicsFile(Bytes(10), headerBytes(std::vector<std::uint32_t>{0, 11}), "G", "H");
         },
         "beyond the end of the graphics file"},
        {"offsets going backwards",
         [&] {
             (void)GraphicsFile(Bytes(10), headerBytes(std::vector<std::uint32_t>{0, 6, 4, 10}), "G", "H");
         },
         "before chunk 1"},
        {"no chunk",
         [&] {
             (void)GraphicsFile(Bytes(10), Bytes{0, 0, 0}, "G", "H");
         },
         "lists no chunk"},
    };
    // Each case must throw a FileError whose reason contains the given text; returning normally is
    // itself a failure.
    for (const auto& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.name;
        } catch (const FileError& error) {
            EXPECT_NE(error.reason().find(c.reason), std::string::npos) << c.name << ": " << error.reason();
        }
    }
}

TEST(ChunkType, ExportExtensions)
{
    // Picture, Text, Palette, Font, Endscreen and Demo have their own extensions; the other listed
    // types export as .bin.
    const std::pair<ChunkType, const char*> cases[] = {
        {ChunkType::Picture, ".bmp"}, {ChunkType::Text, ".txt"},      {ChunkType::Palette, ".pal"},
        {ChunkType::Font, ".wsf"},    {ChunkType::Endscreen, ".rsd"}, {ChunkType::Demo, ".dmo"},
        {ChunkType::Null, ".bin"},    {ChunkType::None, ".bin"},      {ChunkType::ImageDimensions, ".bin"},
        {ChunkType::Tiles, ".bin"},
    };
    for (const auto& [type, extension] : cases) {
        // chunkTypeWord names the type in a failure message.
        EXPECT_STREQ(exportExtension(type), extension) << chunkTypeWord(type);
    }
}

} // namespace
} // namespace wolf::graph
