/*
 * Flood-fills the region of a seed tile in one edit layer by walking the painted tiles in order
 * instead of recursing. acts decides whether a fill would change anything. fill first clears the
 * region to 0 when alternating items would otherwise leave it patchy. paintRegion does the walk
 * and records each written tile in order_. painted_ and order_ are reused by every call, so the
 * returned reference only holds until the next fill on the same object.
 */
#include "floodfill.h"

#include <array>

namespace wolf::maps {

namespace {

// The order is up, right, down, left; firstRegionNeighbour tries them in this order, and that
// fixes the painting order.
constexpr std::array<TilePos, 4> neighbours{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

} // namespace

bool FloodFill::prefills(EditLayer layer, const ToolItems& items)
{
    return items.alternating && layer != EditLayer::Objects;
}

bool FloodFill::acts(const LevelBuffer& level, EditLayer layer, TilePos seed, const ToolItems& items)
{
    if (!contains(level, seed) || !hasLayer(level, layer)) {
        return false;
    }
    const std::uint16_t target = layerValue(level, layer, seed);
    // A non-zero region is cleared first, and then always gets the pattern.
    return (prefills(layer, items) && target != 0) || !items.writes(target);
}

const std::vector<TilePos>& FloodFill::fill(LevelBuffer& level, EditLayer layer, TilePos seed, const ToolItems& items)
{
    order_.clear();
    if (!acts(level, layer, seed, items)) {
        return order_;
    }
    // The first pass paints 0 over the region, so the second pass, whose region test matches the
    // seed's current value, then matches 0.
    if (prefills(layer, items) && layerValue(level, layer, seed) != 0) {
        ToolItems zero = items;
        zero.left = 0;
        zero.right = 0;
        paintRegion(level, layer, seed, zero);
        // The cleared region (and any region of 0 it now touches) gets the
        // pattern even when one of the items is 0 itself.
    }
    paintRegion(level, layer, seed, items);
    return order_;
}

void FloodFill::paintRegion(LevelBuffer& level, EditLayer layer, TilePos seed, const ToolItems& items)
{
    const int width = level.width();
    const int height = level.height();
    // painted_ marks the tiles written in this pass; it is reset here because fill can call
    // paintRegion twice.
    painted_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    order_.clear();
    // Read straight from the planes: the region test runs several times a tile.
    const PlaneGrid values = level.grid(planeOf(layer));
    const PlaneGrid codes = level.grid(0);
    // Ceilings compare the high byte (shift 8) and floors the low byte, both masked to 0xFF; every
    // other layer compares the whole 16-bit code.
    const int shift = layer == EditLayer::Ceilings ? 8 : 0;
    const unsigned mask = isStructureLayer(layer) ? 0xFFu : 0xFFFFu;
    const bool samePlane0 = layer == EditLayer::Objects; // layers 1 and 2 are plane 0 itself
    auto cellIndex = [](const PlaneGrid& grid, TilePos tile) {
        return static_cast<std::size_t>(tile.y) * grid.stride + static_cast<std::size_t>(tile.x);
    };
    // The target is read before the seed is painted, so painting can't change what later tiles are
    // compared against.
    const unsigned target = (static_cast<unsigned>(values.rows[cellIndex(values, seed)]) >> shift) & mask;
    const std::uint16_t seedCode = codes.rows[cellIndex(codes, seed)];
    auto index = [width](TilePos tile) {
        return static_cast<std::size_t>(tile.y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(tile.x);
    };
    auto inRegion = [&](TilePos tile) {
        // A tile is in the region when it lies inside the level, isn't painted yet and has the
        // seed's layer value; in the Objects layer it must also have the seed's plane-0 code.
        return tile.x >= 0 && tile.y >= 0 && tile.x < width && tile.y < height && painted_[index(tile)] == 0
               && ((static_cast<unsigned>(values.rows[cellIndex(values, tile)]) >> shift) & mask) == target
               && (!samePlane0 || codes.rows[cellIndex(codes, tile)] == seedCode);
    };
    auto paint = [&](TilePos tile) {
        painted_[index(tile)] = 1;
        // items.at picks left or right for each tile, so alternating mode lays a checkerboard by
        // the parity of x + y.
        setLayerValue(level, layer, tile, items.at(tile));
        order_.push_back(tile);
    };
    auto firstRegionNeighbour = [&](TilePos tile, TilePos& found) {
        for (const TilePos step : neighbours) {
            const TilePos next{tile.x + step.x, tile.y + step.y};
            if (inRegion(next)) {
                found = next;
                return true;
            }
        }
        return false;
    };

    paint(seed);
    // The painted tiles from `first` on are the pending list.
    std::size_t first = 0;
    // Example: a 3 x 1 level seeded at (0,0) paints (0,0), then follows right to (1,0) and (2,0);
    // after that each of the three tiles has no region neighbour and leaves the list, which ends
    // the loop.
    while (first < order_.size()) {
        TilePos next;
        if (!firstRegionNeighbour(order_[first], next)) {
            ++first;
            continue;
        }
        do {
            paint(next);
        } while (firstRegionNeighbour(next, next));
    }
}

} // namespace wolf::maps
