#include "texturegrid.h"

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
    : width_(codes.width())
    , codes_(static_cast<std::size_t>(codes.width()) * static_cast<std::size_t>(codes.height()))
{
    for (int y = 0; y < codes.height(); ++y) {
        for (int x = 0; x < codes.width(); ++x) {
            cell(x, y) = codes.solid(x, y);
        }
    }
    const auto firstFloor = static_cast<std::uint16_t>(codes.context().definitions.firstFloorCode());
    for (int pass = 0; pass < borrowingPasses; ++pass) {
        for (int y = 0; y < codes.height(); ++y) {
            for (int x = 0; x < codes.width(); ++x) {
                if (at(x, y) == firstFloor || codes.facts(codes.solid(x, y)).seeThrough) {
                    borrowFromNeighbours(codes, x, y);
                }
            }
        }
    }
    for (int y = 0; y < codes.height(); ++y) {
        for (int x = 0; x < codes.width(); ++x) {
            const std::uint16_t solid = codes.solid(x, y);
            if (codes.facts(solid).door) {
                cell(x, y) = doorTexture;
            } else if (solid == 29) {
                cell(x, y) = code29Texture;
            } else if (solid == 13 && listPosition < levelsWithCode13Texture) {
                cell(x, y) = code13Texture;
            }
        }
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
