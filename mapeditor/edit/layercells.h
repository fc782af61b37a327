#pragma once

#include "mapeditor/mapfile/levelbuffer.h"
#include "mapeditor/view/mappicture.h"

#include <cstdint>

namespace wolf::maps {

// A tile of the level, by column and row.
struct TilePos {
    int x = 0;
    int y = 0;
    bool operator==(const TilePos&) const = default;
};

// A rectangle of tiles, first and last column and row included.
struct TileRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
    bool operator==(const TileRect&) const = default;
};

// The plane a layer edits: walls and floor codes plane 0, objects plane 1,
// floors and ceilings (one byte each) plane 2.
int planeOf(EditLayer layer);
bool isStructureLayer(EditLayer layer);

// The level holds the layer's plane (a level of two planes has no floors
// and ceilings).
bool hasLayer(const LevelBuffer& level, EditLayer layer);
bool contains(const LevelBuffer& level, TilePos tile);
TilePos clampInto(const LevelBuffer& level, TilePos tile);
// The rectangle of two corners, ordered so that start <= end.
TileRect spanOf(TilePos a, TilePos b);

// The tile's value in the layer: the whole code for layers 1..3, the low
// (floor) or high (ceiling) byte of plane 2 for layers 4 and 5.
std::uint16_t layerValue(const LevelBuffer& level, EditLayer layer, TilePos tile);
// Writes a value the same way; layers 4 and 5 keep the other byte.
void setLayerValue(LevelBuffer& level, EditLayer layer, TilePos tile, std::uint16_t value);

} // namespace wolf::maps
