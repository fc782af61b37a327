#pragma once

#include "viewgeometry.h"

#include "mapeditor/definitions/classes.h"
#include "mapeditor/mapfile/levelbuffer.h"
#include "mapeditor/view/codepages.h"
#include "mapeditor/view/pagecache.h"

#include "common/image.h"
#include "common/palette.h"
#include "pageeditor/pagefile/pagefile.h"

#include <vector>

namespace wolf::maps {

// No colour of its own: the default colour is used.
constexpr int noViewColour = 256;
constexpr int defaultFloorColour = 25;

// What the 3D view is drawn from.
struct View3DSources {
    const LevelBuffer& level;
    const CodeContext& context;
    const page::PageFile* pages = nullptr; // null without a page file
    // Pictures of `pages` decoded by earlier renders, kept by the caller;
    // without them a render decodes the pages it draws itself.
    PageCache* decodedPages = nullptr;
    // One flag per wall page: the page has transparent pixels.
    std::vector<bool> seeThrough{};
    Palette palette{};
    int defaultCeiling = 29; // the level's ceiling colour from the symbol sheet
    int listPosition = 0;    // the level's place in the level list, from 0
};

// Where the viewer stands and how the background is coloured.
struct View3DRequest {
    MapTile viewer{};
    Facing facing = Facing::North;
    bool sky = false;
    int floorColour = noViewColour;   // `flr`
    int ceilingColour = noViewColour; // `cei`
};

// The floor and ceiling colours before the sky: `flr`/`cei` when below 256,
// else palette index 25 and the level's default ceiling colour.
struct BackgroundColours {
    int ceiling = 0;
    int floor = 0;
};
BackgroundColours backgroundColours(const View3DSources& sources, const View3DRequest& request);

// The last palette entry with red 0..3 and no green or blue.
int blackIndex(const Palette& palette);

// Whether the level draws floor and ceiling structures from its third plane.
bool usesStructures(const LevelBuffer& level);

// The 340 x 170 picture of the level seen from the viewer's tile: a ray pass
// finds the visible tiles, and a painter's pass draws them from the farthest
// to the nearest. A viewer outside the level sees only the background.
IndexedImage render3D(const View3DSources& sources, const View3DRequest& request);

// The picture and how many faces (walls, doors, objects, floor and ceiling
// textures) it took, for measuring the renderer against touching the pixels.
struct Rendered3D {
    IndexedImage picture;
    int faces = 0;
};
Rendered3D render3DCounted(const View3DSources& sources, const View3DRequest& request);

} // namespace wolf::maps
