/*
 * Pixel copying helpers for sheet pictures and page thumbnails. Cell n sits at (cellX(n),
 * cellY(n)) on the 10-pixel pitch, so cell 17 starts at (10, 10). copyBlock and fillRect index the
 * pixel vector directly, so callers must keep each rectangle inside both pictures.
 */
#include "sheetcells.h"

#include <algorithm>
#include <cstring>

namespace wolf::maps {

namespace {

// Nearest-neighbour scaling: target pixel (a, b) reads source offset (a * fw / w, b * fh / h). For
// a 9-pixel cell drawn onto 18 pixels, a * 9 / 18 = a / 2, so each source pixel is doubled.
void scale(const RgbImage& from, int fx, int fy, int fw, int fh, RgbImage& to, int x, int y, int w, int h)
{
    for (int b = 0; b < h; ++b) {
        for (int a = 0; a < w; ++a) {
            to.set(x + a, y + b, from.at(fx + a * fw / w, fy + b * fh / h));
        }
    }
}

} // namespace

void copyBlock(const RgbImage& from, int fx, int fy, int w, int h, RgbImage& to, int tx, int ty)
{
    for (int row = 0; row < h; ++row) {
        const Rgb* source = &from.pixels[static_cast<std::size_t>(fy + row) * static_cast<std::size_t>(from.width)
                                         + static_cast<std::size_t>(fx)];
        Rgb* target = &to.pixels[static_cast<std::size_t>(ty + row) * static_cast<std::size_t>(to.width)
                                 + static_cast<std::size_t>(tx)];
        // memmove rather than memcpy, so a block copied within one picture may overlap itself.
        std::memmove(target, source, static_cast<std::size_t>(w) * sizeof(Rgb));
    }
}

void copyCell(const RgbImage& from, int m, RgbImage& to, int n)
{
    copyBlock(from, cellX(m), cellY(m), sheet::cellSide, sheet::cellSide, to, cellX(n), cellY(n));
}

void drawCellOver(const RgbImage& from, int m, RgbImage& to, int n)
{
    for (int y = 0; y < sheet::cellSide; ++y) {
        for (int x = 0; x < sheet::cellSide; ++x) {
            const Rgb pixel = from.at(cellX(m) + x, cellY(m) + y);
            // Black is the see-through colour, so only non-black cell pixels are written.
            if (!(pixel == black)) {
                to.set(cellX(n) + x, cellY(n) + y, pixel);
            }
        }
    }
}

void copyCellScaled(const RgbImage& from, int m, RgbImage& to, int x, int y, int w, int h)
{
    scale(from, cellX(m), cellY(m), sheet::cellSide, sheet::cellSide, to, x, y, w, h);
}

void copyScaled(const RgbImage& from, RgbImage& to, int x, int y, int w, int h)
{
    scale(from, 0, 0, from.width, from.height, to, x, y, w, h);
}

void fillRect(RgbImage& picture, int x, int y, int w, int h, Rgb colour)
{
    for (int row = y; row < y + h; ++row) {
        // Rows are stored one after another, width pixels each, so a row segment is one contiguous
        // run.
        auto start = picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.width + x;
        std::fill(start, start + w, colour);
    }
}

RgbImage maskOf(const RgbImage& sheetPicture)
{
    RgbImage mask(sheetPicture.width, sheetPicture.height);
    std::transform(sheetPicture.pixels.begin(), sheetPicture.pixels.end(), mask.pixels.begin(),
                   [](Rgb pixel) { return pixel == black ? white : black; });
    return mask;
}

} // namespace wolf::maps
