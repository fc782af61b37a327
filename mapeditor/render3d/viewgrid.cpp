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
        // The increment is below the divisor: one carry at most.
        rest_ += increment_;
        if (rest_ >= divisor) {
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
    // Whether a ray that reaches cell (l, d) goes on.
    auto visit = [&](int l, int d) {
        if (l < limits.left || l > limits.right) {
            return false;
        }
        Reach& reach = reached[grid.index(l, d)];
        if (reach == Reach::Unknown) {
            const MapTile tile = mapTileOf(viewer, facing, l, d);
            const ViewCell seen = classify(codes, textures, tile.x, tile.y);
            grid.set(l, d, seen);
            reach = rayPasses(codes, textures, tile.x, tile.y, seen.kind) ? Reach::Passes : Reach::Blocks;
        }
        // The viewer's own tile never blocks the view, so a viewer standing
        // in a doorway still sees the level.
        return d < limits.depth && (d == 0 || reach == Reach::Passes);
    };
    for (int ray = -rayCount; ray <= rayCount; ++ray) {
        // The depth is step / 3 rounded: step 1 is at depth 0, then three
        // steps at each depth. A step to the cell of the step before goes
        // on as that one did.
        RayLateral lateral(ray);
        int l = lateral.next();
        bool going = visit(l, 0);
        for (int d = 1; going; ++d) {
            for (int step = 0; step < stepsPerTile && going; ++step) {
                const int next = lateral.next();
                if (step == 0 || next != l) {
                    l = next;
                    going = visit(l, d);
                }
            }
        }
    }
    return grid;
}

} // namespace wolf::maps
