#pragma once

#include "common/image.h"

namespace wolf::maps {

constexpr int wallTileSide = 9;

// Each channel c becomes c + (256 - c) div 7, so tiles stand out from the
// black grid and the symbols.
Rgb lightened(Rgb colour);

// The 9 x 9 tile of an 18 x 18 page thumbnail: pixel (c, r) is the lightened
// thumbnail pixel (2c + 1, 2r + 1).
RgbImage wallTile(const RgbImage& thumbnail);

} // namespace wolf::maps
