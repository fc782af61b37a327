/*
 * Checks MapPainter and drawOverview, which turn a LevelBuffer into an RGB map made of square
 * tiles tilePitch pixels wide. Each tile's base is a wall tile, a symbol cell or an undefined-code
 * cell, and an object's non-black pixels are laid over the base. The helpers tileAt, cellOf and
 * composed build the expected tiles from the same sources, so whole tiles are compared. One test
 * uses a hand-made seven-cell row; the other uses the first level of the shareware game files when
 * they are present.
 */
#include "viewdefinitions.h"
#include "viewfixture.h"

#include "mapeditor/definitions/definitionsfile.h"
#include "mapeditor/mapfile/mapfile.h"
#include "mapeditor/view/mappicture.h"
#include "mapeditor/view/symbolsheet.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/random.h"

#include "support/gamedata.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

using test::defLine;

// A 9 x 9 block of the map picture.
RgbImage tileAt(const RgbImage& picture, int x, int y)
{
    // Tile (x, y) starts at pixel (x * tilePitch, y * tilePitch) of the map picture.
    RgbImage block(tilePitch, tilePitch);
    copyBlock(picture, x * tilePitch, y * tilePitch, tilePitch, tilePitch, block, 0, 0);
    return block;
}

RgbImage cellOf(const RgbImage& sheetPicture, int n)
{
    RgbImage block(tilePitch, tilePitch);
    // Copies only the top-left tilePitch square of cell n.
    copyBlock(sheetPicture, cellX(n), cellY(n), tilePitch, tilePitch, block, 0, 0);
    return block;
}

// What a tile must show, composed from its pictures by the drawing rules: the
// base with its top-left pixel black, then the object's non-black pixels.
RgbImage composed(RgbImage base, const RgbImage* object = nullptr)
{
    // Every expected tile has a black top-left pixel. It is set before the object, so a non-black
    // object pixel there still shows.
    base.set(0, 0, black);
    if (object != nullptr) {
        for (std::size_t i = 0; i < base.pixels.size(); ++i) {
            // Black object pixels count as transparent; only the others replace the base.
            if (!(object->pixels[i] == black)) {
                base.pixels[i] = object->pixels[i];
            }
        }
    }
    return base;
}

} // namespace

