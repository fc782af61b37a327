/*
 * Builds fixed-size previews in palette indices and maps preview coordinates back to picture
 * coordinates. wallPreview with a background draws a ceiling band in the level's colour, a floor
 * band, and the wall in the middle, with slices of the wall on either side. Without a background
 * it falls back to stretchedPreview. levelCeiling and levelLabel give the ceiling index and the
 * shown name for a level number.
 */
#include "preview.h"

#include "pageeditor/pagefile/spritecodec.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wolf::page {

namespace {

// Indexed by level − firstWolfLevel; levelCeiling gives 29 for levels outside this range.
constexpr std::array<std::uint8_t, lastSpearLevel - firstWolfLevel + 1> ceilings{
    29,  29,  29,  29,  29,  29,  29,  29,  29,  191,      // 10 … 19
    78,  78,  78,  29,  141, 78,  29,  45,  29,  141,      // 20 … 29
    29,  29,  29,  29,  29,  45,  221, 29,  29,  152,      // 30 … 39
    29,  157, 45,  221, 221, 157, 45,  77,  29,  221,      // 40 … 49
    125, 29,  45,  45,  221, 215, 29,  29,  29,  45,       // 50 … 59
    29,  29,  29,  29,  221, 221, 125, 221, 221, 221,      // 60 … 69
    111, 79,  29,  222, 223, 46,  127, 158, 174, 127,      // 70 … 79
    29,  222, 223, 222, 223, 222, 225, 220, 46,  29,  220, // 80 … 90
};

constexpr int bandWidth = 64;
// What is left between the two 64-pixel bands, both across and down.
constexpr int wallArea = previewSide - 2 * bandWidth;

// Source coordinate of preview coordinate `at` when `span` preview pixels
// show `side` picture pixels.
int scaled(int at, int span, int side)
{
    // Integer scaling, clamped to the last pixel: at 127 of span 128 over side 64 gives 63.
    return std::min(side - 1, at * side / span);
}

} // namespace

std::uint8_t levelCeiling(int level)
{
    if (level < firstWolfLevel || level > lastSpearLevel) {
        return 29;
    }
    return ceilings[static_cast<std::size_t>(level - firstWolfLevel)];
}

std::string levelLabel(int level, bool spear)
{
    if (spear) {
        // Level 70 shows as "1".
        return std::to_string(level - 69);
    }
    // Level 23 shows as "2:4", the digit after the colon counted from 1.
    return std::to_string(level / 10) + ":" + std::to_string(level % 10 + 1);
}

IndexedImage wallPreview(const IndexedImage& wall, bool background, std::uint8_t ceiling)
{
    if (!background) {
        return stretchedPreview(wall);
    }
    IndexedImage preview(previewSide, previewSide);
    const int side = wall.width;
    for (int y = 0; y < previewSide; ++y) {
        std::uint8_t* row = preview.pixels.data() + pixelIndex(previewSide, 0, y);
        // Rows above the wall are ceiling and rows below it are floor; only the middle rows sample
        // the wall.
        if (y < bandWidth) {
            std::fill(row, row + previewSide, ceiling);
            continue;
        }
        if (y >= bandWidth + wallArea) {
            std::fill(row, row + previewSide, floorIndex);
            continue;
        }
        const int sourceY = scaled(y - bandWidth, wallArea, wall.height);
        for (int x = 0; x < previewSide; ++x) {
            int sourceX = 0;
            if (x < bandWidth) {
                // The left band starts at the last quarter of the wall, 48 for side 64, and the
                // clamp below keeps it within the wall.
                sourceX = side - side / 4 + scaled(x, wallArea, side);
            } else if (x < bandWidth + wallArea) {
                sourceX = scaled(x - bandWidth, wallArea, side);
            } else {
                // The right band starts again from the wall's first column.
                sourceX = scaled(x - bandWidth - wallArea, wallArea, side);
            }
            row[x] = wall.at(std::min(sourceX, side - 1), sourceY);
        }
    }
    return preview;
}

IndexedImage stretchedPreview(const IndexedImage& picture)
{
    IndexedImage preview(previewSide, previewSide);
    if (picture.width <= 0 || picture.height <= 0) {
        return preview;
    }
    for (int y = 0; y < previewSide; ++y) {
        const int sourceY = scaled(y, previewSide, picture.height);
        std::uint8_t* row = preview.pixels.data() + pixelIndex(previewSide, 0, y);
        for (int x = 0; x < previewSide; ++x) {
            row[x] = picture.at(scaled(x, previewSide, picture.width), sourceY);
        }
    }
    return preview;
}

int pictureCoordinate(int previewCoordinate, int side)
{
    const double exact = static_cast<double>(previewCoordinate) * side / previewSide;
    // Rounded to the nearest pixel and clamped, so coordinates outside the preview still give a
    // column or row inside the picture.
    return std::clamp(static_cast<int>(std::nearbyint(exact)), 0, side - 1);
}

} // namespace wolf::page
