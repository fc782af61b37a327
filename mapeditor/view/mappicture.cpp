/*
 * MapPainter copies code picture cells, symbol cells and page wall tiles into one flat store of 9
 * x 9 tiles. It then builds lookup tables from each plane-0 code, plane-1 value and floor or
 * ceiling byte to a tile index. drawLevel walks the map, and drawTile copies a solid tile and lays
 * the object tile over it, or copies a structure tile for the floor and ceiling layers of a
 * three-plane level. The painter holds copies of the pixels, so it must be rebuilt whenever the
 * pictures or tiles change. drawOverview samples the code picture sheet directly instead.
 */
#include "mappicture.h"

#include "sheetcells.h"

#include "mapeditor/definitions/columns.h"

#include <cstring>

namespace wolf::maps {

namespace {

// Tile index n below cellCount is code picture cell n; symbol cell n is at cellCount + n.
constexpr int firstSymbolTile = sheet::cellCount;
// Wall tile g is stored at 2 * cellCount + g.
constexpr int firstWallTile = 2 * sheet::cellCount;
// Object tile index 0 doubles as "draw nothing", since code 0 is mapped to it.
constexpr int noObject = 0; // cell 0 is never drawn as an object
// Codes below 90 get a cell or wall tile even without a solid line; codes from 90 up need one.
constexpr int firstDoorlessCode = 90;

bool showsPlaneTwo(const LevelBuffer& level, EditLayer layer)
{
    return level.planes() >= 3 && (layer == EditLayer::Floors || layer == EditLayer::Ceilings);
}

} // namespace

MapPainter::MapPainter(const CodeContext& context, const CodePictures& pictures, const PagePictures* pages)
{
    // Reserves room for the two sheets only; the wall tiles grow the vector beyond that.
    tiles_.reserve(static_cast<std::size_t>(firstWallTile) * tilePixels);
    for (int n = 0; n < sheet::cellCount; ++n) {
        addTile(pictures.sheet(), cellX(n), cellY(n));
    }
    for (int n = 0; n < sheet::cellCount; ++n) {
        addTile(pictures.symbols(), cellX(n), cellY(n));
    }
    if (pages != nullptr) {
        for (const RgbImage& wallTile : pages->wallTiles) {
            // Each wall tile is its own image, read from its top-left corner.
            addTile(wallTile, 0, 0);
        }
        wallTileCount_ = static_cast<int>(pages->wallTiles.size());
    }
    const bool pagesPresent = pages != nullptr;
    solidTiles_.resize(Definitions::codeCount);
    objectTiles_.resize(Definitions::codeCount);
    for (int code = 0; code < Definitions::codeCount; ++code) {
        solidTiles_[static_cast<std::size_t>(code)] = solidTile(context, code, pagesPresent);
        objectTiles_[static_cast<std::size_t>(code)] = code == 0 ? noObject : objectTile(context, code);
    }
    structureTiles_.resize(256);
    for (int g = 0; g < 256; ++g) {
        // Byte 0, and any byte with no wall tile, maps to tile 0.
        structureTiles_[static_cast<std::size_t>(g)] =
            static_cast<TileIndex>(g > 0 && g < wallTileCount_ ? firstWallTile + g : 0);
    }
}

MapPainter::TileIndex MapPainter::addTile(const RgbImage& from, int x, int y)
{
    for (int row = 0; row < tilePitch; ++row) {
        for (int column = 0; column < tilePitch; ++column) {
            tiles_.push_back(from.at(x + column, y + row));
        }
    }
    // The index of the tile just appended; after the first tile the size is 81, giving index 0.
    return static_cast<TileIndex>(tiles_.size() / tilePixels - 1);
}

MapPainter::TileIndex MapPainter::solidTile(const CodeContext& context, int code, bool pagesPresent) const
{
    const Definitions& definitions = context.definitions;
    const bool defined = definitions.lineOf(code, LineKind::Solid) > 0;
    if (defined) {
        const int symbol = context.solidSymbol(code);
        // A defined code with its own symbol draws the symbol cell, which wall tiles do not paint
        // over.
        if (ownSymbol(symbol) && isCell(symbol)) {
            return static_cast<TileIndex>(firstSymbolTile + symbol);
        }
    }
    if ((defined || code < firstDoorlessCode) && isCell(code)) {
        const int image = context.solidImageNumber(code) % pageNumberRange;
        // A wall tile is used only with a page file, an image number in range, and a code that is
        // neither a door nor a floor code; otherwise the code's own sheet cell.
        if (pagesPresent && image > 0 && image < wallTileCount_ && !context.isDoor(code)
            && !definitions.isFloorCode(code)) {
            return static_cast<TileIndex>(firstWallTile + image);
        }
        return static_cast<TileIndex>(code);
    }
    // Codes outside the sheet wrap by 256: code 300 draws undefinedSolid + 44.
    return static_cast<TileIndex>(cell::undefinedSolid + code % 256);
}

MapPainter::TileIndex MapPainter::objectTile(const CodeContext& context, int objectCode) const
{
    // Objects sit in the sheet at plane value + objectOffset.
    const int entry = objectCode + objectOffset;
    if (entry < Definitions::codeCount && context.hasObjectLine(entry)) {
        const int symbol = context.objectSymbol(entry);
        if (symbol != 0 && isCell(symbol)) {
            return static_cast<TileIndex>(firstSymbolTile + symbol);
        }
        if (isCell(entry)) {
            return static_cast<TileIndex>(entry);
        }
    }
    // The same wrap by 256 as undefined solid codes.
    return static_cast<TileIndex>(cell::undefinedObject + objectCode % 256);
}

void MapPainter::copyTile(TileIndex index, int x, int y, RgbImage& picture) const
{
    const Rgb* source = tile(index);
    // Tile (x, y) starts at pixel (9x, 9y); each of the 9 rows is one memcpy, and the target steps
    // by the picture's width.
    Rgb* target = &picture.pixels[static_cast<std::size_t>(y) * tilePitch * static_cast<std::size_t>(picture.width)
                                  + static_cast<std::size_t>(x) * tilePitch];
    for (int row = 0; row < tilePitch; ++row) {
        std::memcpy(target, source, tilePitch * sizeof(Rgb));
        source += tilePitch;
        target += picture.width;
    }
    // Overwrites the tile's top-left pixel after the copy.
    picture.pixels[static_cast<std::size_t>(y) * tilePitch * static_cast<std::size_t>(picture.width)
                   + static_cast<std::size_t>(x) * tilePitch] = black;
}

// The effect of drawing through a mask (AND the mask, OR the picture): black
// pixels of the picture leave the tile beneath.
void MapPainter::drawTileOver(TileIndex index, int x, int y, RgbImage& picture) const
{
    const Rgb* source = tile(index);
    Rgb* target = &picture.pixels[static_cast<std::size_t>(y) * tilePitch * static_cast<std::size_t>(picture.width)
                                  + static_cast<std::size_t>(x) * tilePitch];
    for (int row = 0; row < tilePitch; ++row) {
        for (int column = 0; column < tilePitch; ++column) {
            const Rgb pixel = source[column];
            // Pure black is treated as transparent, so a black pixel in an object's picture cannot
            // be drawn.
            if (pixel.r != 0 || pixel.g != 0 || pixel.b != 0) {
                target[column] = pixel;
            }
        }
        source += tilePitch;
        target += picture.width;
    }
}

void MapPainter::drawTile(const LevelBuffer& level, EditLayer layer, int x, int y, RgbImage& picture) const
{
    if (showsPlaneTwo(level, layer)) {
        const std::uint16_t value = level.cell(2, x, y);
        // Floors take the low byte and ceilings the high byte: 0x0305 gives floor 5 and ceiling 3.
        const int g = layer == EditLayer::Floors ? value & 0xFF : value >> 8;
        copyTile(structureTiles_[static_cast<std::size_t>(g)], x, y, picture);
        return;
    }
    // Plane values index the tables directly, so they must be below Definitions::codeCount, the
    // size of both tables.
    copyTile(solidTiles_[level.cell(0, x, y)], x, y, picture);
    const TileIndex object = objectTiles_[level.cell(1, x, y)];
    if (object != noObject) {
        drawTileOver(object, x, y, picture);
    }
}

void MapPainter::drawLevel(const LevelBuffer& level, EditLayer layer, RgbImage& picture) const
{
    // A picture of the right size is reused without reallocating.
    if (picture.width != level.width() * tilePitch || picture.height != level.height() * tilePitch) {
        picture = RgbImage(level.width() * tilePitch, level.height() * tilePitch);
    }
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            drawTile(level, layer, x, y, picture);
        }
    }
}

