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
        for (int y = top; y <= bottom; ++y) {
            const int v = std::clamp((y + half) * texture.height / (2 * half), 0, texture.height - 1);
            const std::uint8_t texel = texture.at(u, v);
            if (texel != transparentTexel) {
                picture_.set(x + screen::halfWidth, y + screen::halfHeight, texel);
            }
        }
    }
}

} // namespace wolf::maps
