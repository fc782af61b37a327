/*
 * Checks buildPagePictures, which turns a page file and a palette into an RGB thumbnail per page,
 * a wall tile per wall page, page labels and see-through flags. Progress goes to an optional
 * callback in percent. Each thumbnail is 18 x 18 pixels sampled from a page of side 64 or 128, and
 * each wall tile is taken from every second thumbnail pixel and lightened.
 */
#include "viewfixture.h"

#include "mapeditor/view/pagethumbnails.h"
#include "mapeditor/view/walltiles.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

// The eighteen sample positions across a 64-pixel page, alternately 3 and 4 apart; a 128-pixel
// page uses each of them doubled.
const int samples[18] = {2, 5, 9, 12, 16, 19, 23, 26, 30, 33, 37, 40, 44, 47, 51, 54, 58, 61};

} // namespace

TEST(PageThumbnails, SampleWallsAndSpritesAtTheEighteenPointsScaledBySide)
{
    const Palette palette = test::distinctPalette();
    for (const int side : {64, 128}) {
        const page::PageFile pages = test::patternPageFile(4, {77}, side);
        int percent = -1;
        const PagePictures pictures = buildPagePictures(pages, palette, false, [&](int p) { percent = p; });
        // Four walls and one sprite give five thumbnails but only four wall tiles, and the
        // sprite's label starts again at 0.
        ASSERT_EQ(pictures.thumbnails.size(), 5U);
        ASSERT_EQ(pictures.wallTiles.size(), 4U);
        EXPECT_EQ(percent, 100);
        EXPECT_EQ(pictures.pageList, (std::vector<std::string>{"   0", "   1", "   2", "   3", "   0"}));
        // For side 128 the scale is 2, so sample 61 reads pixel 122.
        const int scale = side / 64;
        const IndexedImage wall = test::patternWall(side, 3);
        const IndexedImage sprite = test::bandSprite(side, 77);
        for (int r = 0; r < 18; ++r) {
            for (int c = 0; c < 18; ++c) {
                const int x = samples[c] * scale;
                const int y = samples[r] * scale;
                ASSERT_EQ(pictures.thumbnails[3].at(c, r), palette[wall.at(x, y)]) << side << " " << c << "," << r;
                // Sprites are sampled on index 0, not on the transparent 255.
                const std::uint8_t spritePixel = sprite.at(x, y) == 255 ? 0 : sprite.at(x, y);
                ASSERT_EQ(pictures.thumbnails[4].at(c, r), palette[spritePixel]) << side << " " << c << "," << r;
            }
        }
    }
}

TEST(PageThumbnails, WallTilesLightenEverySecondThumbnailPixel)
{
    // Each channel moves a seventh of the way to 256: 0 becomes 0 + 256 / 7 = 36, 7 becomes 7 +
    // 249 / 7 = 42, and 255 stays 255.
    EXPECT_EQ(lightened(Rgb{0, 7, 255}), (Rgb{36, 42, 255}));
    const page::PageFile pages = test::patternPageFile(2, {});
    const PagePictures pictures = buildPagePictures(pages, test::distinctPalette(), false);
    const RgbImage& tile = pictures.wallTiles[1];
    ASSERT_EQ(tile.width, 9);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Tile pixel (c, r) comes from thumbnail pixel (2c + 1, 2r + 1).
            const Rgb t = pictures.thumbnails[1].at(2 * c + 1, 2 * r + 1);
            const auto up = [](int v) { return static_cast<std::uint8_t>(v + (256 - v) / 7); };
            EXPECT_EQ(tile.at(c, r), (Rgb{up(t.r), up(t.g), up(t.b)}));
        }
    }
}

TEST(PageThumbnails, AbsentPagesAreWhiteAndSeeThroughNeedsSinglePages)
{
    page::PageContents contents;
    IndexedImage holed = test::patternWall(64, 0);
    // Index 255 at a sample point of wall 0 is what the see-through check can find; wall 2 and the
    // only sprite are left empty.
    holed.set(samples[3], samples[4], 255);
    contents.walls = {page::wallColumns(holed), page::wallColumns(test::patternWall(64, 1)), {}};
    contents.sprites = {{}};
    const page::PageFile pages = page::readPageFile(page::buildPageFile(contents), "VSWAP.TST");

    // With single pages, only page 0, which holds 255, is see-through, and the empty pages 2 and 3
    // give all-white thumbnails and tiles.
    const PagePictures single = buildPagePictures(pages, test::distinctPalette(), true);
    EXPECT_EQ(single.seeThrough, (std::vector<bool>{true, false, false}));
    for (const int page : {2, 3}) {
        for (const Rgb pixel : single.thumbnails[static_cast<std::size_t>(page)].pixels) {
            ASSERT_EQ(pixel, (Rgb{255, 255, 255})) << page;
        }
    }
    EXPECT_EQ(single.wallTiles[2].at(0, 0), (Rgb{255, 255, 255}));

    const PagePictures paired = buildPagePictures(pages, test::distinctPalette(), false);
    // With paired pages, no page is marked see-through, even the one holding 255.
    EXPECT_EQ(paired.seeThrough, (std::vector<bool>{false, false, false}));
}

} // namespace wolf::maps
