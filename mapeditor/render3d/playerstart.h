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

// Whether the player can start on a tile: one that is no wall and no door
// (map codes 1 to 101).
bool canStartOn(const LevelBuffer& level, MapTile tile);
// Makes `start` the level's only player start: every other start object is
// removed, the object on the tile replaced.
void movePlayerStart(LevelBuffer& level, const PlayerStart& start);

} // namespace wolf::maps
