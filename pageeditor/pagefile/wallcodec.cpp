/*
 * Converts wall pictures to and from their stored form: side × side palette indices, column by
 * column, with x outer and y inner.
 */
#include "wallcodec.h"

namespace wolf::page {

IndexedImage decodeWall(std::span<const std::uint8_t> bytes, int side)
{
    IndexedImage picture(side, side);
    std::uint8_t last = 0;
    std::size_t pos = 0;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            // A short chunk repeats its last byte (0 when empty) for the remaining pixels.
            if (pos < bytes.size()) {
                last = bytes[pos++];
            }
            picture.set(x, y, last);
        }
    }
    return picture;
}

Bytes wallColumns(const IndexedImage& picture)
{
    Bytes columns;
    columns.reserve(picture.pixels.size());
    for (int x = 0; x < picture.width; ++x) {
        for (int y = 0; y < picture.height; ++y) {
            columns.push_back(picture.at(x, y));
        }
    }
    return columns;
}

} // namespace wolf::page
