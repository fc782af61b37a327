/*
 * Makes the lightened 9 x 9 wall tiles that map drawing copies from the 18 x 18 page thumbnails.
 */
#include "walltiles.h"

namespace wolf::maps {

namespace {

std::uint8_t lightenedChannel(std::uint8_t c)
{
    // Never overflows: 0 becomes 36, and 255 stays 255, since (256 - c) / 7 is always less than
    // 256 - c.
    return static_cast<std::uint8_t>(c + (256 - c) / 7);
}

} // namespace

Rgb lightened(Rgb colour)
{
    return Rgb{lightenedChannel(colour.r), lightenedChannel(colour.g), lightenedChannel(colour.b)};
}

RgbImage wallTile(const RgbImage& thumbnail)
{
    RgbImage tile(wallTileSide, wallTileSide);
    for (int r = 0; r < wallTileSide; ++r) {
        for (int c = 0; c < wallTileSide; ++c) {
            tile.set(c, r, lightened(thumbnail.at(2 * c + 1, 2 * r + 1)));
        }
    }
    return tile;
}

} // namespace wolf::maps
