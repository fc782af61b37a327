/*
 * Tests the symbol sheet drawn from two palettes. The sheet written through indexedBmp must match
 * the committed fig.bmp byte for byte. Its ceiling rows must carry the ceiling colour of every
 * level, and its fixed cells must be drawn, with object symbols leaving black corners.
 */
#include "support/gamedata.h"
#include "tools/figsheet/cellpainter.h"
#include "tools/figsheet/indexedbmp.h"
#include "tools/figsheet/symbolsheet.h"

#include "common/bytes.h"
#include "common/files.h"
#include "common/palettefile.h"

#include <gtest/gtest.h>

namespace wolf::figsheet {

namespace {

Palette palette(const std::string& name)
{
    return readPaletteFile(wolf::test::sourceDataFolder() / "palettes" / name);
}

// The ceiling colour of a level as the map editor reads it from the sheet:
// the highest palette index of that colour, 29 when none has it.
int ceilingIndex(const RgbImage& sheet, int row, int level, const Palette& gamePalette)
{
    // The pixel at x = level on the given row is searched from the top palette index down, so a
    // colour that repeats resolves to its highest index.
    const Rgb pixel = sheet.at(level, row);
    for (int index = Palette::size - 1; index >= 0; --index) {
        if (gamePalette[index] == pixel) {
            return index;
        }
    }
    return 29;
}

} // namespace

TEST(SymbolSheet, CommittedFileIsWhatTheProgramDraws)
{
    const Bytes drawn = indexedBmp(drawSymbolSheet(palette("wolfenstein.pal"), palette("spear.pal")));
    const Bytes committed = readFile(wolf::test::sourceDataFolder() / "fig.bmp");
    ASSERT_EQ(drawn.size(), committed.size());
    EXPECT_TRUE(drawn == committed) << "run figsheet to redraw data/fig.bmp";

    const ByteReader reader(committed, "fig.bmp");
    // In the BMP header, offsets 18, 22 and 28 hold the width, height and bits per pixel: 160 by
    // 1140 pixels at 8 bits.
    EXPECT_EQ(reader.u32(18), 160U);
    EXPECT_EQ(reader.u32(22), 1140U);
    EXPECT_EQ(reader.u16(28), 8U);
}

TEST(SymbolSheet, GapRowsHoldEveryLevelsCeiling)
{
    const Palette wolfenstein = palette("wolfenstein.pal");
    const Palette spear = palette("spear.pal");
    const RgbImage sheet = drawSymbolSheet(wolfenstein, spear);
    for (int level = 0; level < 60; ++level) {
        // Colours are compared rather than indexes, because a palette can repeat a colour and
        // ceilingIndex returns the highest index.
        const int index = ceilingIndex(sheet, wolfensteinCeilingRow, level, wolfenstein);
        EXPECT_EQ(wolfenstein[index], wolfenstein[wolfensteinCeilings[static_cast<std::size_t>(level)]]) << level;
    }
    for (int level = 0; level < 21; ++level) {
        const int index = ceilingIndex(sheet, spearCeilingRow, level, spear);
        EXPECT_EQ(spear[index], spear[spearCeilings[static_cast<std::size_t>(level)]]) << level;
    }
    EXPECT_EQ(wolfensteinCeilings[9], 191) << "episode 1, floor 10";
    EXPECT_EQ(spearCeilings[20], 220);
}

TEST(SymbolSheet, FixedCellsAreDrawnAndObjectsLeaveTheFloorVisible)
{
    const RgbImage sheet = drawSymbolSheet(palette("wolfenstein.pal"), palette("spear.pal"));
    // Cells are laid out cellsPerRow to a row at cellPitch spacing, and x and y are offsets within
    // a cell.
    const auto cellPixel = [&](int cell, int x, int y) {
        return sheet.at((cell % cellsPerRow) * cellPitch + x, (cell / cellsPerRow) * cellPitch + y);
    };
    const auto blankCellAt = [&](int cell) {
        for (int y = 0; y < cellSize; ++y) {
            for (int x = 0; x < cellSize; ++x) {
                // A cell is blank only if all cellSize by cellSize pixels are black.
                if (!(cellPixel(cell, x, y) == black)) {
                    return false;
                }
            }
        }
        return true;
    };
    EXPECT_TRUE(blankCellAt(blankCell));
    for (const int cell : {1, 21, 90, 91, 106, 143, 256, 257, genericCell, markerCell, undefinedSolidCells,
                           undefinedObjectCells + 255, 256 + 108, 256 + 214, 640, 737}) {
        EXPECT_FALSE(blankCellAt(cell)) << cell;
    }
    // Object symbols keep black corners so the tile beneath shows through.
    EXPECT_EQ(cellPixel(256 + 47, 0, 8), black);
    // Gap columns stay black.
    EXPECT_EQ(sheet.at(9, 30), black);
}

} // namespace wolf::figsheet
