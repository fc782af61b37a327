/*
 * Scales indexed pictures down to RGB pictures for the item list and the edit panel. Thumbnails
 * pick the source pixel of each of 32 × 32 points by rounding and clamping, and the edit preview
 * picks by truncation. Replaced items get their transparent pixels, and for walls a frame, in red.
 */
#include "thumbnails.h"

#include "pageeditor/pagefile/spritecodec.h"

#include <algorithm>

namespace wolf::page {

namespace {

constexpr Rgb red{255, 0, 0};

// Expects a non-negative numerator: 144/32 is 4.5 and gives 4, while 48/32 is 1.5 and gives 2.
int roundedHalfEven(int numerator, int denominator)
{
    const int quotient = numerator / denominator;
    const int twiceRest = 2 * (numerator % denominator);
    if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 == 1)) {
        return quotient + 1;
    }
    return quotient;
}

int thumbnailSource(int a, int side)
{
    // Rounding can reach the side itself: with side 16, pixel 31 gives 496/32 = 15.5, which rounds
    // to 16 and is kept at 15.
    return std::min(roundedHalfEven(a * side, thumbnailSide), side - 1);
}

} // namespace

RgbImage pictureThumbnail(const IndexedImage& picture, const Palette& palette)
{
    RgbImage thumbnail(thumbnailSide, thumbnailSide);
    for (int b = 0; b < thumbnailSide; ++b) {
        for (int a = 0; a < thumbnailSide; ++a) {
            thumbnail.set(a, b,
                          palette[picture.at(thumbnailSource(a, picture.width), thumbnailSource(b, picture.height))]);
        }
    }
    return thumbnail;
}

RgbImage replacedThumbnail(const IndexedImage& picture, const Palette& palette, bool wall)
{
    RgbImage thumbnail(thumbnailSide, thumbnailSide);
    for (int b = 0; b < thumbnailSide; ++b) {
        for (int a = 0; a < thumbnailSide; ++a) {
            const std::uint8_t index =
                picture.at(thumbnailSource(a, picture.width), thumbnailSource(b, picture.height));
            thumbnail.set(a, b, index == transparentIndex ? red : palette[index]);
        }
    }
    if (wall) {
        // Draws three nested square outlines, inset by 0, 1 and 2 pixels, over the scaled picture.
        for (int ring = 0; ring < 3; ++ring) {
            const int low = ring;
            const int high = thumbnailSide - 1 - ring;
            for (int i = low; i <= high; ++i) {
                thumbnail.set(i, low, red);
                thumbnail.set(i, high, red);
                thumbnail.set(low, i, red);
                thumbnail.set(high, i, red);
            }
        }
    }
    return thumbnail;
}

RgbImage editPreview(const IndexedImage& picture, const Palette& palette)
{
    RgbImage preview(editPreviewSide, editPreviewSide);
    for (int b = 0; b < editPreviewSide; ++b) {
        for (int a = 0; a < editPreviewSide; ++a) {
            preview.set(a, b,
                        palette[picture.at(a * picture.width / editPreviewSide, b * picture.height / editPreviewSide)]);
        }
    }
    return preview;
}

int transparentPreviewPixels(const RgbImage& preview, const Palette& palette)
{
    int count = 0;
    for (const Rgb& colour : preview.pixels) {
        // Compares colours, not indices, so any palette entry with the transparent entry's colour
        // counts too.
        count += colour == palette[transparentIndex] ? 1 : 0;
    }
    return count;
}

} // namespace wolf::page
