/*
 * Builds the sheet of symbol cells, one per plane-0 code and object entry, by copying cells of the
 * symbol image into it. The constructor first blanks fixed ranges, then fills cells either from
 * the definitions' new-symbol rule or from the built-in runs, and finally applies the symbols the
 * definitions name. drawWallTiles can later lay wall page tiles over plane-0 cells. Both steps
 * recompute sheetMask_ once the sheet is final, and cell copies one cell out.
 */
#include "codepictures.h"

#include "sheetcells.h"

#include <array>

namespace wolf::maps {

namespace {

constexpr int lastEntry = 895;
constexpr int firstObjectEntry = 256;

bool usableSymbol(int symbol)
{
    return symbol > 0 && isCell(symbol);
}

} // namespace

CodePictures::CodePictures(RgbImage symbols, const CodeContext& context)
    : symbols_(std::move(symbols))
    , sheet_(symbols_)
    , symbolMask_(maskOf(symbols_))
{
    // These ranges are blanked before any other step, so later steps can still fill cells inside
    // them.
    blankCells(144, 274);
    blankCells(516, 895);
    blankCells(327, 345);
    blankCells(356, 361);
    if (context.definitions.newSymbols()) {
        for (int n = 1; n <= lastEntry; ++n) {
            if (!context.definitions.isFloorCode(n)) {
                // A code counts as defined when it has a plane-0 line or an object line.
                const bool defined = context.definitions.lineOf(n, LineKind::Solid) > 0 || context.hasObjectLine(n);
                // Floor codes keep the sheet's own picture; every other entry shows the generic
                // cell when defined and the blank cell otherwise.
                copyCell(symbols_, defined ? cell::generic : cell::blank, sheet_, n);
            }
        }
    } else {
        applyBuiltInSymbols(context);
    }
    applyDefinedSymbols(context);
    // The mask is taken only after every cell change, so it matches the finished sheet.
    sheetMask_ = maskOf(sheet_);
}

void CodePictures::blankCells(int first, int last)
{
    for (int n = first; n <= last; ++n) {
        copyCell(symbols_, cell::blank, sheet_, n);
    }
}

// Older definitions lean on the sheet's own pictures of the standard codes.
void CodePictures::applyBuiltInSymbols(const CodeContext& context)
{
    const bool spear = context.definitions.spear();
    // Copies symbols firstSymbol..lastSymbol into consecutive cells; copyRun(146, 159, 50) fills
    // cells 50..63.
    const auto copyRun = [this](int firstSymbol, int lastSymbol, int firstCell) {
        for (int s = firstSymbol; s <= lastSymbol; ++s) {
            copyCell(symbols_, s, sheet_, firstCell + s - firstSymbol);
        }
    };
    if (spear) {
        copyRun(146, 159, 50);
        copyRun(50, 53, 64);
        copyRun(160, 202, 288);
        copyCell(symbols_, 145, sheet_, 60);
        // Symbol 145 fills both cell 60 and cell 1100.
        copyCell(symbols_, 145, sheet_, 1100);
    }
    if (!context.savedGame) {
        static constexpr std::array wolfensteinHidden{106, 107, 125, 142, 143, 161};
        static constexpr std::array spearHidden{124, 160, 178, 179, 196, 197, 214, 215, 224, 225, 226, 227};
        const auto blankObjects = [this](const auto& codes) {
            for (const int code : codes) {
                // Object codes are entries offset by 256, so code 106 blanks cell 362.
                blankCells(code + firstObjectEntry, code + firstObjectEntry);
            }
        };
        if (spear) {
            blankObjects(spearHidden);
        } else {
            blankObjects(wolfensteinHidden);
        }
        // Map files stop here; the steps below apply to saved games only.
        return;
    }
    // In saved games, symbols 640..799 land in the cells of the same numbers before the ranges
    // below are blanked.
    copyRun(640, 799, 640);
    blankCells(346, 527);
    if (spear) {
        blankCells(768, 787);
    } else {
        blankCells(757, 762);
        blankCells(790, 794);
    }
}

// Symbols named by the definitions; an object symbol is drawn over the
// plane-0 picture of the same entry, its black pixels leaving that visible.
void CodePictures::applyDefinedSymbols(const CodeContext& context)
{
    for (int n = 1; n <= lastEntry; ++n) {
        const int solid = context.solidSymbol(n);
        // Only a positive symbol that names a cell of the sheet is drawn; 0 leaves the cell as it
        // is.
        if (usableSymbol(solid)) {
            copyCell(symbols_, solid, sheet_, n);
            if (n < cell::firstFloorSymbol) {
                // Codes below the first floor symbol also get the picture in their dark-side cell,
                // darkSides further on.
                copyCell(symbols_, solid, sheet_, n + cell::darkSides);
            }
        }
        const int object = context.objectSymbol(n);
        if (usableSymbol(object)) {
            if (solid == 0) {
                // An object with no plane-0 symbol is drawn over the background cell instead of
                // the cell's earlier picture.
                copyCell(symbols_, cell::background, sheet_, n);
            }
            drawCellOver(symbols_, object, sheet_, n);
        }
        // This runs last, so an entry above 256 with no object line ends up blank even when a
        // symbol was drawn for it.
        if (n > firstObjectEntry && !context.hasObjectLine(n)) {
            copyCell(symbols_, cell::blank, sheet_, n);
        }
    }
}

void CodePictures::drawWallTiles(const PagePictures& pages, const CodeContext& context)
{
    const Definitions& definitions = context.definitions;
    const auto drawTile = [&](int page, int n) {
        // A page with no wall tile leaves the cell as it is; a tile fills the cell from its
        // top-left corner.
        if (pages.hasWallTile(page)) {
            copyBlock(pages.wallTiles[static_cast<std::size_t>(page)], 0, 0, sheet::cellSide, sheet::cellSide, sheet_,
                      cellX(n), cellY(n));
        }
    };
    const auto takesTile = [&](int n) {
        // Only codes that are not floors, not doors and have no symbol of their own get a tile.
        return !definitions.isFloorCode(n) && !context.isDoor(n) && !ownSymbol(context.solidSymbol(n));
    };
    // Tiles stay within the plane-0 cells and their dark sides, whatever the
    // number of wall pages.
    const int start = definitions.wallImagesStart();
    if (definitions.singleWallImages()) {
        for (int n = 0; n < pages.firstSprite && n < firstObjectEntry; ++n) {
            if (takesTile(n)) {
                // With one page per code, wall images starting at 10 put page 12 into cell 3.
                drawTile(start + n - 1, n);
            }
        }
    } else {
        for (int n = 1; n <= pages.firstSprite / 2 && n < firstObjectEntry; ++n) {
            if (takesTile(n)) {
                // With two pages per code and a start of 0, code 3 takes page 4 into cell 3 and
                // page 5 into its dark-side cell.
                drawTile(start + 2 * n - 2, n);
                if (n + cell::darkSides <= cell::lastDarkSide) {
                    drawTile(start + 2 * n - 1, n + cell::darkSides);
                }
            }
        }
    }
    for (int n = 0; n < pages.firstSprite && n < firstObjectEntry; ++n) {
        if (context.isSecondSpecial(n)) {
            // The second special symbol replaces any tile drawn into these cells above.
            copyCell(symbols_, cell::secondSpecialSymbol, sheet_, n);
            if (n + cell::darkSides <= cell::lastDarkSide) {
                copyCell(symbols_, cell::secondSpecialSymbol, sheet_, n + cell::darkSides);
            }
        }
    }
    if (!definitions.singleWallImages()) {
        // With two pages per code, the first floor symbol's cell is restored from the symbol
        // image.
        copyCell(symbols_, cell::firstFloorSymbol, sheet_, cell::firstFloorSymbol);
    }
    // The mask is recomputed because tiles and symbols changed the sheet.
    sheetMask_ = maskOf(sheet_);
}

RgbImage CodePictures::cell(int n) const
{
    RgbImage picture(sheet::cellSide, sheet::cellSide);
    // Returns a separate cell-sized image, so changing it leaves the sheet untouched.
    copyBlock(sheet_, cellX(n), cellY(n), sheet::cellSide, sheet::cellSide, picture, 0, 0);
    return picture;
}

} // namespace wolf::maps
