/*
 * Maps edit layers to level planes, reads or writes one layer's value in a tile, and provides
 * small tile-geometry helpers. Floors and ceilings share plane 2, one byte each, so layerValue and
 * setLayerValue split and merge that word. The other layers use the whole 16-bit code.
 */
#include "layercells.h"

#include <algorithm>

namespace wolf::maps {

int planeOf(EditLayer layer)
{
    switch (layer) {
    case EditLayer::Walls:
    case EditLayer::FloorCodes:
        return 0;
    case EditLayer::Objects:
        return 1;
    case EditLayer::Floors:
    case EditLayer::Ceilings:
        return 2;
    }
    // Reached only for a value outside the listed layers, which is then treated as plane 0.
    return 0;
}

bool isStructureLayer(EditLayer layer)
{
    return layer == EditLayer::Floors || layer == EditLayer::Ceilings;
}

bool hasLayer(const LevelBuffer& level, EditLayer layer)
{
    // A two-plane level has no plane 2, so it has no floors or ceilings.
    return planeOf(layer) < level.planes();
}

bool contains(const LevelBuffer& level, TilePos tile)
{
    return tile.x >= 0 && tile.y >= 0 && tile.x < level.width() && tile.y < level.height();
}

TilePos clampInto(const LevelBuffer& level, TilePos tile)
{
    // Needs a level width and height of at least 1, because std::clamp requires its low bound not
    // to be above its high one.
    return {std::clamp(tile.x, 0, level.width() - 1), std::clamp(tile.y, 0, level.height() - 1)};
}

TileRect spanOf(TilePos a, TilePos b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::uint16_t layerValue(const LevelBuffer& level, EditLayer layer, TilePos tile)
{
    const std::uint16_t code = level.cell(planeOf(layer), tile.x, tile.y);
    switch (layer) {
    case EditLayer::Floors:
        return code & 0xFF;
    case EditLayer::Ceilings:
        return static_cast<std::uint16_t>(code >> 8);
    default:
        return code;
    }
}

void setLayerValue(LevelBuffer& level, EditLayer layer, TilePos tile, std::uint16_t value)
{
    const int plane = planeOf(layer);
    const std::uint16_t code = level.cell(plane, tile.x, tile.y);
    switch (layer) {
    case EditLayer::Floors:
        // Example: for code 0x1234 and value 0x56, a floor write gives 0x1256 and a ceiling write
        // gives 0x5634.
        level.setCell(plane, tile.x, tile.y, static_cast<std::uint16_t>((code & 0xFF00) | (value & 0xFF)));
        break;
    case EditLayer::Ceilings:
        level.setCell(plane, tile.x, tile.y, static_cast<std::uint16_t>((code & 0x00FF) | ((value & 0xFF) << 8)));
        break;
    default:
        level.setCell(plane, tile.x, tile.y, value);
        break;
    }
}

} // namespace wolf::maps
