#pragma once

#include "codepages.h"
#include "codepictures.h"
#include "pagethumbnails.h"

#include "common/image.h"

#include <string>
#include <vector>

namespace wolf::maps {

// One row of a picker list: a picture and a text.
struct PickerItem {
    RgbImage picture;
    std::string text;
    int code = 0; // the plane value, object code or structure page it picks
};

// The four picker lists: walls and doors (36 x 18 pictures, light and dark
// side), floor codes (18 x 18), objects (36 x 18, symbol and sprite) and
// floor and ceiling structures (18 x 18 thumbnails).
struct PickerLists {
    std::vector<PickerItem> walls;
    std::vector<PickerItem> floorCodes;
    std::vector<PickerItem> objects;
    std::vector<PickerItem> structures;
};

// `pages` is null when no page file is open.
PickerLists buildPickerLists(const CodeContext& context, const CodePictures& pictures, const PagePictures* pages);

// A wall line's text: its first 29 characters, with the name's leading
// number set off by single blanks.
std::string wallItemText(const std::string& line);

// An object line's text: the plane value right-aligned in 6, then the name
// with its class number.
std::string objectItemText(const std::string& line, int objectCode);

} // namespace wolf::maps
