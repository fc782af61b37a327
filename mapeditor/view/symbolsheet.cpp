/*
 * Loads the symbol sheet from a BMP and reads per-level ceiling colours from it. readSymbolSheet
 * crops the picture to the fixed sheet size so cell positions hold, and ceilingColour looks up one
 * gap-row pixel in the palette.
 */
#include "symbolsheet.h"

#include "sheetcells.h"

#include "common/bmpreader.h"
#include "common/error.h"
#include "common/files.h"

#include <string>

namespace wolf::maps {

namespace {

constexpr int wolfensteinCeilingRow = 9;
constexpr int spearCeilingRow = 19;
constexpr int defaultCeiling = 29;

} // namespace

RgbImage readSymbolSheet(const std::filesystem::path& path)
{
    const RgbImage picture = readBmp(readFile(path), path);
    if (picture.width < sheet::width || picture.height < sheet::height) {
        throw FileError(path, "the symbol sheet is " + std::to_string(picture.width) + " x "
                                  + std::to_string(picture.height) + " pixels; it needs at least "
                                  + std::to_string(sheet::width) + " x " + std::to_string(sheet::height));
    }
    RgbImage symbols(sheet::width, sheet::height);
    // Extra width or height in the BMP is dropped; only the top-left 160 x 1140 pixels are kept.
    copyBlock(picture, 0, 0, sheet::width, sheet::height, symbols, 0, 0);
    return symbols;
}

int ceilingColour(const RgbImage& symbols, int level, bool spear, const Palette& palette)
{
    // A level outside the sheet's width, 0 to 159, has no pixel and gets index 29.
    if (level < 0 || level >= symbols.width) {
        return defaultCeiling;
    }
    const Rgb pixel = symbols.at(level, spear ? spearCeilingRow : wolfensteinCeilingRow);
    // The search runs from the highest index down, so a colour that appears twice resolves to the
    // higher index.
    for (int index = Palette::size - 1; index >= 0; --index) {
        if (palette[index] == pixel) {
            return index;
        }
    }
    return defaultCeiling;
}

} // namespace wolf::maps
