#pragma once

#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/spritecodec.h"

#include "common/image.h"
#include "common/palette.h"
#include "common/random.h"

#include <functional>
#include <string>
#include <vector>

namespace wolf::page {

// One line of the item list: a used wall, a used sprite or an accepted sound.
struct ListItem {
    ItemKind kind = ItemKind::Wall;
    int number = 0;  // wall number, sprite number or sound number
    int pointer = 0; // for a sound the pointer of its first page
    std::string text;
    RgbImage thumbnail;
};

struct ItemList {
    std::vector<ListItem> items;
    int walls = 0;
    int sprites = 0;
    int sounds = 0;
    bool stopped = false;
};

// Called every 20 pointers with the progress (1 … 100); returning false
// stops the reading at once (the list counts as not read then).
using ReadProgress = std::function<bool(int percent)>;

// Builds the item list with 32 × 32 thumbnails. Sprites are decoded with the
// given background; a sprite that cannot be decoded keeps a black thumbnail.
// A sound is listed when its first page does not lie below that of the
// previous listed sound, it has bytes and its first page exists and is used.
ItemList readItemList(const PageFile& file, const Palette& palette, SpriteBackground background, RandomSource& random,
                      const ReadProgress& progress);

// The lines of the file summary: size, pointers, and listed walls, sprites
// and sounds against what the tables hold.
std::vector<std::string> fileSummary(const PageFile& file, const ItemList& list);

// The "Used pointers" strip, 17 × 470: a short line per used pointer, green
// for walls, red for sprites, blue for sound pages.
RgbImage pointerStrip(const PageFile& file);

} // namespace wolf::page
