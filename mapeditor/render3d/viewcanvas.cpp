#include "viewcanvas.h"

#include <algorithm>
#include <cmath>

namespace wolf::maps {

int toPixel(double value)
{
    // Far beyond the screen is as good as its edge and keeps the cast safe.
    return static_cast<int>(std::lround(std::clamp(value, -1.0e6, 1.0e6)));
}

ViewCanvas::ViewCanvas()
    : picture_(screen::width, screen::height)
{
}

void ViewCanvas::fill(std::uint8_t ceiling, std::uint8_t floor)
{
    const auto half = static_cast<std::size_t>(screen::halfHeight) * screen::width;
    std::fill(picture_.pixels.begin(), picture_.pixels.begin() + static_cast<std::ptrdiff_t>(half), ceiling);
    std::fill(picture_.pixels.begin() + static_cast<std::ptrdiff_t>(half), picture_.pixels.end(), floor);
}

void ViewCanvas::drawFace(double xa, double xb, double ha, double hb, const IndexedImage& texture)
{
    const int from = toPixel(xa);
    const int to = toPixel(xb);
    if (to <= from || texture.width < 1 || texture.height < 1 || ha <= 0 || hb <= 0) {
        return;
    }
    ++faces_;
    const bool constantHeight = ha == hb;
    const double span = to - from;
    for (int x = std::max(from, -screen::halfWidth); x < std::min(to, screen::halfWidth); ++x) {
        const double h = ha + (hb - ha) * (x - from) / span;
        const int half = toPixel(h);
        if (half < 1) {
            continue;
        }
        const double column = constantHeight ? (x - from) * texture.width / span
                                             : std::abs(texture.width * screen::halfHeight * (1.0 / ha - 1.0 / h));
        const int u = std::clamp(static_cast<int>(column), 0, texture.width - 1);
        const int top = std::max(-half, -screen::halfHeight);
        const int bottom = std::min(half, screen::halfHeight - 1);
        // Texture row (y + half) x height / (2 half), stepped without
        // dividing per pixel.
        const int rows = 2 * half;
        int v = (top + half) * texture.height / rows;
        int rest = (top + half) * texture.height % rows;
        const std::uint8_t* texels = texture.pixels.data() + u;
        std::uint8_t* target =
            &picture_.pixels[pixelIndex(screen::width, x + screen::halfWidth, top + screen::halfHeight)];
        for (int y = top; y <= bottom; ++y) {
            const std::uint8_t texel = texels[static_cast<std::size_t>(std::min(v, texture.height - 1))
                                              * static_cast<std::size_t>(texture.width)];
            if (texel != transparentTexel) {
                *target = texel;
            }
            target += screen::width;
            rest += texture.height;
            while (rest >= rows) {
                rest -= rows;
                ++v;
            }
        }
    }
}

} // namespace wolf::maps
