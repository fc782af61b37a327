/*
 * Checks CodePictures, which fills a sheet of cells indexed by map code from a symbol sheet and a
 * CodeContext, and checks the page functions that map codes to wall and sprite pages. Each test
 * builds Definitions from defLine entries and door classes, constructs CodePictures, and may call
 * drawWallTiles with PagePictures. It then reads single cells through cellX and cellY. Numbered
 * symbols give each source cell its own colour, so a cell's colour tells which symbol or tile
 * ended up there. The page tests run solidPages, doorTablePage, displayedCode and objectSprite
 * over tables of cases.
 */
#include "viewdefinitions.h"
#include "viewfixture.h"

#include "mapeditor/view/codepictures.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

using test::cellColour;
using test::defLine;
using test::symbolColour;

// The left four columns of a symbol cell painted black.
void blackenLeft(RgbImage& symbols, int n)
{
    // Only columns 0 to 3 of cell n turn black, so pixel x = 1 falls in the black part and x = 6
    // keeps the symbol's colour; the object checks below rely on that split.
    fillRect(symbols, cellX(n), cellY(n), 4, sheet::cellSide, black);
}

// Compares cell n of a sheet with a tile of side sheet::cellSide pixel by pixel and stops at the
// first difference, so a failure does not say which pixel differed.
bool cellEquals(const RgbImage& sheetPicture, int n, const RgbImage& tile)
{
    for (int y = 0; y < sheet::cellSide; ++y) {
        for (int x = 0; x < sheet::cellSide; ++x) {
            if (!(sheetPicture.at(cellX(n) + x, cellY(n) + y) == tile.at(x, y))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST(CodePictures, SymbolsOfDefinitionsFillTheCellsAndObjectsDrawOverWalls)
{
    RgbImage symbols = test::numberedSymbols();
    // Cell 400 is the lamp symbol used by both object entries below, so its black left columns
    // show what an object symbol lets through.
    blackenLeft(symbols, 400);
    // Code 300 is defined twice, as a wall with symbol 500 and as an object with symbol 400, so
    // one cell gets an object drawn over a wall; object 286 (256 + 30) uses symbol 400 over empty
    // background.
    const Definitions definitions({"QT2  0 header", defLine(5, ' ', "Red wall", 0, 300),
                                   defLine(256 + 30, '_', "Lamp", 0, 400), defLine(300, ' ', "High wall", 0, 500),
                                   defLine(300, '_', "Lamp in wall", 0, 400), defLine(107, ' ', "Floor", 0, 107)});
    const Classes classes = test::doorClasses();
    const CodePictures pictures(symbols, CodeContext(definitions, classes));
    const RgbImage& sheet = pictures.sheet();

    EXPECT_EQ(cellColour(sheet, 5), symbolColour(300));
    // The dark side of code 5 sits 1040 cells further on and repeats the light side's symbol 300.
    EXPECT_EQ(cellColour(sheet, 5 + 1040), symbolColour(300)) << "dark side of a code below 106";
    // Code 150 has no definition, so its cell is cell::blank.
    EXPECT_EQ(cellColour(sheet, 150), symbolColour(cell::blank));
    EXPECT_EQ(cellColour(sheet, 107), symbolColour(107));
    // Object code 290 (256 + 34) has no definition, so it stays blank rather than taking the
    // lamp's symbol.
    EXPECT_EQ(cellColour(sheet, 290), symbolColour(cell::blank)) << "object entry without a definition";
    // An object symbol over the empty background, and over a wall symbol of
    // the same entry: its black columns leave what lies beneath.
    EXPECT_EQ(sheet.at(cellX(286) + 1, cellY(286) + 4), symbolColour(cell::background));
    EXPECT_EQ(sheet.at(cellX(286) + 6, cellY(286) + 4), symbolColour(400));
    EXPECT_EQ(sheet.at(cellX(300) + 1, cellY(300) + 4), symbolColour(500));
    EXPECT_EQ(sheet.at(cellX(300) + 6, cellY(300) + 4), symbolColour(400));
    // The masks are white exactly where their sheets are black (the gaps too).
    EXPECT_EQ(pictures.sheetMask().at(cellX(300) + 9, cellY(300) + 4), white);
    EXPECT_EQ(pictures.sheetMask().at(cellX(300) + 6, cellY(300) + 4), black);
    EXPECT_EQ(pictures.symbolMask().at(cellX(400) + 1, cellY(400) + 4), white);
    // symbols() returns the symbol sheet as passed in, including the blackened columns of cell
    // 400.
    EXPECT_EQ(pictures.symbols(), symbols);
}

TEST(CodePictures, OlderSpearDefinitionsUseTheSheetsSpearSymbolsNewOnesTheGenericCell)
{
    const Classes classes = test::doorClasses();
    const Definitions spear({"QT2  0 spear", defLine(1, ' ', "Wall")});
    const RgbImage spearSheet = CodePictures(test::numberedSymbols(), CodeContext(spear, classes)).sheet();
    // The header contains "spear", so the sheet takes Spear cells. Cell 50 shows symbol 146, and
    // cell 60 and its dark side 1100 (60 + 1040) show 145. Cell 64 shows symbol 50, and defined
    // code 1 keeps its own symbol.
    EXPECT_EQ(cellColour(spearSheet, 50), symbolColour(146));
    EXPECT_EQ(cellColour(spearSheet, 60), symbolColour(145));
    EXPECT_EQ(cellColour(spearSheet, 1100), symbolColour(145));
    EXPECT_EQ(cellColour(spearSheet, 64), symbolColour(50));
    EXPECT_EQ(cellColour(spearSheet, 1), symbolColour(1));

    // Without "spear" in the header, defined codes with no symbol number (wall 3 and object 279)
    // get cell::generic. Undefined code 4 stays blank, and floor 107 keeps its symbol 107.
    const Definitions fresh(
        {"QT2  0 new", defLine(3, ' ', "Wall"), defLine(256 + 23, '_', "Lamp"), defLine(107, ' ', "Floor", 0, 107)});
    const RgbImage freshSheet = CodePictures(test::numberedSymbols(), CodeContext(fresh, classes)).sheet();
    EXPECT_EQ(cellColour(freshSheet, 3), symbolColour(cell::generic));
    EXPECT_EQ(cellColour(freshSheet, 279), symbolColour(cell::generic));
    EXPECT_EQ(cellColour(freshSheet, 4), symbolColour(cell::blank));
    EXPECT_EQ(cellColour(freshSheet, 107), symbolColour(107));
}

TEST(CodePictures, WallTilesGoToWallCodesWithoutSymbolsOfTheirOwn)
{
    const Classes classes = test::doorClasses();
    // Twelve wall pages and no sprites; tile(p) is the wall tile built from page p.
    const PagePictures pages = buildPagePictures(test::patternPageFile(12, {}), test::distinctPalette(), false);
    const auto tile = [&](int page) { return pages.wallTiles[static_cast<std::size_t>(page)]; };

    // The last header number sets where wall images start, here 2. With paired pages, code c's
    // light side takes page 2 + 2 * (c - 1) and its dark side the next page. So code 1 takes pages
    // 2 and 3, code 5 takes page 10, and code 6 would need page 12, which a 12-page file lacks.
    const Definitions paired({"QT2  0    0   0   2", defLine(1, ' ', "Wall"), defLine(2, ' ', "Own", 0, 300),
                              defLine(3, ' ', "Door"), defLine(4, ' ', "Hidden passage")});
    const CodeContext pairedContext(paired, classes);
    CodePictures pairedPictures(test::numberedSymbols(), pairedContext);
    pairedPictures.drawWallTiles(pages, pairedContext);
    const RgbImage& sheet = pairedPictures.sheet();
    EXPECT_TRUE(cellEquals(sheet, 1, tile(2))) << "wall images start 2";
    EXPECT_TRUE(cellEquals(sheet, 1041, tile(3)));
    EXPECT_TRUE(cellEquals(sheet, 5, tile(10))) << "codes without a definition take tiles too";
    EXPECT_EQ(cellColour(sheet, 6), symbolColour(6)) << "code 6 would need wall page 12";
    // A code with its own symbol number keeps that symbol over any wall tile.
    EXPECT_EQ(cellColour(sheet, 2), symbolColour(300));
    EXPECT_EQ(cellColour(sheet, 3), symbolColour(3)) << "doors keep their symbol";
    // Code 4, named "Hidden passage", shows symbol 21 on both sides instead of a tile.
    EXPECT_EQ(cellColour(sheet, 4), symbolColour(21));
    EXPECT_EQ(cellColour(sheet, 1044), symbolColour(21));
    // cell(1) returns the same pixels that the sheet holds for code 1.
    EXPECT_EQ(sheet.at(cellX(1) + 4, cellY(1) + 4), pairedPictures.cell(1).at(4, 4));

    // With "single" in the header, each code takes one page, start + (c - 1). Code 3 takes page 4
    // and code 9 takes page 10, and the dark-side cells keep their numbered symbols.
    const Definitions single({"QT2  0    0   0   2 single", defLine(3, ' ', "Wall")});
    const CodeContext singleContext(single, classes);
    CodePictures singlePictures(test::numberedSymbols(), singleContext);
    singlePictures.drawWallTiles(pages, singleContext);
    EXPECT_TRUE(cellEquals(singlePictures.sheet(), 3, tile(4)));
    EXPECT_TRUE(cellEquals(singlePictures.sheet(), 9, tile(10)));
    EXPECT_EQ(cellColour(singlePictures.sheet(), 1043), symbolColour(1043)) << "no dark sides with single pages";
}

TEST(CodePages, PagesFollowImageNumbersDoubleAndSinglePagesAndTheDoorTable)
{
    const Classes classes = test::doorClasses();
    const Definitions paired({"QT2  0    0   0   4", defLine(5, ' ', "Wall", 40), defLine(90, ' ', "Door v"),
                              defLine(91, ' ', "Door h", 0, 300), defLine(92, ' ', "Door gold"),
                              defLine(93, ' ', "Door gold h"), defLine(100, ' ', "Door x"), defLine(101, ' ', "Door y"),
                              defLine(94, ' ', "Door numbered", 30), defLine(107, ' ', "Floor", 20005, 107),
                              defLine(108, ' ', "Floor", 6, 108)});
    const Definitions single({"QT2  0    0   0   4 single", defLine(5, ' ', "Wall", 12), defLine(90, ' ', "Door")});
    const CodeContext p(paired, classes);
    const CodeContext s(single, classes);
    // The page where sprites begin; every door page in the table below lies between 99 and 105,
    // just under it.
    constexpr int firstSprite = 106;
    struct Case {
        const CodeContext& context;
        int code;
        bool light;
        int page;
        int ceiling;
    };
    // Each row gives a context, a code, a side, the expected page and the expected ceiling page
    // (-1 for none). Paired walls with no image number take 4 + 2 * (code - 1), plus 1 for the
    // dark side, so code 3 reads page 8. An image number gives the light page directly, so code 5
    // reads 40 and 41, and door 94 reads 30 on its dark side too. In the single context, code 3
    // reads page 6 on both sides.
    const Case cases[] = {
        {p, 1, true, 4, -1},    {p, 1, false, 5, -1},    {p, 3, true, 8, -1},     {p, 5, true, 40, -1},
        {p, 5, false, 41, -1},  {p, 90, true, 99, -1},   {p, 91, true, 0, -1},    {p, 92, false, 105, -1},
        {p, 93, true, 104, -1}, {p, 100, true, 103, -1}, {p, 101, true, 102, -1}, {p, 94, false, 30, -1},
        {p, 107, false, 5, 2},  {p, 108, true, 6, -1},   {s, 3, true, 6, -1},     {s, 3, false, 6, -1},
        {s, 5, false, 12, -1},  {s, 90, true, 93, -1},
    };
    for (const Case& c : cases) {
        const SolidPages pages = solidPages(c.context, c.code, c.light, firstSprite);
        EXPECT_EQ(pages.page, c.page) << c.code << (c.light ? " light" : " dark");
        EXPECT_EQ(pages.ceilingPage, c.ceiling) << c.code;
    }
    EXPECT_FALSE(doorTablePage(102, firstSprite));

    const Definitions spear({"QT2  0 spear", defLine(85, ' ', "Wall")});
    // displayedCode turns 85 into 21 only when the header names spear; context p keeps 85.
    EXPECT_EQ(displayedCode(CodeContext(spear, classes), 85), 21);
    EXPECT_EQ(displayedCode(p, 85), 85);
}

TEST(CodePages, ObjectsTakeTheirImageNumberOrTheStaticDefault)
{
    const Classes classes = test::doorClasses();
    const Definitions definitions({"QT2  0", defLine(256 + 23, '_', "Lamp"), defLine(256 + 24, '_', "Vase", 10),
                                   defLine(256 + 25, '_', "Far", 500), defLine(256 + 108, '_', "Guard")});
    CodeContext context(definitions, classes);
    // Object 23 has no image number and takes the static default, sprite 2; object 24 takes its
    // image number 10.
    EXPECT_EQ(objectSprite(context, 279, 100, 200), 2);
    EXPECT_EQ(objectSprite(context, 280, 100, 200), 10);
    // Object 25's image number 500 lies past the sprites, so it falls back to a default of 4.
    EXPECT_EQ(objectSprite(context, 281, 100, 200), 4) << "a sprite number past the sprites";
    // The guard, object 108, gets no sprite at all.
    EXPECT_FALSE(objectSprite(context, 364, 100, 200));
    // A spriteShift of 1 moves object 23's default from sprite 2 to sprite 1.
    context.spriteShift = 1;
    EXPECT_EQ(objectSprite(context, 279, 100, 200), 1);
}

} // namespace wolf::maps
