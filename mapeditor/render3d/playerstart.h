#pragma once

#include "viewgeometry.h"

#include "mapeditor/mapfile/levelbuffer.h"

#include <optional>

namespace wolf::maps {

// Where the player starts and which way he looks: the first of the objects
// 19 (north), 20 (east), 21 (south) and 22 (west) in row order.
struct PlayerStart {
    MapTile tile;
    Facing facing = Facing::North;
};
std::optional<PlayerStart> findPlayerStart(const LevelBuffer& level);

} // namespace wolf::maps
