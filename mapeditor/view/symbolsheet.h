#pragma once

#include "common/image.h"
#include "common/palette.h"

#include <filesystem>

namespace wolf::maps {

// The symbol sheet `fig.bmp`: hand-drawn 9 x 9 symbols in cells 0..1823.
// Reads the top 160 x 1140 pixels; throws FileError naming the file when it
// is missing, not a BMP the reader knows, or smaller than that.
RgbImage readSymbolSheet(const std::filesystem::path& path);

// The level's ceiling colour from the sheet's gap rows (row 9 for
// Wolfenstein, row 19 for Spear of Destiny; column = level, counted from 0):
// the highest palette index of that colour, 29 when none has it.
int ceilingColour(const RgbImage& symbols, int level, bool spear, const Palette& palette);

} // namespace wolf::maps
