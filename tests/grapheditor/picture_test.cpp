/*
 * Tests picture handling in the chunk layer: planar chunks turned into pixel images and back, the
 * zoom chosen for a picture size, 8-bit BMP export, importing an RGB image onto a palette with its
 * clip and size questions, painting a palette swatch, 6-bit palette chunks and text pages. Each
 * import test scripts its messages on ScriptedDialogs before calling importPicture. The code table
 * passed in decides which of several equal palette entries a pixel takes. Helpers build a grey
 * palette and a code table whose dictionary comes from one byte value only.
 */
#include "support/scripteddialogs.h"

#include "grapheditor/chunks/bmpexport.h"
#include "grapheditor/chunks/palettechunk.h"
#include "grapheditor/chunks/pictureimport.h"
#include "grapheditor/chunks/planarpicture.h"
#include "grapheditor/chunks/textchunk.h"
#include "grapheditor/codec/huffmanbuilder.h"

#include "common/error.h"
#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/qimages.h"
#include "support/gamedata.h"

#include <gtest/gtest.h>

#include <random>

namespace wolf::graph {
namespace {

// Entry i is the grey (i, i, i), so no two entries are equal until a test overwrites one; tests
// that set 255 to black make it equal to entry 0.
Palette greyPalette()
{
    Palette palette;
    for (int i = 0; i < Palette::size; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        palette.set(i, {v, v, v});
    }
    return palette;
}

// The dictionary is built from 1000 copies of value alone, so the tests expect value to get the
// shortest code.
CodeTable codesFavouring(std::uint8_t value)
{
    return CodeTable(HuffmanTree::fromBytes(buildDictionary(Bytes(1000, value)), "VGADICT.TST"));
}

TEST(PlanarPicture, PlanesHoldEveryFourthColumnRowByRow)
{
    // 8 × 2: plane p holds columns p and p + 4.
    const Bytes chunk{0, 4, 10, 14, 1, 5, 11, 15, 2, 6, 12, 16, 3, 7, 13, 17};
    // Each of the four planes holds 2 bytes per row over 2 rows, so the chunk is 16 bytes; plane 0
    // lists row 0 then row 1 as 0, 4, 10, 14.
    const IndexedImage picture = planarToPicture(chunk, {8, 2}, "VGAGRAPH.TST");
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(picture.at(x, 0), x) << x;
        EXPECT_EQ(picture.at(x, 1), 10 + x) << x;
    }
    EXPECT_EQ(pictureToPlanar(picture), chunk);
    // A chunk one byte short of the 16 that the size needs must throw a FileError.
    EXPECT_THROW((void)planarToPicture(Bytes(15), {8, 2}, "VGAGRAPH.TST"), FileError);
}

TEST(PlanarPicture, ZoomRule)
{
    // 161 x 100 is one column off 160 x 100 and falls back to 1:1, so only the listed sizes get
    // another zoom.
    const struct {
        PictureSize size;
        const char* label;
    } cases[] = {{{320, 200}, "1:1"}, {{640, 400}, "1:2"}, {{160, 100}, "2:1"}, {{80, 50}, "4:1"}, {{161, 100}, "1:1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(zoomFor(c.size).label(), c.label) << c.size.width << "x" << c.size.height;
    }
    // The region at 4:1 and at 1:2 still equals the picture's own size.
    EXPECT_EQ(zoomFor({80, 50}).regionWidth(), 80);
    EXPECT_EQ(zoomFor({640, 400}).regionHeight(), 400);
}

TEST(BmpExport, HeaderColoursAndHighestEqualIndex)
{
    Palette palette = greyPalette();
    palette.set(255, {0, 0, 0}); // entries 0 and 255 both black
    IndexedImage picture(4, 2);
    picture.set(0, 0, 0);
    picture.set(1, 0, 7);
    picture.set(3, 1, 9);
    // 1078 is the 14-byte file header plus the 40-byte info header plus 256 four-byte palette
    // entries; 4 x 2 pixel bytes follow with no row padding, because the width 4 is already a
    // multiple of 4.
    const Bytes bmp = pictureToBmp(picture, palette);
    ASSERT_EQ(bmp.size(), 1078u + 8);
    const ByteReader reader(bmp, "vga.bmp");
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    // File size 1086 is 1078 + 8; offset 34 holds the 8-byte image size and offset 46 the 256
    // colours used.
    EXPECT_EQ(reader.u32(2), 1086u);
    EXPECT_EQ(reader.u32(10), 1078u);
    EXPECT_EQ(reader.u32(14), 40u);
    EXPECT_EQ(reader.u32(18), 4u);
    EXPECT_EQ(reader.u32(22), 2u);
    EXPECT_EQ(reader.u16(28), 8u);
    EXPECT_EQ(reader.u32(34), 8u);
    EXPECT_EQ(reader.u32(38), 2867u);
    EXPECT_EQ(reader.u32(46), 256u);
    // Palette entries start at byte 54, four bytes each, so grey entry 7 reads 0x070707. Row 1 (0,
    // 0, 0, 9) is written before row 0 (0, 7, 0, 0).
    EXPECT_EQ(reader.u32(54 + 4 * 7), 0x070707u);
    // Bottom row first; black exports as 255.
    EXPECT_EQ(Bytes(bmp.begin() + 1078, bmp.end()), (Bytes{255, 255, 255, 9, 255, 7, 255, 255}));
}

TEST(PictureImport, ClippingQuestionsAndRefusals)
{
    const Palette palette = greyPalette();
    const CodeTable codes = codesFavouring(0);
    const struct {
        const char* name;
        int width, height;
        // Each step is (is a question, kind, exact text, answer); texts are compared character for
        // character, including the doubled space in the clip question.
        std::vector<std::tuple<bool, MessageKind, std::string, bool>> script;
        PictureSize result; // 0 × 0: refused
    } cases[] = {
        {"width clipped", 319, 200, {{false, MessageKind::Information, "Clipped to 316 x 200", false}}, {316, 200}},
        {"height kept",
         320,
         202,
         {{true, MessageKind::Confirmation, "Clip height to  320 x 200 ?", false}},
         {320, 202}},
        {"height clipped",
         320,
         202,
         {{true, MessageKind::Confirmation, "Clip height to  320 x 200 ?", true}},
         {320, 200}},
        {"642 clipped to 640",
         642,
         400,
         {{false, MessageKind::Information, "Clipped to 640 x 400", false},
          {true, MessageKind::Confirmation, "Picture larger than 64 KB. Continue?", true}},
         {640, 400}},
        {"644 too large", 644, 400, {{false, MessageKind::Error, "Picture too large", false}}, {}},
        {"over 64 KB accepted",
         256,
         257,
         {{true, MessageKind::Confirmation, "Clip height to  256 x 256 ?", false},
          {true, MessageKind::Confirmation, "Picture larger than 64 KB. Continue?", true}},
         {256, 257}},
        {"over 64 KB refused",
         256,
         260,
         {{true, MessageKind::Confirmation, "Picture larger than 64 KB. Continue?", false}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wolf::test::ScriptedDialogs prompts;
        for (const auto& [question, kind, text, yes] : c.script) {
            // A question carries its scripted answer; a told message only has to come in order.
            question ? prompts.expectAsk(kind, text, yes) : prompts.expectTell(kind, text);
        }
        // With no selected size there is no dimension question. Widths are cut to a multiple of 4
        // (319 to 316, 642 to 640), and 644 is refused outright. 640 x 400 = 256000 and 256 x 257
        // = 65792 both pass 65536, hence the 64 KB question. Answering No to it refuses the
        // import, even after a clip question.
        const auto import = importPicture(RgbImage(c.width, c.height), palette, codes, std::nullopt, prompts);
        // A refused import gives an empty optional, compared here as the 0 x 0 size.
        EXPECT_EQ(import ? import->size() : PictureSize{}, c.result);
    }
}

TEST(PictureImport, DimensionsOfTheSelectedPicture)
{
    wolf::test::ScriptedDialogs prompts;
    const Palette palette = greyPalette();
    const CodeTable codes = codesFavouring(0);
    // A matching 64 x 64 image asks nothing; the 64 x 32 image asks, and No refuses it.
    EXPECT_TRUE(importPicture(RgbImage(64, 64), palette, codes, PictureSize{64, 64}, prompts));
    prompts.expectAsk(MessageKind::Confirmation, "Picture dimensions differ. Continue?", false);
    EXPECT_FALSE(importPicture(RgbImage(64, 32), palette, codes, PictureSize{64, 64}, prompts));
}

TEST(PictureImport, EqualColoursTakeTheShortestCode)
{
    Palette palette = greyPalette();
    // Entries 0 and 255 are both black, so the blank image matches both at distance 0 and only the
    // code lengths choose between them.
    palette.set(255, {0, 0, 0});
    const struct {
        std::uint8_t favoured;
        std::uint8_t expected;
    } cases[] = {{255, 255}, {0, 0}};
    for (const auto& c : cases) {
        wolf::test::ScriptedDialogs prompts;
        const auto import = importPicture(RgbImage(4, 4), palette, codesFavouring(c.favoured), std::nullopt, prompts);
        ASSERT_TRUE(import);
        // With 255 favoured the pixel takes 255 even though 0 is the lower index.
        EXPECT_EQ(import->picture.at(2, 3), c.expected) << int(c.favoured);
        EXPECT_EQ(import->totalDistance, 0u);
        EXPECT_EQ(import->sizeLabel, "4x4");
        EXPECT_EQ(writePictureImport(*import, prompts), Bytes(16, c.expected)); // no "Colors will be adjusted"
    }
}

// Groups of many equal colours and codes of many lengths, against the pair
// walk the rule comes from: each later member of a group meets every earlier
// one, and the shorter code (the earlier on ties) goes to both.
TEST(PictureImport, EveryMemberOfAColourGroupTakesItsShortestCode)
{
    // The fixed seed keeps all 20 rounds repeatable.
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        Palette palette;
        for (int i = 0; i < Palette::size; ++i) {
            // Six greys with a blue of 0 or 1 give only 12 distinct colours over 256 entries, so
            // the colour groups are large.
            const auto grey = static_cast<std::uint8_t>(random() % 6);
            palette.set(i, {grey, grey, static_cast<std::uint8_t>(random() % 2)});
        }
        Bytes frequencies;
        for (int i = 0; i < 3000; ++i) {
            // The nested modulus skews byte counts towards low values, giving the tree codes of
            // many lengths.
            frequencies.push_back(static_cast<std::uint8_t>(random() % (1 + random() % 256)));
        }
        const CodeTable codes(HuffmanTree::fromBytes(buildDictionary(frequencies), "VGADICT.TST"));

        std::array<std::uint8_t, 256> expected{};
        for (int i = 0; i < 256; ++i) {
            expected[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
            for (int j = 0; j < i; ++j) {
                if (palette[j] == palette[i]) {
                    auto& own = expected[static_cast<std::size_t>(i)];
                    auto& earlier = expected[static_cast<std::size_t>(j)];
                    // This compares the lengths of the values already assigned, not of i and j, so
                    // a group's winner carries on to later members as the walk reaches them.
                    if (codes.length(own) < codes.length(earlier)) {
                        earlier = own;
                    } else {
                        own = earlier;
                    }
                }
            }
        }
        EXPECT_EQ(shortestCodeRemap(palette, codes), expected) << round;
    }
}

TEST(PictureImport, NearestColourAndTheAdjustMessage)
{
    Palette palette;
    // Unset entries keep their default; only the three set pixels add distance, so entry 0 matches
    // the remaining pixels exactly.
    palette.set(1, {100, 0, 0});
    palette.set(2, {0, 100, 0});
    RgbImage loaded(4, 4);
    loaded.set(0, 0, {90, 0, 0});
    loaded.set(1, 0, {0, 120, 0});
    loaded.set(2, 0, {60, 60, 0}); // as near to 1 as to 2: the lower index
    wolf::test::ScriptedDialogs prompts;
    const auto import = importPicture(loaded, palette, codesFavouring(0), std::nullopt, prompts);
    ASSERT_TRUE(import);
    EXPECT_EQ(Bytes(import->picture.pixels.begin(), import->picture.pixels.begin() + 4), (Bytes{1, 2, 1, 0}));
    // These are squared distances: 10² to entry 1, 20² to entry 2, and 40² + 60² = 5200 from (60,
    // 60, 0) to either entry.
    EXPECT_EQ(import->totalDistance, 100u + 400 + 5200);
    // writePictureImport tells this message here, with a non-zero total; the equal-colour test
    // writes at distance 0 without it.
    prompts.expectTell(MessageKind::Information, "Colors will be adjusted to the palette used");
    (void)writePictureImport(*import, prompts);
}

TEST(InsertPalette, SwatchIntoTheLowerRightOfA48Picture)
{
    wolf::test::ScriptedDialogs prompts;
    // A width of 47 is below the 48 the swatch needs.
    IndexedImage small(47, 100);
    prompts.expectTell(MessageKind::Error, "Picture too small");
    EXPECT_FALSE(paintPaletteSwatch(small, prompts));

    IndexedImage picture(48, 48, 7);
    // Answering No must leave every pixel untouched.
    prompts.expectAsk(MessageKind::Confirmation, "Insert palette here?", false);
    EXPECT_FALSE(paintPaletteSwatch(picture, prompts));
    EXPECT_EQ(picture, IndexedImage(48, 48, 7));
    prompts.expectAsk(MessageKind::Confirmation, "Insert palette here?", true);
    ASSERT_TRUE(paintPaletteSwatch(picture, prompts));
    // The swatch fills the lower-right 32 x 32 from (16, 16) in 2 x 2 cells, index 16 x ((y - 16)
    // / 2) + (x - 16) / 2: (18, 16) gives 1, (16, 18) gives 16, (47, 47) gives 255; (15, 15) and
    // (47, 15) stay 7.
    EXPECT_EQ(picture.at(15, 15), 7);
    EXPECT_EQ(picture.at(16, 16), 0);
    EXPECT_EQ(picture.at(17, 17), 0);
    EXPECT_EQ(picture.at(18, 16), 1);
    EXPECT_EQ(picture.at(47, 16), 15);
    EXPECT_EQ(picture.at(16, 18), 16);
    EXPECT_EQ(picture.at(47, 47), 255);
    EXPECT_EQ(picture.at(47, 15), 7);
}

TEST(PaletteChunk, SixBitValuesBothWays)
{
    // The 768 bytes are 256 entries of three 6-bit components; byte 3 is entry 1's red and byte
    // 767 is entry 255's blue.
    Bytes chunk(768, 0);
    chunk[3] = 63;
    chunk[767] = 10;
    const Palette palette = paletteFromChunk(chunk, "VGAGRAPH.TST");
    // Reading multiplies by 4 (63 to 252, 10 to 40); writing 255 gives 63, so the low two bits are
    // dropped.
    EXPECT_EQ(palette[1], (Rgb{252, 0, 0}));
    EXPECT_EQ(palette[255], (Rgb{0, 0, 40}));
    EXPECT_EQ(paletteToChunk(palette), chunk);
    Palette white;
    white.set(0, {255, 255, 255});
    EXPECT_EQ(paletteToChunk(white)[0], 63);
    EXPECT_EQ(paletteChunkName(12), "Chunk 12.palette");
    // A chunk one byte short of 768 throws.
    EXPECT_THROW((void)paletteFromChunk(Bytes(767), "VGAGRAPH.TST"), FileError);
}

TEST(TextChunk, ShowAndImport)
{
    const Bytes decoded{'H', 'i', '\r', '\n', '!', 0};
    // With 9 as the third argument the first five bytes come back, stopping before the zero; with
    // 4 the result is empty.
    EXPECT_EQ(chunkText(decoded, 5, 9), "Hi\r\n!");
    EXPECT_EQ(chunkText(decoded, 5, 4), "");
    // Lines are joined with CR LF and none follows the last line; an empty line leaves two pairs
    // in a row.
    EXPECT_EQ(textPageBytes({"Hi", "", "!"}), (Bytes{'H', 'i', '\r', '\n', '\r', '\n', '!'}));
}

TEST(Templates, NewPictureAndNewEndScreen)
{
    const auto data = wolf::test::sourceDataFolder();
    const Palette palette = readPaletteFile(data / "palettes" / "wolfenstein.pal");
    wolf::test::ScriptedDialogs prompts;
    const auto import =
        importPicture(loadPicture(data / "newpic.bmp"), palette, codesFavouring(0), std::nullopt, prompts);
    ASSERT_TRUE(import);
    // The template maps onto the game palette exactly at 64 x 64; the end-screen template has the
    // 4000 bytes that storeChunk accepts without asking.
    EXPECT_EQ(import->size(), (PictureSize{64, 64}));
    EXPECT_EQ(import->totalDistance, 0u);
    EXPECT_EQ(readFile(data / "newens.rsd").size(), 4000u);
}

} // namespace
} // namespace wolf::graph
