#pragma once

#include "levelcodes.h"

#include <cstdint>
#include <vector>

namespace wolf::maps {

// Plane 0 per tile, with floor and door tiles rewritten to the floor code
// whose textures they use: tiles of the first floor code and see-through
// tiles borrow a neighbour's floor code, doors use 144, code 29 uses 147 and,
// in the first six levels of the list, code 13 uses 145. Only the borrowing
// tiles are worked out ahead; the others are read from the level as asked.
class TextureGrid {
public:
    // `codes` must outlive the grid.
    TextureGrid(const LevelCodes& codes, int listPosition);

    std::uint16_t at(int x, int y) const;

private:
    std::size_t index(int x, int y) const;
    bool borrows(std::uint16_t code) const { return code == firstFloor_ || codes_.seeThrough(code); }
    // The code a tile holds while the borrowing goes on.
    std::uint16_t held(int x, int y) const;
    // The borrowing tile's place in `borrowing_`.
    std::size_t borrowingEntry(int x, int y) const;
    void borrowFromNeighbours(int x, int y);
    // The texture a tile of `code` ends with whatever it borrowed; 0 for none.
    std::uint16_t fixedTexture(std::uint16_t code) const;

    const LevelCodes& codes_;
    int listPosition_;
    std::uint16_t firstFloor_;
    // The borrowing tiles by index (row by row, the order the passes visit
    // them) and the codes they hold.
    std::vector<std::size_t> borrowing_;
    std::vector<std::uint16_t> borrowed_;
};

// Whether the first floor code has an image number: floors and ceilings are
// then textured from the floor codes.
bool floorTexturesInUse(const CodeContext& context);

} // namespace wolf::maps
