#pragma once

#include "texturegrid.h"
#include "viewgeometry.h"

#include <vector>

namespace wolf::maps {

// How a view cell is drawn.
enum class CellClass : std::uint8_t {
    NotSeen = 0,
    SolidWall = 1,
    Object = 2,
    OpenFloor = 3,
    SeeThroughWall = 4,
    Door = 5,
    SeeThroughDoor = 6,
};

// A floor, an object or a drawn-open door: the view passes and walls beside
// it show their faces.
inline bool isOpen(CellClass c)
{
    return c == CellClass::Object || c == CellClass::OpenFloor;
}

inline bool isDoorClass(CellClass c)
{
    return c == CellClass::Door || c == CellClass::SeeThroughDoor;
}

struct ViewCell {
    CellClass kind = CellClass::NotSeen;
    int framePage = 0;
    int extraPage = 0;
};

// The cells the rays reach, by lateral l and depth d within the limits;
// cells outside read as not seen.
class ViewGrid {
public:
    explicit ViewGrid(ViewLimits limits);

    const ViewLimits& limits() const { return limits_; }
    const ViewCell& at(int l, int d) const { return limits_.contains(l, d) ? cells_[index(l, d)] : outside_; }
    CellClass kindAt(int l, int d) const { return at(l, d).kind; }
    void set(int l, int d, const ViewCell& cell);

    // Cells within the limits, numbered row by row from the viewer's row.
    std::size_t cellCount() const { return cells_.size(); }
    std::size_t index(int l, int d) const
    {
        return static_cast<std::size_t>(d) * static_cast<std::size_t>(limits_.right - limits_.left + 1)
               + static_cast<std::size_t>(l - limits_.left);
    }

private:
    static constexpr ViewCell outside_{};

    ViewLimits limits_;
    std::vector<ViewCell> cells_;
};

// The ray pass: 341 rays fanned over the view, stepping a third of a tile,
// classify every tile they reach and stop at walls, doors and the level's
// edge.
ViewGrid castRays(const LevelCodes& codes, const TextureGrid& textures, MapTile viewer, Facing facing);

} // namespace wolf::maps
