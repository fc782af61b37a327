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

// The header fields that differ between the pictures the editors write.
struct BmpResolution {
    std::uint32_t pixelsPerMetre = 2867;
    std::uint32_t importantColours = 0;
};
Bytes bmpFile(const IndexedImage& picture, const Palette& palette, BmpResolution resolution);

// A 24-bit BMP of the picture: the 54-byte header and the rows bottom first,
// blue, green, red, each row padded to 4 bytes.
Bytes bmpFile(const RgbImage& picture);

} // namespace wolf
