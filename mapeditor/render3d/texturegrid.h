#pragma once

#include "levelcodes.h"

#include <cstdint>
#include <vector>

namespace wolf::maps {

// Plane 0 per tile, with floor and door tiles rewritten to the floor code
// whose textures they use: tiles of the first floor code and see-through
// tiles borrow a neighbour's floor code, doors use 144, code 29 uses 147 and,
// in the first six levels of the list, code 13 uses 145.
class TextureGrid {
public:
    TextureGrid(const LevelCodes& codes, int listPosition);

    std::uint16_t at(int x, int y) const { return codes_[index(x, y)]; }

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }
    std::uint16_t& cell(int x, int y) { return codes_[index(x, y)]; }
    void borrowFromNeighbours(const LevelCodes& codes, int x, int y);
    // The texture a tile of `code` ends with whatever it borrowed; 0 for none.
    static std::uint16_t fixedTexture(const LevelCodes& codes, std::uint16_t code, int listPosition);

    int width_;
    std::vector<std::uint16_t> codes_;
};

// Whether the first floor code has an image number: floors and ceilings are
// then textured from the floor codes.
bool floorTexturesInUse(const CodeContext& context);

} // namespace wolf::maps
