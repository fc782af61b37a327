#pragma once

#include "common/image.h"
#include "common/palette.h"

#include <array>

namespace wolf::figsheet {

// The ceiling colour (palette index) of every level, in level-list order:
// the 60 levels of Wolfenstein 3D (episode by episode) and the 21 of Spear of
// Destiny.
extern const std::array<std::uint8_t, 60> wolfensteinCeilings;
extern const std::array<std::uint8_t, 21> spearCeilings;

// Pixel rows (gaps between cell rows) that carry the ceiling colours: column L
// holds the colour of level L.
constexpr int wolfensteinCeilingRow = 9;
constexpr int spearCeilingRow = 19;

// Cells with a fixed meaning.
constexpr int blankCell = 1146;
constexpr int genericCell = 1147;
constexpr int markerCell = 1151;
constexpr int undefinedSolidCells = 1152;
constexpr int undefinedObjectCells = 1408;
constexpr int darkSideCells = 1040;

// Draws the whole symbol sheet. The palettes give the ceiling colours.
RgbImage drawSymbolSheet(const Palette& wolfenstein, const Palette& spear);

// Object symbols: cells 256 onwards (map objects), 640 onwards (saved-game
// actors) and the Spear of Destiny variants in 160..202.
void drawObjectSymbols(RgbImage& sheet);

} // namespace wolf::figsheet
