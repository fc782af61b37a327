/*
 * Checks the map editor's views against the real shareware page file and the supplied definitions,
 * classes, palette and symbol sheet. Each test that needs the game files opens them through
 * openShareware and skips when they are absent. The first test fills the code picture sheet from
 * the page pictures and compares cells with page bytes and symbol cells. It then drives
 * CodePreview through a door, an unpaged code and a sprite object. The last two tests read the
 * symbol sheet alone, first the supplied one and then files that are too small or missing.
 */
#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "mapeditor/view/codepictures.h"
#include "mapeditor/view/codepreview.h"
#include "mapeditor/view/pagethumbnails.h"
#include "mapeditor/view/sheetcells.h"
#include "mapeditor/view/symbolsheet.h"

#include "common/bmpfile.h"
#include "common/error.h"
#include "common/files.h"
#include "common/palettefile.h"
#include "pageeditor/pagefile/spritecodec.h"

#include "support/gamedata.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <optional>

namespace wolf::maps {

namespace {

// The shareware page file with the supplied definitions, classes, palette and
// symbol sheet, as the map editor opens them.
struct SharewareView {
    page::PageFile pages;
    Palette palette;
    Definitions definitions;
    Classes classes;
    RgbImage symbols;
};

// Returns nullopt only when VSWAP.WL1 is not found, so callers skip rather than fail; the other
// four files come from the source data folder and are read unconditionally.
std::optional<SharewareView> openShareware()
{
    const auto vswap = test::realGameFile("VSWAP.WL1");
    if (!vswap) {
        return std::nullopt;
    }
    const auto data = test::sourceDataFolder();
    return SharewareView{page::readPageFile(readFile(*vswap), *vswap),
                         readPaletteFile(data / "palettes" / "wolfenstein.pal"),
                         Definitions(readDefinitionsFile(data / "BRAKMIR" / "wolfensteinSW.txt").lines),
                         readClassesFile(data / "BRAKMIR" / "normal.inf"), readSymbolSheet(data / "fig.bmp")};
}

// A page's stored byte at column x, row y, read straight from the file.
std::uint8_t storedPixel(const page::PageFile& pages, int page, int x, int y)
{
    // Page bytes are stored column by column, 64 to a column, so x selects the column and y the
    // byte inside it; for example x 17, y 40 reads offset + 1128.
    return pages.data[static_cast<std::size_t>(pages.offset(page) + x * 64 + y)];
}

// Compares cell m of a with cell n of b pixel by pixel over one cellSide square and stops at the
// first difference.
bool sameCell(const RgbImage& a, int m, const RgbImage& b, int n)
{
    for (int y = 0; y < sheet::cellSide; ++y) {
        for (int x = 0; x < sheet::cellSide; ++x) {
            if (!(a.at(cellX(m) + x, cellY(m) + y) == b.at(cellX(n) + x, cellY(n) + y))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST(SharewareCodePictures, WallDoorFloorObjectAndUndefinedCodes)
{
    const auto view = openShareware();
    if (!view) {
        GTEST_SKIP() << "the shareware game files are not present";
    }
    const page::PageFile& pages = view->pages;
    ASSERT_EQ(pages.firstSprite, 106);
    const CodeContext context(view->definitions, view->classes);
    CodePictures pictures(view->symbols, context);
    const PagePictures pagePictures = buildPagePictures(pages, view->palette, false);
    pictures.drawWallTiles(pagePictures, context);
    const RgbImage& sheet = pictures.sheet();

    // Wall code 1: the lightened samples of pages 0 (light) and 1 (dark).
    const int samples[18] = {2, 5, 9, 12, 16, 19, 23, 26, 30, 33, 37, 40, 44, 47, 51, 54, 58, 61};
    // Lightens a channel by a seventh of its distance to 256, for example 200 becomes 200 + 56 / 7
    // = 208.
    const auto up = [](std::uint8_t v) { return static_cast<std::uint8_t>(v + (256 - v) / 7); };
    for (const int side : {0, 1}) {
        for (int r = 0; r < 9; ++r) {
            for (int c = 0; c < 9; ++c) {
                // Column c of the cell samples page column samples[2c+1], so c runs over 5, 12, 19
                // … 61, and likewise for rows.
                const Rgb colour = view->palette[storedPixel(pages, side, samples[2 * c + 1], samples[2 * r + 1])];
                // Side 1 (the dark page) is expected 1040 cells after side 0's cell 1.
                ASSERT_EQ(sheet.at(cellX(1 + 1040 * side) + c, cellY(1 + 1040 * side) + r),
                          (Rgb{up(colour.r), up(colour.g), up(colour.b)}))
                    << side << " " << c << "," << r;
            }
        }
    }
    // Doors, floor codes and the shareware's objects keep the sheet's symbols;
    // an undefined object shows nothing; undefined codes have cells of their own.
    EXPECT_TRUE(sameCell(sheet, 90, view->symbols, 90));
    EXPECT_TRUE(sameCell(sheet, 107, view->symbols, 107));
    EXPECT_TRUE(sameCell(sheet, 256 + 23, view->symbols, 256 + 23));
    // Object code 80 has no shareware definition, so its cell must equal the blank symbol.
    EXPECT_TRUE(sameCell(sheet, 256 + 80, view->symbols, cell::blank));
    EXPECT_TRUE(sameCell(sheet, cell::undefinedSolid + 44, view->symbols, cell::undefinedSolid + 44));

    // Previews: the door's page counted back from the sprites, object 23's
    // sprite 2; code 300 has no page and leaves the picture as it was.
    CodePreview preview(&pages, view->palette);
    // Code 90 previews page 99, seven before the first sprite at 106.
    preview.showCodePicture(context, 90, PreviewMode::Preview, true, false);
    for (const int x : {0, 17, 63}) {
        for (const int y : {0, 40, 63}) {
            EXPECT_EQ(preview.buffer().at(x, y), storedPixel(pages, 106 - 7, x, y));
        }
    }
    // Code 300 has no page, so the buffer must still hold page 99 from the call before.
    preview.showCodePicture(context, 300, PreviewMode::Preview, true, false);
    EXPECT_EQ(preview.buffer().at(17, 40), storedPixel(pages, 99, 17, 40));
    preview.showCodePicture(context, 256 + 23, PreviewMode::Preview, true, true);
    // Object 23 is expected to show sprite 2, page 108, decoded at 64 pixels.
    const auto sprite = page::decodeSprite(pages.chunk(106 + 2), 64, {}, pages.path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(preview.buffer(), sprite->picture);
}

TEST(SymbolSheet, ReadsTheSuppliedSheetAndItsCeilingColours)
{
    const RgbImage symbols = readSymbolSheet(test::sourceDataFolder() / "fig.bmp");
    ASSERT_EQ(symbols.width, 160);
    ASSERT_EQ(symbols.height, 1140);
    const Palette palette = readPaletteFile(test::sourceDataFolder() / "palettes" / "wolfenstein.pal");
    EXPECT_EQ(palette[ceilingColour(symbols, 0, false, palette)], palette[29]);
    EXPECT_EQ(palette[ceilingColour(symbols, 9, false, palette)], palette[191]);
    // A cell number beyond the sheet falls back to index 29 in these expectations.
    EXPECT_EQ(ceilingColour(symbols, 200, false, palette), 29);
    Palette noMatch;
    noMatch.set(5, Rgb{1, 2, 3});
    // A palette without the sampled colour also gives index 29.
    EXPECT_EQ(ceilingColour(symbols, 9, false, noMatch), 29);
}

TEST(SymbolSheet, MissingOrSmallSheetsAreNamedInTheError)
{
    test::TempFolder folder;
    const auto small = folder.path() / "fig.bmp";
    Palette palette;
    // A 16 by 16 bitmap is smaller than the sheet needs.
    writeFileAtomic(small, bmpFile(IndexedImage(16, 16), palette));
    for (const auto& path : {small, folder.path() / "missing.bmp"}) {
        try {
            (void)readSymbolSheet(path);
            // Reached only if reading did not throw.
            ADD_FAILURE() << path;
        } catch (const FileError& error) {
            // Both the small file and the missing file must report their own path.
            EXPECT_EQ(error.path(), path);
        }
    }
}

} // namespace wolf::maps
