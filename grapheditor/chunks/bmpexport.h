#pragma once

#include "common/bytes.h"
#include "common/image.h"
#include "common/palette.h"

namespace wolf::graph {

// An 8-bit BMP of the picture with the palette as its colour table. Each
// pixel is written as the highest palette index of its colour, so with
// duplicate colours an exported index can differ from the chunk's, never its
// colour. Rows are padded to 4 bytes as the format requires (game pictures
// are multiples of 4 wide and need none).
Bytes pictureToBmp(const IndexedImage& picture, const Palette& palette);

} // namespace wolf::graph
