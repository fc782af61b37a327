#pragma once

#include "common/image.h"
#include "common/palette.h"

namespace wolf::page {

// Picture side of the list thumbnails and of the edit panel's preview.
constexpr int thumbnailSide = 32;
constexpr int editPreviewSide = 128;

// Pixel (a, b) shows picture pixel (a × S / 32, b × S / 32), each rounded to
// the nearest integer, halves to even.
RgbImage pictureThumbnail(const IndexedImage& picture, const Palette& palette);

// The thumbnail of a replaced wall or sprite: transparent pixels in pure red
// and, for a wall, a red frame three pixels wide.
RgbImage replacedThumbnail(const IndexedImage& picture, const Palette& palette, bool wall);

// The 128 × 128 preview of an imported picture: pixel (a, b) shows picture
// pixel (a × S / 128, b × S / 128), truncated.
RgbImage editPreview(const IndexedImage& picture, const Palette& palette);

// Pixels of the preview whose colour is that of palette entry 255; none
// suggests that a wall picture is about to replace a sprite.
int transparentPreviewPixels(const RgbImage& preview, const Palette& palette);

} // namespace wolf::page
