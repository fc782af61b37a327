#pragma once

#include "common/image.h"
#include "common/palette.h"
#include "pageeditor/pagefile/pagefile.h"

#include <functional>
#include <string>
#include <vector>

namespace wolf::maps {

constexpr int thumbnailSide = 18;

// The pictures of a page file that the map editor keeps ready, so that
// drawing a level only copies tiles: one thumbnail per wall and sprite page
// (index = page number), one lightened 9 x 9 tile and one see-through flag
// per wall page.
struct PagePictures {
    int firstSprite = 0;
    int firstSound = 0;
    int side = 64;
    std::vector<RgbImage> thumbnails;
    std::vector<RgbImage> wallTiles;
    std::vector<bool> seeThrough;
    // The definitions editor's page list: wall page numbers, then sprite
    // numbers counted from 0, right-aligned in 4.
    std::vector<std::string> pageList;
    // Sprite pages whose posts fall outside the picture; they show white.
    std::vector<int> damagedSprites;

    bool hasThumbnail(int page) const { return page >= 0 && page < static_cast<int>(thumbnails.size()); }
    bool hasWallTile(int page) const { return page >= 0 && page < static_cast<int>(wallTiles.size()); }
};

// The 18 sample positions of a 64-pixel side: 7i + 2 and 7i + 5.
int samplePoint(int i);

// 18 x 18 samples of a page picture through the palette: pixel (c, r) shows
// picture pixel (sample c, sample r), scaled by side / 64.
RgbImage thumbnailOf(const IndexedImage& picture, const Palette& palette);

// Builds every thumbnail and tile. See-through flags (a sampled index 255)
// are only set for single-page definitions. `progress` hears page x 100 /
// last page.
PagePictures buildPagePictures(const page::PageFile& pages, const Palette& palette, bool singleWallImages,
                               const std::function<void(int percent)>& progress = {});

} // namespace wolf::maps
