#pragma once

#include "codepages.h"
#include "mappicture.h"

#include "mapeditor/mapfile/levelbuffer.h"

#include <optional>
#include <string>

namespace wolf::maps {

// What the preview shows for a tile: a code picture or a structure page.
struct TilePreview {
    int entry = 0; // plane-0 code, object + 256, or the structure page
    bool structure = false;
    bool lightSide = true;
    bool withSprite = false;
    bool operator==(const TilePreview&) const = default;
};

// The texts of the tile information fields for the tile under a map pixel.
struct TileInformation {
    int x = 0;
    int y = 0;
    std::string position;   // "X,Y": x " , " y
    std::string className;  // the class of the object, or of the wall without one
    std::string wallText;   // "Index+Wall/Door/Floor", or the structure byte in layers 4 and 5
    std::string objectText; // "Index+Object"
    std::string comment;    // "Comments"
    std::optional<TilePreview> preview;
};

// A definitions name without its leading class number and trailing blanks,
// at most 22 characters.
std::string plainName(const std::string& line);
// The code, a blank and the plain name of its line `index` (none for 0).
std::string codeText(int code, int index, const Definitions& definitions);

// `wallImageCount` is the number of wall pages (0 without a page file).
TileInformation tileInformation(const CodeContext& context, const LevelBuffer& level, EditLayer layer, int pixelX,
                                int pixelY, int wallImageCount);

} // namespace wolf::maps
