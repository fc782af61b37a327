#pragma once

#include "mapeditor/mapfile/levelbuffer.h"

#include "common/image.h"

namespace wolf::maps {

// A plan of the level, `tileSize` pixels a tile: plane 0 as coloured tiles
// (walls by code, doors, floor areas), plane 1 as a dot inside the tile
// (player start, guards, other objects).
RgbImage drawLevelPlan(const LevelBuffer& level, int tileSize = 8);

} // namespace wolf::maps
