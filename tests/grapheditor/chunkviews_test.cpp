/*
 * Checks the views built from raw chunk bytes: a font drawn onto a sheet of fixed cells, a
 * 4000-byte text screen split into 2000 character cells with colours, and a demo summary. Each
 * view is also fed short or damaged input.
 */
#include "grapheditor/chunks/chunkviews.h"

#include "common/error.h"

#include <gtest/gtest.h>

namespace wolf::graph {
namespace {

// A font of height 2 whose character 'A' is 3 pixels wide.
Bytes smallFont()
{
    // Byte 0 is the height, then 256 two-byte glyph offsets from byte 2 and 256 one-byte widths
    // from byte 514, so the glyph itself starts at offset 770.
    Bytes font(2 + 512 + 256, 0);
    font[0] = 2;
    const std::size_t glyph = font.size();
    font[2 + 2 * 'A'] = static_cast<std::uint8_t>(glyph & 0xFF);
    font[3 + 2 * 'A'] = static_cast<std::uint8_t>(glyph >> 8);
    font[2 + 512 + 'A'] = 3;
    // Two rows of three pixels, row by row: 1 0 1 over 0 1 0.
    font.insert(font.end(), {1, 0, 1, 0, 1, 0});
    return font;
}

TEST(ChunkViews, FontSheetPutsEachGlyphInItsCell)
{
    const FontSheet font = fontSheet(smallFont(), "VGAGRAPH.TST");
    EXPECT_EQ(font.glyphHeight, 2);
    EXPECT_EQ(font.cellWidth, 5);
    EXPECT_EQ(font.cellHeight, 4);
    // An 80-pixel sheet holds 16 cells of 5 per row, so 'A' sits at (1·5 + 1, 4·4 + 1) = (6, 17).
    EXPECT_EQ(font.sheet.width, 80);
    // 'A' = 65: column 1, row 4; its pixels from (1, 1) of the cell on.
    const int left = 5 + 1;
    const int top = 16 + 1;
    // Non-zero glyph pixels are drawn as colour 15 and zero pixels as 0.
    EXPECT_EQ(font.sheet.at(left, top), 15);
    EXPECT_EQ(font.sheet.at(left + 1, top), 0);
    EXPECT_EQ(font.sheet.at(left + 2, top), 15);
    EXPECT_EQ(font.sheet.at(left + 1, top + 1), 15);

    Bytes cut = smallFont();
    // A font one byte short of the glyph's last row must throw, as must a file too short for its
    // tables.
    cut.resize(cut.size() - 1);
    EXPECT_THROW(fontSheet(cut, "VGAGRAPH.TST"), FileError);
    EXPECT_THROW(fontSheet(Bytes(10, 0), "VGAGRAPH.TST"), FileError);
}

TEST(ChunkViews, TextScreenSplitsCharacterAndAttribute)
{
    Bytes screen(4000, 0);
    screen[0] = 'H';
    screen[1] = 0x9E; // blinking yellow on blue
    screen[3998] = 0xDB;
    // 0x4F gives paper 4 from bits 4-6 and ink 15 from bits 0-3; bit 7 is clear, so there is no
    // blink.
    screen[3999] = 0x4F;
    const auto cells = textScreen(screen);
    ASSERT_EQ(cells.size(), 2000u);
    EXPECT_EQ(cells[0].character, 'H');
    EXPECT_EQ(cells[0].ink, 14);
    EXPECT_EQ(cells[0].paper, 1);
    EXPECT_TRUE(cells[0].blink);
    EXPECT_EQ(cells[1999].character, 0xDB);
    EXPECT_EQ(cells[1999].paper, 4);
    // A one-byte input is not read: its first cell shows a space, not the 'x'.
    EXPECT_EQ(textScreen(Bytes{'x'})[0].character, ' ');

    // As the game shows it: from byte 7 on.
    Bytes withHeader(7, 0xEE);
    withHeader.insert(withHeader.end(), screen.begin(), screen.end());
    // 7 header bytes, 4000 screen bytes and one trailing byte make 4008, and the cells still start
    // at byte 7.
    withHeader.push_back(0);
    const auto shifted = textScreen(withHeader);
    EXPECT_EQ(shifted[0].character, 'H');
    EXPECT_EQ(shifted[1999].character, 0xDB);
    // Index 14 is the bright yellow used as ink in cell 0.
    EXPECT_EQ(textColour(14), (Rgb{255, 255, 85}));
}

TEST(ChunkViews, DemoSummaryGivesLevelAndLength)
{
    Bytes demo{2, 9, 0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(demoSummary(demo), "Demo of level 3: 2 frames of input, 8 tics (about 0 seconds), 9 bytes.");
    // One byte cannot hold a demo, so the summary gives only the byte count.
    EXPECT_EQ(demoSummary(Bytes{1}), "Demo of 1 bytes: too short for a demo.");
}

} // namespace
} // namespace wolf::graph
