#include "texturegrid.h"

#include <algorithm>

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

std::uint16_t TextureGrid::fixedTexture(const LevelCodes& codes, std::uint16_t code, int listPosition)
{
    if (codes.facts(code).door) {
        return doorTexture;
    }
    if (code == 29) {
        return code29Texture;
    }
    return code == 13 && listPosition < levelsWithCode13Texture ? code13Texture : 0;
}

TextureGrid::TextureGrid(const LevelCodes& codes, int listPosition)
    : width_(codes.width())
    , codes_(static_cast<std::size_t>(codes.width()) * static_cast<std::size_t>(codes.height()))
{
    for (int y = 0; y < codes.height(); ++y) {
        const std::uint16_t* row = codes.solidRow(y);
        std::copy(row, row + width_, codes_.begin() + static_cast<std::ptrdiff_t>(index(0, y)));
    }
    // The tiles that borrow a neighbour's floor code (see-through tiles and,
    // as long as they hold it, tiles of the first floor code: a tile of
    // another code never comes to hold it), in the order the passes visit
    // them, and the textures doors and codes 29 and 13 get once the
    // borrowing is done. Neighbouring tiles mostly hold the same code.
    const auto firstFloor = static_cast<std::uint16_t>(codes.context().definitions.firstFloorCode());
    auto borrows = [&](std::uint16_t code) { return code == firstFloor || codes.facts(code).seeThrough; };
    std::vector<std::size_t> borrowing;
    std::vector<std::pair<std::size_t, std::uint16_t>> fixed;
    std::uint16_t lastCode = 0;
    bool lastBorrows = borrows(lastCode);
    std::uint16_t lastFixed = fixedTexture(codes, lastCode, listPosition);
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        const std::uint16_t code = codes_[i];
        if (code != lastCode) {
            lastCode = code;
            lastBorrows = borrows(code);
            lastFixed = fixedTexture(codes, code, listPosition);
        }
        if (lastBorrows) {
            borrowing.push_back(i);
        }
        if (lastFixed != 0) {
            fixed.emplace_back(i, lastFixed);
        }
    }
    for (int pass = 0; pass < borrowingPasses; ++pass) {
        for (const std::size_t i : borrowing) {
            const int x = static_cast<int>(i % static_cast<std::size_t>(width_));
            const int y = static_cast<int>(i / static_cast<std::size_t>(width_));
            if (codes_[i] == firstFloor || codes.facts(codes.solid(x, y)).seeThrough) {
                borrowFromNeighbours(codes, x, y);
            }
        }
    }
    for (const auto& [i, texture] : fixed) {
        codes_[i] = texture;
    }
}

void TextureGrid::borrowFromNeighbours(const LevelCodes& codes, int x, int y)
{
    // West, south, north, east: the first neighbour with a floor code of its
    // own wins; otherwise the last one tried stays.
    constexpr int steps[4][2] = {{-1, 0}, {0, 1}, {0, -1}, {1, 0}};
    const auto firstFloor = static_cast<std::uint16_t>(codes.context().definitions.firstFloorCode());
    for (const auto& step : steps) {
        const int nx = x + step[0];
        const int ny = y + step[1];
        if (!codes.inside(nx, ny)) {
            continue;
        }
        const std::uint16_t neighbour = at(nx, ny);
        cell(x, y) = neighbour;
        if (neighbour != firstFloor && codes.isFloor(neighbour)) {
            return;
        }
    }
}

} // namespace wolf::maps
