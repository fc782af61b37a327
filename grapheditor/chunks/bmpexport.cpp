/*
 * Maps each pixel to the highest palette index holding its colour and writes that copy as a BMP,
 * with the palette unchanged.
 */
#include "bmpexport.h"

#include "common/bmpfile.h"

#include <array>

namespace wolf::graph {

Bytes pictureToBmp(const IndexedImage& picture, const Palette& palette)
{
    std::array<std::uint8_t, Palette::size> highest{};
    for (int i = 0; i < Palette::size; ++i) {
        // The downward search stops at j == i at the latest, so every entry of highest gets set.
        for (int j = Palette::size - 1; j >= i; --j) {
            if (palette[j] == palette[i]) {
                highest[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(j);
                break;
            }
        }
    }
    IndexedImage shown = picture;
    for (std::uint8_t& index : shown.pixels) {
        index = highest[index];
    }
    return bmpFile(shown, palette);
}

} // namespace wolf::graph
