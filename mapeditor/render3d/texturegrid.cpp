#include "texturegrid.h"

#include <algorithm>
#include <array>

namespace wolf::maps {

namespace {

constexpr std::uint16_t doorTexture = 144;
constexpr std::uint16_t code13Texture = 145;
constexpr std::uint16_t code29Texture = 147;
constexpr int levelsWithCode13Texture = 6;
constexpr int borrowingPasses = 2;

} // namespace

bool floorTexturesInUse(const CodeContext& context)
{
    return context.solidImageNumber(context.definitions.firstFloorCode()) > 0;
}

TextureGrid::TextureGrid(const LevelCodes& codes, int listPosition)
    : codes_(codes)
    , listPosition_(listPosition)
    , firstFloor_(static_cast<std::uint16_t>(codes.context().definitions.firstFloorCode()))
{
    // Tiles of the first floor code borrow as long as they hold it, and a
    // tile of another code never comes to hold it: the borrowing tiles are
    // known before the passes. Codes below 256 are tested from a table,
    // which keeps the scan free of unpredictable branches.
    std::array<bool, 256> smallBorrows{};
    for (std::size_t code = 0; code < smallBorrows.size(); ++code) {
        smallBorrows[code] = borrows(static_cast<std::uint16_t>(code));
    }
    for (int y = 0; y < codes.height(); ++y) {
        const std::uint16_t* row = codes.solidRow(y);
        for (int x = 0; x < codes.width(); ++x) {
            const std::uint16_t code = row[x];
            if (code < smallBorrows.size() ? smallBorrows[code] : borrows(code)) {
                borrowing_.push_back(index(x, y));
                borrowed_.push_back(code);
            }
        }
    }
    for (int pass = 0; pass < borrowingPasses; ++pass) {
        for (std::size_t k = 0; k < borrowing_.size(); ++k) {
            const int x = static_cast<int>(borrowing_[k] % static_cast<std::size_t>(codes.width()));
            const int y = static_cast<int>(borrowing_[k] / static_cast<std::size_t>(codes.width()));
            if (borrowed_[k] == firstFloor_ || codes.seeThrough(codes.solid(x, y))) {
                borrowFromNeighbours(x, y);
            }
        }
    }
}

std::uint16_t TextureGrid::at(int x, int y) const
{
    const std::uint16_t code = codes_.solid(x, y);
    if (const std::uint16_t fixed = fixedTexture(code)) {
        return fixed;
    }
    return borrows(code) ? borrowed_[borrowingEntry(x, y)] : code;
}

std::size_t TextureGrid::index(int x, int y) const
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(codes_.width()) + static_cast<std::size_t>(x);
}

std::size_t TextureGrid::borrowingEntry(int x, int y) const
{
    const auto found = std::lower_bound(borrowing_.begin(), borrowing_.end(), index(x, y));
    return static_cast<std::size_t>(found - borrowing_.begin());
}

std::uint16_t TextureGrid::held(int x, int y) const
{
    const std::uint16_t code = codes_.solid(x, y);
    return borrows(code) ? borrowed_[borrowingEntry(x, y)] : code;
}

std::uint16_t TextureGrid::fixedTexture(std::uint16_t code) const
{
    if (codes_.facts(code).door) {
        return doorTexture;
    }
    if (code == 29) {
        return code29Texture;
    }
    return code == 13 && listPosition_ < levelsWithCode13Texture ? code13Texture : 0;
}

void TextureGrid::borrowFromNeighbours(int x, int y)
{
    // West, south, north, east: the first neighbour with a floor code of its
    // own wins; otherwise the last one tried stays.
    constexpr int steps[4][2] = {{-1, 0}, {0, 1}, {0, -1}, {1, 0}};
    std::uint16_t& code = borrowed_[borrowingEntry(x, y)];
    for (const auto& step : steps) {
        const int nx = x + step[0];
        const int ny = y + step[1];
        if (!codes_.inside(nx, ny)) {
            continue;
        }
        code = held(nx, ny);
        if (code != firstFloor_ && codes_.isFloor(code)) {
            return;
        }
    }
}

} // namespace wolf::maps
