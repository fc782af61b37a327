/*
 * Converts between map tiles and view cells (lateral l, depth d) for each of the four facings, and
 * gives the range of cells that fit inside the level.
 */
#include "viewgeometry.h"

namespace wolf::maps {

ViewLimits viewLimits(MapTile viewer, Facing facing, int width, int height)
{
    const int vx = viewer.x;
    const int vy = viewer.y;
    switch (facing) {
    case Facing::North:
        // Example: in a 64 x 64 level, a viewer at (10, 20) facing North gets left -10, right 53
        // and depth 20.
        return {-vx, width - 1 - vx, vy};
    case Facing::East:
        return {-vy, height - 1 - vy, width - 1 - vx};
    case Facing::South:
        return {vx - width + 1, vx, height - 1 - vy};
    case Facing::West:
        return {vy - height + 1, vy, vx};
    }
    return {};
}

MapTile mapTileOf(MapTile viewer, Facing facing, int l, int d)
{
    switch (facing) {
    case Facing::North:
        return {viewer.x + l, viewer.y - d};
    case Facing::East:
        // Facing East, cell (2, 3) from (10, 20) is tile (13, 22).
        return {viewer.x + d, viewer.y + l};
    case Facing::South:
        return {viewer.x - l, viewer.y + d};
    case Facing::West:
        return {viewer.x - d, viewer.y - l};
    }
    return viewer;
}

} // namespace wolf::maps
