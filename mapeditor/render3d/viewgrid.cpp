#include "viewgrid.h"

#include <cstdlib>

namespace wolf::maps {

namespace {

constexpr int rayCount = screen::halfWidth; // rays -170..170
constexpr int stepsPerTile = 3;
constexpr std::uint16_t openingCode = 106;

ViewCell classify(const LevelCodes& codes, const TextureGrid& textures, int x, int y)
{
    const std::uint16_t solid = codes.solid(x, y);
    const std::uint16_t texture = textures.at(x, y);
    const SolidFacts& facts = codes.facts(solid);
    const bool object = codes.holdsObject(x, y);
    ViewCell cell;
    if (texture == 0 || codes.isFloor(texture)) {
        cell.kind = CellClass::OpenFloor;
    }
    if (object) {
        cell.kind = CellClass::Object;
    }
    if (!facts.floor && texture != 0) {
        cell.kind = CellClass::SolidWall;
    }
    if (facts.seeThrough) {
        cell.kind = CellClass::SeeThroughWall;
    }
    if (facts.door) {
        cell.kind = facts.seeThrough ? CellClass::SeeThroughDoor : CellClass::Door;
        // A door beside code 106 (west of an even code, north of an odd one)
        // is drawn open.
        const bool even = solid % 2 == 0;
        const int nx = even ? x - 1 : x;
        const int ny = even ? y : y - 1;
        if (codes.inside(nx, ny) && codes.solid(nx, ny) == openingCode) {
            cell.kind = object ? CellClass::Object : CellClass::OpenFloor;
        }
    }
    cell.framePage = facts.framePage;
    cell.extraPage = facts.extraPage;
    return cell;
}

bool rayPasses(const LevelCodes& codes, const TextureGrid& textures, int x, int y, CellClass kind)
{
    if (kind == CellClass::Door) {
        return false;
    }
    return codes.isFloor(codes.solid(x, y)) || textures.at(x, y) == 0 || kind == CellClass::Object
           || kind == CellClass::OpenFloor || kind == CellClass::SeeThroughWall || kind == CellClass::SeeThroughDoor;
}

} // namespace

ViewGrid::ViewGrid(ViewLimits limits)
    : limits_(limits)
    , cells_(limits.depth >= 0 && limits.right >= limits.left
                 ? static_cast<std::size_t>(limits.depth + 1) * static_cast<std::size_t>(limits.right - limits.left + 1)
                 : 0)
{
}

void ViewGrid::set(int l, int d, const ViewCell& cell)
{
    if (limits_.contains(l, d)) {
        cells_[index(l, d)] = cell;
    }
}

namespace {

// The lateral cell of a ray at each step: step x ray / (3 x 170) rounded to
// the nearest integer, halves away from zero, kept as a quotient and
// remainder instead of dividing per step.
class RayLateral {
public:
    explicit RayLateral(int ray)
        : increment_(2 * std::abs(ray))
        , negative_(ray < 0)
    {
    }

    int next()
    {
        rest_ += increment_;
        while (rest_ >= divisor) {
            rest_ -= divisor;
            ++magnitude_;
        }
        return negative_ ? -magnitude_ : magnitude_;
    }

private:
    static constexpr int divisor = 2 * stepsPerTile * rayCount;

    int increment_;
    bool negative_;
    int magnitude_ = 0;
    int rest_ = divisor / 2; // 2|a| + b over 2b, from a = 0
};

enum class Reach : std::uint8_t { Unknown, Passes, Blocks };

} // namespace

ViewGrid castRays(const LevelCodes& codes, const TextureGrid& textures, MapTile viewer, Facing facing)
{
    ViewGrid grid(viewLimits(viewer, facing, codes.width(), codes.height()));
    const ViewLimits& limits = grid.limits();
    // A tile's class does not depend on the ray, and each view cell is one
    // tile: each is worked out once.
    std::vector<Reach> reached(grid.cellCount(), Reach::Unknown);
    for (int ray = -rayCount; ray <= rayCount; ++ray) {
        RayLateral lateral(ray);
        // The depth is step / 3 rounded: step 1 is at depth 0, then three
        // steps at each depth.
        int d = 0;
        int stepsLeft = 1;
        std::size_t previous = grid.cellCount();
        for (;;) {
            const int l = lateral.next();
            if (stepsLeft-- == 0) {
                ++d;
                stepsLeft = stepsPerTile - 1;
            }
            if (!limits.contains(l, d)) {
                break;
            }
            const std::size_t cell = grid.index(l, d);
            if (cell == previous) {
                continue; // the step before passed it
            }
            previous = cell;
            Reach& reach = reached[cell];
            if (reach == Reach::Unknown) {
                const MapTile tile = mapTileOf(viewer, facing, l, d);
                const ViewCell seen = classify(codes, textures, tile.x, tile.y);
                grid.set(l, d, seen);
                reach = rayPasses(codes, textures, tile.x, tile.y, seen.kind) ? Reach::Passes : Reach::Blocks;
            }
            // The viewer's own tile never blocks the view, so a viewer
            // standing in a doorway still sees the level.
            if (d >= limits.depth || (d > 0 && reach == Reach::Blocks)) {
                break;
            }
        }
    }
    return grid;
}

} // namespace wolf::maps