RgbImage MapPainter::drawLevel(const LevelBuffer& level, EditLayer layer) const
{
    RgbImage picture;
    drawLevel(level, layer, picture);
    return picture;
}

void MapPainter::drawCellOnTile(int n, int x, int y, RgbImage& picture) const
{
    // n outside the sheet draws nothing.
    if (isCell(n)) {
        drawTileOver(static_cast<TileIndex>(n), x, y, picture);
    }
}

RgbImage drawOverview(const LevelBuffer& level, const CodePictures& pictures)
{
    const RgbImage& sheetPicture = pictures.sheet();
    RgbImage overview(level.width() * 3, level.height() * 3);
    const auto put = [&](int n, int x, int y) {
        for (int k = 0; k < 3; ++k) {
            for (int j = 0; j < 3; ++j) {
                // Takes pixel 2, 5 and 8 of each cell row and column, one from each 3 x 3 block of
                // the cell.
                const Rgb pixel = sheetPicture.at(cellX(n) + j * 3 + 2, cellY(n) + k * 3 + 2);
                // A black sample leaves the pixel beneath, so an object's black parts show the
                // code under it.
                if (!(pixel == black)) {
                    overview.set(x * 3 + j, y * 3 + k, pixel);
                }
            }
        }
    };
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const int c = level.cell(0, x, y);
            const int d = level.cell(1, x, y);
            // Codes 0 and 106..145 are not drawn.
            if ((c >= 1 && c <= 105) || (c > 145 && isCell(c))) {
                put(c, x, y);
            }
            if (d != 0 && isCell(d + objectOffset)) {
                put(d + objectOffset, x, y);
            }
        }
    }
    return overview;
}

} // namespace wolf::maps
