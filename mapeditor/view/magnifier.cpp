/*
 * Builds the magnifier picture by nearest-neighbour sampling. Each output pixel maps back to one
 * pixel of the 104-pixel square around (x, y). Two crosses are then drawn on top.
 */
#include "magnifier.h"

#include "sheetcells.h"

namespace wolf::maps {

namespace {

// A horizontal and a vertical line of 48 pixels through (128 + offset).
void drawCross(RgbImage& picture, int offset, Rgb colour)
{
    const int centre = 128 + offset;
    // Rows and columns 104..151, centred on 128.
    for (int n = 104; n < 152; ++n) {
        picture.set(n, centre, colour);
        picture.set(centre, n, colour);
    }
}

} // namespace

RgbImage magnify(const RgbImage& source, int x, int y, Rgb background)
{
    RgbImage picture(magnifierSide, magnifierSide);
    const int left = x - magnifiedSquare / 2;
    const int top = y - magnifiedSquare / 2;
    for (int v = 0; v < magnifierSide; ++v) {
        // v*104/255 maps output rows 0..254 onto source rows 0..103; for v = 254 that is 103.
        const int sy = top + v * magnifiedSquare / magnifierSide;
        for (int u = 0; u < magnifierSide; ++u) {
            const int sx = left + u * magnifiedSquare / magnifierSide;
            const bool inside = sx >= 0 && sy >= 0 && sx < source.width && sy < source.height;
            picture.set(u, v, inside ? source.at(sx, sy) : background);
        }
    }
    drawCross(picture, 0, black);
    // The white cross sits one pixel right and below the black one, so one of them shows on any
    // background.
    drawCross(picture, 1, white);
    return picture;
}

} // namespace wolf::maps
