/*
 * Keeps its own copy of the top-left 160 x 560 pixels of the code picture sheet and paints over
 * it: the sheet's marker cell on chosen entries, and coloured squares in the cells of codes that a
 * level uses. restore copies the sheet back, which wipes both kinds of paint. overlayWithMarks
 * works apart from the list: it stamps the marker's non-black pixels over the marked tiles of a
 * map picture.
 */
#include "entrylist.h"

#include "mapeditor/definitions/columns.h"
#include "mapeditor/view/mappicture.h"
#include "mapeditor/view/sheetcells.h"

namespace wolf::maps {

namespace {

constexpr int definedSquare = 9;
constexpr int undefinedSquare = 6;
// Objects 1..15 on an empty floor are not counted as used.
constexpr int firstCountedObjectOnEmpty = 272;

// Solid codes and objects swap nearWhite and lightRed as own and partner colours, and ceilings and
// floors swap lightBlue and lightGreen. paleRed and paleCyan are the mixed colours.
constexpr Rgb nearWhite{253, 254, 255};
constexpr Rgb lightRed{255, 130, 129};
constexpr Rgb paleRed{255, 194, 193};
constexpr Rgb lightBlue{131, 130, 255};
constexpr Rgb lightGreen{130, 255, 129};
constexpr Rgb paleCyan{209, 254, 255};

} // namespace

EntryList::EntryList(const RgbImage& codeSheet)
{
    restore(codeSheet);
}

void EntryList::restore(const RgbImage& codeSheet)
{
    // A new image each time, so every earlier marker and square disappears.
    picture_ = RgbImage(width, height);
    copyBlock(codeSheet, 0, 0, width, height, picture_, 0, 0);
}

void EntryList::paintMarker(int entry, const RgbImage& codeSheet)
{
    if (hasEntryCell(entry)) {
        drawCellOver(codeSheet, cell::marker, picture_, entry);
    }
}

void EntryList::paintSquare(int entry, bool defined, const SquareColours& colours)
{
    if (!hasEntryCell(entry)) {
        return;
    }
    // Only the cell's top-left pixel is read. Every square starts there, so it shows the last
    // square painted in this cell, if there is one. If that square is in the partner colour or the
    // mixed colour, the new square is painted in the mixed colour.
    const Rgb shown = picture_.at(cellX(entry), cellY(entry));
    const Rgb colour = shown == colours.partner || shown == colours.mixed ? colours.mixed : colours.own;
    const int side = defined ? definedSquare : undefinedSquare;
    fillRect(picture_, cellX(entry), cellY(entry), side, side, colour);
}

void EntryList::markUsed(const LevelBuffer& level, const Definitions& definitions, int bits, bool savedGame)
{
    const bool solids = (bits & usedentries::solidsAndObjects) != 0;
    // Floors and ceilings are marked only when the level has a third plane.
    const bool structures = (bits & usedentries::floorsAndCeilings) != 0 && level.planes() >= 3;
    const auto objectDefined = [&](int entry) { return definitions.lineOf(entry, LineKind::Object, savedGame) > 0; };
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            if (solids) {
                const int code = level.cell(0, x, y);
                // A level with no second plane reads as object 0. That gives entry ==
                // objectOffset, which the test below skips.
                const int entry = (level.planes() >= 2 ? level.cell(1, x, y) : 0) + objectOffset;
                paintSquare(code, definitions.lineOf(code, LineKind::Solid) > 0, {nearWhite, lightRed, paleRed});
                // On code 0, an object counts only from entry 272. On any other code, every
                // nonzero object counts.
                if (entry != objectOffset && (code != 0 || entry >= firstCountedObjectOnEmpty)) {
                    paintSquare(entry, objectDefined(entry), {lightRed, nearWhite, paleRed});
                }
            }
            if (structures) {
                const int value = level.cell(2, x, y);
                // Plane 2 holds the ceiling in its high byte and the floor in its low byte. For
                // example, 0x0305 paints the squares of firstStructureEntry + 3 and
                // firstStructureEntry + 5.
                const int ceiling = firstStructureEntry + (value >> 8);
                const int floor = firstStructureEntry + (value & 0xFF);
                paintSquare(ceiling, objectDefined(ceiling), {lightBlue, lightGreen, paleCyan});
                paintSquare(floor, objectDefined(floor), {lightGreen, lightBlue, paleCyan});
            }
        }
    }
}

RgbImage overlayWithMarks(const RgbImage& mapPicture, const TileMarks& marks, const RgbImage& codeSheet)
{
    RgbImage overlay = mapPicture;
    // The marker cell is cut from the sheet once and reused for every tile.
    const RgbImage marker = [&] {
        RgbImage cellPicture(sheet::cellSide, sheet::cellSide);
        copyBlock(codeSheet, cellX(cell::marker), cellY(cell::marker), sheet::cellSide, sheet::cellSide, cellPicture, 0,
                  0);
        return cellPicture;
    }();
    for (int y = 0; y < marks.height; ++y) {
        for (int x = 0; x < marks.width; ++x) {
            // A tile is skipped when its square would run past the right or bottom edge. Tile x
            // fits only while (x + 1) * tilePitch <= width.
            if (!marks.marked(x, y) || (x + 1) * tilePitch > overlay.width || (y + 1) * tilePitch > overlay.height) {
                continue;
            }
            for (int b = 0; b < sheet::cellSide; ++b) {
                for (int a = 0; a < sheet::cellSide; ++a) {
                    const Rgb pixel = marker.at(a, b);
                    // Black marker pixels are treated as transparent, so the map shows through
                    // them.
                    if (pixel != black) {
                        overlay.set(x * tilePitch + a, y * tilePitch + b, pixel);
                    }
                }
            }
        }
    }
    return overlay;
}

} // namespace wolf::maps
