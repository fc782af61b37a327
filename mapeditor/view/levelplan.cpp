/*
 * Draws a flat colour plan of a level. Each tile is filled with a colour picked by fixed ranges of
 * its plane-0 code. A non-zero plane-1 code adds a square dot in its own colour, inset 2 pixels
 * from each edge. No symbol sheet or page file is used.
 */
#include "levelplan.h"

#include <optional>

namespace wolf::maps {

namespace {

Rgb rgb(int red, int green, int blue)
{
    return Rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

Rgb tileColour(std::uint16_t code)
{
    if (code == 0) {
        return rgb(0, 0, 0);
    }
    if (code < 64) {
        // Codes 1..63 get a scattered mix; for code 1: 80+37 = 117, 80+53 = 133, 90+29 = 119.
        return rgb(80 + (code * 37) % 120, 80 + (code * 53) % 100, 90 + (code * 29) % 110);
    }
    if (code >= 90 && code <= 101) {
        return rgb(200, 150, 40);
    }
    if (code >= 106 && code <= 143) {
        // A ramp from (40, 40, 48) at code 106 to (114, 114, 122) at code 143.
        return rgb(40 + (code - 106) * 2, 40 + (code - 106) * 2, 48 + (code - 106) * 2);
    }
    // Codes 64..89, 102..105 and 144 up fall to purple.
    return rgb(120, 0, 120);
}

std::optional<Rgb> objectColour(std::uint16_t code)
{
    if (code == 0) {
        return std::nullopt;
    }
    if (code >= 19 && code <= 22) {
        return rgb(0, 230, 0);
    }
    if (code >= 23 && code <= 74) {
        return rgb(60, 140, 255);
    }
    if (code >= 108) {
        return rgb(230, 30, 30);
    }
    // Reached by codes 1..18 and 75..107.
    return rgb(255, 255, 255);
}

} // namespace

RgbImage drawLevelPlan(const LevelBuffer& level, int tileSize)
{
    RgbImage image(level.width() * tileSize, level.height() * tileSize);
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const Rgb ground = tileColour(level.cell(0, x, y));
            const auto object = objectColour(level.cell(1, x, y));
            for (int dy = 0; dy < tileSize; ++dy) {
                for (int dx = 0; dx < tileSize; ++dx) {
                    // With tileSize 8 the dot covers pixels 2..5; a tileSize of 4 or less leaves
                    // no dot.
                    const bool dot = object && dx >= 2 && dx < tileSize - 2 && dy >= 2 && dy < tileSize - 2;
                    image.set(x * tileSize + dx, y * tileSize + dy, dot ? *object : ground);
                }
            }
        }
    }
    return image;
}

} // namespace wolf::maps
