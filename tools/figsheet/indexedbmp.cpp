/*
 * Turns an RGB picture into an 8-bit BMP, giving each distinct colour the next free palette index
 * as it is first met in pixel order.
 */
#include "indexedbmp.h"

#include "common/bmpfile.h"

#include <map>
#include <stdexcept>
#include <tuple>

namespace wolf::figsheet {

Bytes indexedBmp(const RgbImage& picture)
{
    Palette table;
    int colours = 0;
    std::map<std::tuple<int, int, int>, std::uint8_t> indexOf;
    IndexedImage indexed(picture.width, picture.height);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Rgb colour = picture.pixels[i];
        const auto key = std::make_tuple(colour.r, colour.g, colour.b);
        auto found = indexOf.find(key);
        if (found == indexOf.end()) {
            // Only a 257th distinct colour triggers the throw; a picture with exactly 256 colours
            // uses indices 0 through 255.
            if (colours == Palette::size) {
                throw std::length_error("the picture has more than 256 colours");
            }
            found = indexOf.emplace(key, static_cast<std::uint8_t>(colours)).first;
            table.set(colours++, colour);
        }
        indexed.pixels[i] = found->second;
    }
    return bmpFile(indexed, table);
}

} // namespace wolf::figsheet
