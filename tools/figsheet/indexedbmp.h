#pragma once

#include "common/bytes.h"
#include "common/image.h"

namespace wolf::figsheet {

// An 8-bit BMP of the picture. Its colour table lists the picture's colours in
// the order they first occur (top row first), so the same picture always
// gives the same bytes. Throws std::length_error beyond 256 colours.
Bytes indexedBmp(const RgbImage& picture);

} // namespace wolf::figsheet
