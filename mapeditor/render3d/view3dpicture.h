#pragma once

#include "common/bytes.h"
#include "common/image.h"
#include "common/palette.h"

namespace wolf::maps {

// The 3D picture enlarged by a whole factor (1..5), each pixel copied.
IndexedImage enlarged(const IndexedImage& picture, int factor);

// The BMP of a 3D picture: 8 bits, the palette, 2800 pixels per metre and
// all 256 colours important; for the 340 x 170 picture 58878 bytes.
Bytes view3DBmp(const IndexedImage& picture, const Palette& palette);

} // namespace wolf::maps