TEST(MapPicture, TilesFollowSymbolsImageNumbersAndUndefinedCells)
{
    RgbImage symbols = test::numberedSymbols();
    // Cell 300 is the symbol of the "Shadow" object 286, so that object is all black.
    fillRect(symbols, cellX(300), cellY(300), 9, 9, black); // an all-black object symbol
    // The wall start is 0. Code 1's image number 5 selects wall page 5, and code 2 has its own
    // symbol 400.
    const Definitions definitions({"QT2  0    0   0   0", defLine(1, ' ', "Wall", 5), defLine(2, ' ', "Own", 0, 400),
                                   defLine(107, ' ', "Floor", 0, 107), defLine(256 + 30, '_', "Shadow", 0, 300),
                                   defLine(256 + 31, '_', "Lamp")});
    const Classes classes = test::doorClasses();
    const CodeContext context(definitions, classes);
    const PagePictures pages = buildPagePictures(test::patternPageFile(8, {}), test::distinctPalette(), false);
    CodePictures pictures(symbols, context);
    pictures.drawWallTiles(pages, context);
    const MapPainter painter(context, pictures, &pages);

    LevelBuffer level;
    level.setSize(7, 1);
    // The wall row holds codes 1, 2, undefined 300, undefined 50, floor 107 twice and 0. On the
    // floors sit the all-black object 30 and the lamp 31, and undefined object 500 sits on code 0.
    // The third plane is 0x0300 only at x = 1.
    const std::uint16_t walls[] = {1, 2, 300, 50, 107, 107, 0};
    const std::uint16_t objects[] = {0, 0, 0, 0, 30, 31, 500};
    for (int x = 0; x < 7; ++x) {
        level.setCell(0, x, 0, walls[x]);
        level.setCell(1, x, 0, objects[x]);
        level.setCell(2, x, 0, static_cast<std::uint16_t>(x == 1 ? 0x0300 : 0));
    }
    const RgbImage picture = painter.drawLevel(level, EditLayer::Walls);
    // Seven tiles of 9 pixels give 63.
    ASSERT_EQ(picture.width, 63);
    ASSERT_EQ(picture.height, 9);
    const RgbImage& sheet = pictures.sheet();
    EXPECT_EQ(tileAt(picture, 0, 0), composed(pages.wallTiles[5])) << "image number 5";
    EXPECT_EQ(tileAt(picture, 1, 0), composed(cellOf(symbols, 400)));
    // The undefined wall code 300 draws the cell 44 past cell::undefinedSolid.
    EXPECT_EQ(tileAt(picture, 2, 0), composed(cellOf(sheet, cell::undefinedSolid + 44)));
    EXPECT_EQ(tileAt(picture, 3, 0), composed(cellOf(sheet, 50))) << "undefined codes below 90 keep their cell";
    EXPECT_EQ(tileAt(picture, 4, 0), composed(cellOf(sheet, 107))) << "an all-black object leaves the floor";
    const RgbImage lamp = cellOf(sheet, 256 + 31);
    EXPECT_EQ(tileAt(picture, 5, 0), composed(cellOf(sheet, 107), &lamp));
    const RgbImage undefinedObject = cellOf(sheet, cell::undefinedObject + 500 % 256);
    // Object 500 has no definition, so the cell undefinedObject + 244 is laid over cell 0.
    EXPECT_EQ(tileAt(picture, 6, 0), composed(cellOf(sheet, 0), &undefinedObject));

    // The floor and ceiling view shows the third plane: 0 is cell 0.
    const RgbImage ceilings = painter.drawLevel(level, EditLayer::Ceilings);
    EXPECT_EQ(tileAt(ceilings, 0, 0), composed(cellOf(sheet, 0)));
    // The third-plane value 0x0300 at x = 1 draws wall tile 3.
    EXPECT_EQ(tileAt(ceilings, 1, 0), composed(pages.wallTiles[3]));

    // The Overview leaves floor codes black and takes every third pixel of
    // the other cells.
    level.setCell(1, 4, 0, 0);
    const RgbImage overview = drawOverview(level, pictures);
    // Each tile becomes a 3 x 3 block, so 63 pixels shrink to 21.
    ASSERT_EQ(overview.width, 21);
    // Pixel (13, 1) lies in the block of the bare floor at x = 4.
    EXPECT_EQ(overview.at(3 * 4 + 1, 1), black);
    // Block pixel k samples cell pixel 3k + 2: (2, 2) in the block of code 300 reads (8, 8) of
    // cell 300, and (1, 1) in code 1's block reads (5, 5).
    EXPECT_EQ(overview.at(3 * 2 + 2, 2), sheet.at(cellX(300) + 8, cellY(300) + 8));
    EXPECT_EQ(overview.at(1, 1), sheet.at(cellX(1) + 5, cellY(1) + 5));
}

