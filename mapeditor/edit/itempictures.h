#pragma once

#include "mapeditor/view/codepages.h"
#include "mapeditor/view/codepictures.h"
#include "mapeditor/view/mappicture.h"
#include "mapeditor/view/pagethumbnails.h"

#include "common/image.h"

#include <string>

namespace wolf::maps {

// What the pictures of the left and right items are drawn from; `pages` is
// null without a page file.
struct ItemPictureSources {
    const CodeContext& context;
    const CodePictures& pictures;
    const PagePictures* pages;
};

// The 18 x 18 picture of an item of the layer: a symbol of its own, else the
// code picture (the undefined-code cell for codes without a definition, the
// page thumbnail for walls with an image number); a structure's page
// thumbnail in layers 4 and 5; black for code 0.
RgbImage itemPicture(const ItemPictureSources& sources, EditLayer layer, int code);

// The item's hint: its number right-aligned in 4, a space and the first 25
// characters of its name; the structure number in layers 4 and 5.
std::string itemHint(const CodeContext& context, EditLayer layer, int code);

} // namespace wolf::maps
