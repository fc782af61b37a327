#pragma once

#include "layercells.h"

#include <cstdint>
#include <vector>

namespace wolf::maps {

// The items a tool writes: in alternating mode the left item where x + y is
// even and the right item where it is odd, else the item of the button side.
struct ToolItems {
    std::uint16_t left = 0;
    std::uint16_t right = 0;
    bool alternating = false;
    bool leftSide = true;

    std::uint16_t at(TilePos tile) const
    {
        if (alternating) {
            return (tile.x + tile.y) % 2 == 0 ? left : right;
        }
        return leftSide ? left : right;
    }
    // The value is one the fill would write, so filling it changes nothing.
    bool writes(std::uint16_t value) const
    {
        return alternating ? value == left || value == right : value == (leftSide ? left : right);
    }
};

// The Fill tool. The region of a seed tile is every tile reachable through
// its four neighbours whose layer value equals the seed's and, in layers
// 1..3, whose plane-0 code equals the seed's. Iterative, so a 286 x 286
// level of one value fills without deep recursion; one object serves many
// fills without new allocations.
class FloodFill {
public:
    // Whether the Fill tool at `seed` changes the level at all.
    static bool acts(const LevelBuffer& level, EditLayer layer, TilePos seed, const ToolItems& items);

    // Fills the seed's region. In alternating mode (layers 1, 2, 4 and 5) the
    // region is first filled with 0, so the checkerboard covers all of it.
    // Returns the tiles written, in the order they were painted.
    const std::vector<TilePos>& fill(LevelBuffer& level, EditLayer layer, TilePos seed, const ToolItems& items);

private:
    static bool prefills(EditLayer layer, const ToolItems& items);
    // Paints the seed's region: the pending list holds painted tiles that may
    // still have unpainted region neighbours; each round follows the first
    // region neighbour (up, right, down, left) of the list's first tile as far
    // as it leads, and tiles without region neighbours leave the list.
    void paintRegion(LevelBuffer& level, EditLayer layer, TilePos seed, const ToolItems& items);

    std::vector<std::uint8_t> painted_;
    std::vector<TilePos> order_;
};

} // namespace wolf::maps