TEST(MapPicture, SharewareLevelOneMatchesTilesComposedByTheRules)
{
    const auto maps = test::realGameFile("GAMEMAPS.WL1");
    const auto vswap = test::realGameFile("VSWAP.WL1");
    // Skips when either shareware file cannot be found.
    if (!maps || !vswap) {
        GTEST_SKIP() << "the shareware game files are not present";
    }
    SeededRandom random(1);
    OpenHooks hooks{random, {}, {}};
    OpenResult opened = MapFile::open(*maps, hooks);
    ASSERT_TRUE(opened.file) << opened.fatalMessage;
    LevelBuffer level;
    // Loads the first level in the store into the buffer.
    opened.file->store().load(opened.file->store().filePositionOf(0), level, {});

    const auto data = test::sourceDataFolder();
    const Definitions definitions(readDefinitionsFile(data / "BRAKMIR" / "wolfensteinSW.txt").lines);
    const Classes classes = readClassesFile(data / "BRAKMIR" / "normal.inf");
    const CodeContext context(definitions, classes);
    const RgbImage symbols = readSymbolSheet(data / "fig.bmp");
    const page::PageFile pageFile = page::readPageFile(readFile(*vswap), *vswap);
    const PagePictures pages =
        buildPagePictures(pageFile, readPaletteFile(data / "palettes" / "wolfenstein.pal"), false);
    CodePictures pictures(symbols, context);
    pictures.drawWallTiles(pages, context);

    // Find a wall, a door, a bare floor code, an object on a floor and an
    // object in a wall; plant an undefined code.
    struct Found {
        // An x of -1 marks a kind of cell not found yet.
        int x = -1, y = -1;
    } wall, door, floor, objectOnFloor, objectInWall, undefined;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const int c = level.cell(0, x, y);
            const int o = level.cell(1, x, y);
            // Each cell goes to the first kind it matches, and only the first cell of each kind,
            // in row order, is kept. Because bare code 1 is taken as a wall first, the undefined
            // slot gets a bare code from 2 to 63.
            Found* slot = c == 1 && o == 0                             ? &wall
                          : (c == 90 || c == 91) && o == 0             ? &door
                          : c >= 106 && c <= 143 && o == 0             ? &floor
                          : c >= 106 && c <= 143 && o >= 23 && o <= 70 ? &objectOnFloor
                          : c >= 1 && c < 64 && o == 0                 ? &undefined
                                                                       : nullptr;
            if (slot != nullptr && slot->x < 0) {
                *slot = {x, y};
            }
        }
    }
    ASSERT_TRUE(wall.x >= 0 && door.x >= 0 && floor.x >= 0 && objectOnFloor.x >= 0 && undefined.x >= 0);
    // That cell becomes code 300, which draws as the same undefined cell as in the first test.
    level.setCell(0, undefined.x, undefined.y, 300);
    objectInWall = wall;
    // Another tile of the same wall code gets an object inside the wall.
    for (int x = 0; x < level.width() && objectInWall.x == wall.x; ++x) {
        if (level.cell(0, x, wall.y) == 1 && x != wall.x) {
            objectInWall = {x, wall.y};
        }
    }
    ASSERT_NE(objectInWall.x, wall.x);
    // Lamp object 23 goes into the second wall cell.
    level.setCell(1, objectInWall.x, objectInWall.y, 23);

    const MapPainter painter(context, pictures, &pages);
    const RgbImage picture = painter.drawLevel(level, EditLayer::Walls);
    // Code 1's light side is the page at the wall start, so its tile is the wall tile of that
    // page.
    const int light = definitions.wallImagesStart();
    const int objectCode = level.cell(1, objectOnFloor.x, objectOnFloor.y);
    const RgbImage object = cellOf(symbols, 256 + objectCode);
    const RgbImage lamp = cellOf(symbols, 256 + 23);
    const int floorCode = level.cell(0, floor.x, floor.y);
    const int doorCode = level.cell(0, door.x, door.y);
    EXPECT_EQ(tileAt(picture, wall.x, wall.y), composed(pages.wallTiles[static_cast<std::size_t>(light)]));
    EXPECT_EQ(tileAt(picture, door.x, door.y), composed(cellOf(symbols, doorCode)));
    EXPECT_EQ(tileAt(picture, floor.x, floor.y), composed(cellOf(symbols, floorCode)));
    EXPECT_EQ(tileAt(picture, objectOnFloor.x, objectOnFloor.y),
              composed(cellOf(symbols, level.cell(0, objectOnFloor.x, objectOnFloor.y)), &object));
    // An object inside a wall lays its symbol over the wall tile, as an object on a floor lays it
    // over the floor.
    EXPECT_EQ(tileAt(picture, objectInWall.x, objectInWall.y),
              composed(pages.wallTiles[static_cast<std::size_t>(light)], &lamp));
    EXPECT_EQ(tileAt(picture, undefined.x, undefined.y), composed(cellOf(symbols, cell::undefinedSolid + 44)));
}

} // namespace wolf::maps
