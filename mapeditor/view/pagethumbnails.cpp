/*
 * Turns the wall and sprite pages of a page file into the pictures the map editor draws with.
 * buildPagePictures walks the wall pages and then the sprite pages in page order, so each
 * thumbnail lands at the vector index of its page. Each page is read through the page-picture
 * readers and sampled by thumbnailOf onto an 18 x 18 grid through the palette. Wall pages also get
 * a 9 x 9 tile and a see-through flag. Absent or damaged pages become white squares rather than
 * stopping the build.
 */
#include "pagethumbnails.h"

#include "pagepictures.h"
#include "sheetcells.h"
#include "walltiles.h"

#include "common/error.h"
#include "common/numbertext.h"

#include <algorithm>

namespace wolf::maps {

namespace {

int sampled(int i, int side)
{
    // Maps a sample position on a 64-pixel side onto the real side. For side 128, sample 17
    // (position 61) becomes 61 * 128 / 64 = 122; for side 64 the position is unchanged.
    return samplePoint(i) * side / 64;
}

// Only the 18 x 18 sampled pixels are tested, so index 255 that lies between samples is not seen.
bool anySampleTransparent(const IndexedImage& picture)
{
    for (int r = 0; r < thumbnailSide; ++r) {
        for (int c = 0; c < thumbnailSide; ++c) {
            if (picture.at(sampled(c, picture.width), sampled(r, picture.height)) == 255) {
                return true;
            }
        }
    }
    return false;
}

RgbImage whiteThumbnail()
{
    RgbImage thumbnail(thumbnailSide, thumbnailSide);
    std::fill(thumbnail.pixels.begin(), thumbnail.pixels.end(), white);
    return thumbnail;
}

} // namespace

int samplePoint(int i)
{
    // Samples come in pairs 7 pixels apart: i = 0, 1, 2, 3 give 2, 5, 9, 12, and i = 17 gives 7 *
    // 8 + 5 = 61, so every sample stays below 64.
    return 7 * (i / 2) + (i % 2 == 0 ? 2 : 5);
}

RgbImage thumbnailOf(const IndexedImage& picture, const Palette& palette)
{
    RgbImage thumbnail(thumbnailSide, thumbnailSide);
    for (int r = 0; r < thumbnailSide; ++r) {
        for (int c = 0; c < thumbnailSide; ++c) {
            thumbnail.set(c, r, palette[picture.at(sampled(c, picture.width), sampled(r, picture.height))]);
        }
    }
    return thumbnail;
}

PagePictures buildPagePictures(const page::PageFile& pages, const Palette& palette, bool singleWallImages,
                               const std::function<void(int percent)>& progress)
{
    PagePictures pictures;
    pictures.firstSprite = pages.firstSprite;
    pictures.firstSound = pages.firstSound;
    pictures.side = pages.side;
    // The last sprite page, firstSound - 1, reports 100; max keeps the divisor at least 1, so it
    // can never be zero.
    const int lastPage = std::max(1, pages.firstSound - 1);
    const auto report = [&](int page) {
        if (progress) {
            progress(page * 100 / lastPage);
        }
    };

    for (int page = 0; page < pages.firstSprite; ++page) {
        const auto wall = readWallPage(pages, page);
        pictures.thumbnails.push_back(wall ? thumbnailOf(*wall, palette) : whiteThumbnail());
        // The tile is cut from the thumbnail, so an absent wall page still gets a white tile and
        // wallTiles keeps exactly one entry per wall page.
        pictures.wallTiles.push_back(wallTile(pictures.thumbnails.back()));
        pictures.seeThrough.push_back(singleWallImages && wall && anySampleTransparent(*wall));
        pictures.pageList.push_back(rightAligned4(page));
        report(page);
    }
    for (int page = pages.firstSprite; page < pages.firstSound; ++page) {
        std::optional<IndexedImage> sprite;
        try {
            sprite = readSpritePage(pages, page, 0);
        } catch (const FileError&) {
            // One damaged sprite must not keep the map from showing; it
            // stands out as a white square and is listed for the caller.
            pictures.damagedSprites.push_back(page);
        }
        pictures.thumbnails.push_back(sprite ? thumbnailOf(*sprite, palette) : whiteThumbnail());
        // Sprite texts count from the first sprite page, so page firstSprite lists as 0.
        pictures.pageList.push_back(rightAligned4(page - pages.firstSprite));
        report(page);
    }
    return pictures;
}

} // namespace wolf::maps
