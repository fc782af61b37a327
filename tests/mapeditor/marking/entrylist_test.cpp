/*
 * Tests EntryList and overlayWithMarks. EntryList is a copy of the code sheet picture: used codes
 * get coloured squares, a marker can be painted, and restore brings back the plain sheet.
 * overlayWithMarks stamps the marker cell's red pixels onto marked map tiles. greySheet supplies
 * uniform grey cells and a black marker cell with a red diagonal, so every painted pixel stands
 * out against a known colour.
 */
#include "markingfixture.h"

#include "mapeditor/marking/entrylist.h"
#include "mapeditor/view/sheetcells.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

constexpr Rgb grey{40, 40, 40};
constexpr Rgb nearWhite{253, 254, 255};
constexpr Rgb lightRed{255, 130, 129};
constexpr Rgb paleRed{255, 194, 193};
constexpr Rgb lightBlue{131, 130, 255};
constexpr Rgb lightGreen{130, 255, 129};
constexpr Rgb paleCyan{209, 254, 255};

// A code sheet of grey cells with a red marker cross in cell 1151.
RgbImage greySheet()
{
    RgbImage sheetPicture(sheet::width, sheet::height);
    for (int n = 0; n < sheet::cellCount; ++n) {
        fillRect(sheetPicture, cellX(n), cellY(n), sheet::cellSide, sheet::cellSide, n == cell::marker ? black : grey);
    }
    // Draws one red pixel per row along the diagonal from the cell's top-left corner. Only these
    // pixels are expected to be copied when the marker is painted.
    for (int i = 0; i < sheet::cellSide; ++i) {
        sheetPicture.set(cellX(cell::marker) + i, cellY(cell::marker) + i, Rgb{255, 32, 32});
    }
    return sheetPicture;
}

// The colour of cell n at (dx, dy) from its top-left corner.
Rgb at(const EntryList& list, int n, int dx = 0, int dy = 0)
{
    // Offsets are measured from the cell's corner. So (8, 8) is the last pixel of a 9 by 9 square,
    // and (5, 5) and (6, 6) straddle the edge of a 6 by 6 one.
    return list.picture().at(cellX(n) + dx, cellY(n) + dy);
}

} // namespace

TEST(EntryList, UsedCodesGetSquaresByKindAndDefinition)
{
    const Definitions definitions = test::markingDefinitions();
    const RgbImage sheetPicture = greySheet();
    EntryList list(sheetPicture);
    // Wall 1 (defined), undefined 300 under object 44 (entry 300 too), object
    // 23 on a floor, object 5 on code 0 (not counted), a tile without object.
    LevelBuffer level = test::markingLevel(4, 1, {1, 300, 106, 0}, {0, 44, 23, 5});
    // Plane-2 words whose two bytes name entries 640 + n. The checks below give the high byte one
    // colour, the low byte another, and a byte used both ways a third. Byte 4 appears low in
    // 0x0304 and high in 0x0404.
    level.setCell(2, 0, 0, 0x0304);
    level.setCell(2, 1, 0, 0x0404);
    level.setCell(2, 2, 0, 0x0100);
    level.setCell(2, 3, 0, 0x0100);

    list.markUsed(level, definitions, usedentries::solidsAndObjects);
    EXPECT_EQ(at(list, 1, 8, 8), nearWhite) << "a defined code gets 9 x 9";
    EXPECT_EQ(at(list, 106, 8, 8), nearWhite);
    // 279 is 256 + 23, the entry of object 23 on the floor tile.
    EXPECT_EQ(at(list, 279, 8, 8), lightRed);
    // Entry 300 is both plane-0 code 300 and object 44, since 256 + 44 = 300.
    EXPECT_EQ(at(list, 300, 5, 5), paleRed) << "used as plane-0 code and as object";
    EXPECT_EQ(at(list, 300, 6, 6), grey) << "undefined: 6 x 6";
    EXPECT_EQ(at(list, 256), grey) << "no object is never painted";
    EXPECT_EQ(at(list, 261), grey) << "objects 1..15 on code 0 are not counted";
    EXPECT_EQ(at(list, 640 + 3), grey) << "floors and ceilings have a bit of their own";

    list.markUsed(level, definitions, usedentries::floorsAndCeilings);
    EXPECT_EQ(at(list, 640 + 3), lightBlue);
    EXPECT_EQ(at(list, 640 + 4), paleCyan) << "a floor and a ceiling";
    EXPECT_EQ(at(list, 640 + 0), lightGreen);
    EXPECT_EQ(at(list, 640 + 1), lightBlue);

    list.paintMarker(5, sheetPicture);
    // (4, 4) lies on the marker's red diagonal.
    EXPECT_EQ(at(list, 5, 4, 4), (Rgb{255, 32, 32}));
    EXPECT_EQ(at(list, 5, 1, 0), grey) << "the marker's black leaves the picture";
    list.paintMarker(896, sheetPicture); // no cell: nothing happens

    list.restore(sheetPicture);
    // restore must leave exactly the picture a fresh EntryList starts with, so every square and
    // marker painted above is gone.
    EXPECT_EQ(list.picture().pixels, EntryList(sheetPicture).picture().pixels) << "Clear";
}

TEST(EntryList, OverlayDrawsTheMarkerOnMarkedTiles)
{
    const RgbImage sheetPicture = greySheet();
    RgbImage map(2 * 9, 9);
    fillRect(map, 0, 0, 18, 9, Rgb{1, 2, 3});
    // Two tiles in one row, with only the second one marked.
    TileMarks marks{2, 1, {0, 1}, 1, true, {}};
    const RgbImage overlay = overlayWithMarks(map, marks, sheetPicture);
    // Pixel (4, 4) of the second 9-pixel tile lies on the marker's diagonal. Off-diagonal pixels
    // and the unmarked first tile keep the map colour.
    EXPECT_EQ(overlay.at(9 + 4, 4), (Rgb{255, 32, 32}));
    EXPECT_EQ(overlay.at(9 + 1, 0), (Rgb{1, 2, 3}));
    EXPECT_EQ(overlay.at(4, 4), (Rgb{1, 2, 3}));
}

} // namespace wolf::maps
