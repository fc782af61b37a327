#pragma once

#include "common/image.h"

namespace wolf::maps {

// The magnifier "Magnified 2.5 times": a 255 x 255 picture of the 104 x 104
// pixels around the mouse.
constexpr int magnifierSide = 255;
constexpr int magnifiedSquare = 104;

// The square of `source` centred on (x, y) scaled onto the magnifier's
// picture, what lies outside the source in `background`, with a black and a
// white line crossing in the middle.
RgbImage magnify(const RgbImage& source, int x, int y, Rgb background);

} // namespace wolf::maps
