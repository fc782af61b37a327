#include "planarpicture.h"

#include "common/error.h"

namespace wolf::graph {

namespace {

// Calls visit(i, x, y) for byte i of the planar layout of a w × h picture.
// A width that is no multiple of 4 leaves the bytes beyond the fourth plane
// without a pixel.
template <typename Visit> void forEachPlanarByte(int width, int height, Visit visit)
{
    const int quarter = width / 4;
    std::size_t i = 0;
    for (int plane = 0; plane < 4; ++plane) {
        for (int y = 0; y < height; ++y) {
            for (int column = 0; column < quarter; ++column) {
                visit(i++, 4 * column + plane, y);
            }
        }
    }
}

} // namespace

IndexedImage planarToPicture(std::span<const std::uint8_t> chunk, PictureSize size, const std::filesystem::path& source)
{
    if (static_cast<std::int64_t>(chunk.size()) < size.area()) {
        throw FileError(source, "a picture of " + std::to_string(size.width) + " x " + std::to_string(size.height)
                                    + " decodes to only " + std::to_string(chunk.size()) + " bytes");
    }
    IndexedImage picture(size.width, size.height);
    forEachPlanarByte(size.width, size.height, [&](std::size_t i, int x, int y) { picture.set(x, y, chunk[i]); });
    return picture;
}

Bytes pictureToPlanar(const IndexedImage& picture)
{
    Bytes chunk(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    forEachPlanarByte(picture.width, picture.height, [&](std::size_t i, int x, int y) { chunk[i] = picture.at(x, y); });
    return chunk;
}

Zoom zoomFor(PictureSize size)
{
    Zoom zoom;
    zoom.out = size.width > 320 || size.height > 200 ? 2 : 1;
    if (size.width <= 80 && size.height <= 50) {
        zoom.in = 4;
    } else if (size.width <= 160 && size.height <= 100) {
        zoom.in = 2;
    }
    return zoom;
}

} // namespace wolf::graph
