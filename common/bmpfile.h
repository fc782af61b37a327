#pragma once

#include "common/bytes.h"
#include "common/image.h"
#include "common/palette.h"

namespace wolf {

// An 8-bit BMP of the picture in the palette: the 54-byte header, 256
// palette entries (blue, green, red, 0) and the rows bottom first. Rows are
// padded to 4 bytes only when the width needs it (game pictures are
// multiples of 4 wide and need none).
Bytes bmpFile(const IndexedImage& picture, const Palette& palette);

} // namespace wolf
