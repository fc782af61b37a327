#pragma once

#include "mapeditor/view/sheetcells.h"

#include "common/image.h"
#include "common/palette.h"
#include "pageeditor/pagefile/pagebuilder.h"
#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/spriteencoder.h"
#include "pageeditor/pagefile/wallcodec.h"

namespace wolf::test {

// Every index its own colour, none of them black.
inline Palette distinctPalette()
{
    Palette palette;
    for (int i = 0; i < Palette::size; ++i) {
        palette.set(i, Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 9});
    }
    return palette;
}

// A symbol sheet whose cell n is filled with a colour of its own.
inline Rgb symbolColour(int n)
{
    return Rgb{static_cast<std::uint8_t>(n % 256), static_cast<std::uint8_t>(n / 256 + 1), 200};
}

inline RgbImage numberedSymbols()
{
    RgbImage symbols(maps::sheet::width, maps::sheet::height);
    for (int n = 0; n < maps::sheet::cellCount; ++n) {
        maps::fillRect(symbols, maps::cellX(n), maps::cellY(n), maps::sheet::cellSide, maps::sheet::cellSide,
                       symbolColour(n));
    }
    return symbols;
}

// The colour most of cell n shows (its centre pixel).
inline Rgb cellColour(const RgbImage& sheet, int n)
{
    return sheet.at(maps::cellX(n) + 4, maps::cellY(n) + 4);
}

// A wall picture with a pattern that tells columns, rows and pages apart and
// avoids indices 0 and 255.
inline IndexedImage patternWall(int side, int page)
{
    IndexedImage picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            picture.set(x, y, static_cast<std::uint8_t>((x * 7 + y * 3 + page * 11) % 254 + 1));
        }
    }
    return picture;
}

// A sprite of one opaque column band in the middle, index `colour`.
inline IndexedImage bandSprite(int side, std::uint8_t colour)
{
    IndexedImage picture(side, side, 255);
    for (int y = side / 4; y < side * 3 / 4; ++y) {
        for (int x = side / 2 - 4; x < side / 2 + 4; ++x) {
            picture.set(x, y, colour);
        }
    }
    return picture;
}

// A page file of `walls` pattern walls and sprites in the colours given.
inline page::PageFile patternPageFile(int walls, const std::vector<std::uint8_t>& spriteColours, int side = 64)
{
    page::PageContents contents;
    for (int page = 0; page < walls; ++page) {
        contents.walls.push_back(page::wallColumns(patternWall(side, page)));
    }
    for (const std::uint8_t colour : spriteColours) {
        contents.sprites.push_back(page::encodeSprite(bandSprite(side, colour), page::Packing::Light));
    }
    contents.sounds.push_back(Bytes(10, 128));
    return page::readPageFile(page::buildPageFile(contents), "VSWAP.TST");
}

} // namespace wolf::test
