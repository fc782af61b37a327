#pragma once

#include "viewgeometry.h"

#include "mapeditor/view/pagecache.h"

#include "common/image.h"

#include <cstdint>

namespace wolf::maps {

// Texels of this index are not drawn.
constexpr std::uint8_t transparentTexel = 255;

// The 340 x 170 picture in screen coordinates; everything outside the
// screen is clipped.
class ViewCanvas {
public:
    // Rows above the horizon (Y < 0) start as `ceiling`, the others as
    // `floor`.
    ViewCanvas(std::uint8_t ceiling, std::uint8_t floor);

    void set(int x, int y, std::uint8_t index)
    {
        if (x >= -screen::halfWidth && x < screen::halfWidth && y >= -screen::halfHeight && y < screen::halfHeight) {
            picture_.set(x + screen::halfWidth, y + screen::halfHeight, index);
        }
    }

    // A texture face from column xa to xb (xb left out), its half-height
    // going linearly from ha at xa to hb at xb. The texture column follows X
    // on faces of constant height and the depth on the others.
    void drawFace(double xa, double xb, double ha, double hb, const PageTexture& texture);

    // Faces and floor or ceiling textures drawn so far.
    int faces() const { return faces_; }
    void countFace() { ++faces_; }

    const IndexedImage& picture() const { return picture_; }
    IndexedImage take() { return std::move(picture_); }

private:
    void drawUpright(int from, double span, int first, int last, int half, const PageTexture& texture);
    void drawColumn(int x, int half, int u, const IndexedImage& texture);

    IndexedImage picture_;
    int faces_ = 0;
};

// Whole screen pixels from fractional edges.
int toPixel(double value);

} // namespace wolf::maps
