/*
 * Enlarges a 3D picture by a whole factor and packs it as a BMP with fixed resolution fields.
 */
#include "view3dpicture.h"

#include "common/bmpfile.h"

#include <algorithm>

namespace wolf::maps {

namespace {

constexpr int largestFactor = 5;
constexpr std::uint32_t pixelsPerMetre = 2800;
constexpr std::uint32_t importantColours = 256;

} // namespace

IndexedImage enlarged(const IndexedImage& picture, int factor)
{
    // Factors outside 1..5 are clamped: 0 gives 1 and 9 gives 5. With a factor of 3, a 340 x 170
    // picture becomes 1020 x 510.
    factor = std::clamp(factor, 1, largestFactor);
    IndexedImage result(picture.width * factor, picture.height * factor);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            result.set(x, y, picture.at(x / factor, y / factor));
        }
    }
    return result;
}

Bytes view3DBmp(const IndexedImage& picture, const Palette& palette)
{
    return bmpFile(picture, palette, BmpResolution{pixelsPerMetre, importantColours});
}

} // namespace wolf::maps
