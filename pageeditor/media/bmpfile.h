#pragma once

#include "common/bytes.h"
#include "common/image.h"
#include "common/palette.h"

namespace wolf::page {

// An 8-bit BMP of the picture in the palette: the 54-byte header, 256
// palette entries (blue, green, red, 0) and the rows bottom first. Rows are
// padded to 4 bytes only when the width needs it, so 64 × 64 pictures come
// out exactly as the games' tools wrote them.
Bytes bmpFile(const IndexedImage& picture, const Palette& palette);

} // namespace wolf::page
