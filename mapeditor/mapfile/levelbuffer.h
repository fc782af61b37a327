#pragma once

#include "mapeditor/codecs/rlew.h"

#include <cstdint>
#include <vector>

namespace wolf::maps {

// The level being edited: 16-bit codes by column and row. Plane p of a level
// of height H occupies rows p × H to p × H + H − 1 (plane 0 walls, doors and
// floor codes; plane 1 objects; plane 2 floor and ceiling structures). The
// array always holds the largest level, so cells a load does not reach keep
// their codes.
class LevelBuffer {
public:
    static constexpr int maxSide = 286;
    static constexpr int maxPlanes = 3;

    LevelBuffer();

    int width() const { return width_; }
    int height() const { return height_; }
    int planes() const { return planes_; }
    void setSize(int width, int height);
    void setPlanes(int planes) { planes_ = planes; }

    std::uint16_t at(int x, int row) const { return cells_[index(x, row)]; }
    void set(int x, int row, std::uint16_t code) { cells_[index(x, row)] = code; }
    // Plane p's cell at (x, y) of the current size.
    std::uint16_t cell(int plane, int x, int y) const { return at(x, plane * height_ + y); }
    void setCell(int plane, int x, int y, std::uint16_t code) { set(x, plane * height_ + y, code); }
    // Sets `count` cells of plane p from cell `first` on, counted row by row
    // at the current size.
    void fillCells(int plane, std::size_t first, std::size_t count, std::uint16_t code);
    // Plane p's row y: width() codes from x = 0.
    const std::uint16_t* row(int plane, int y) const { return &cells_[index(0, plane * height_ + y)]; }

    void clear();
    bool planesEqual(int a, int b) const;

    // Plane p at the current size, for the RLEW compressor.
    PlaneGrid grid(int plane) const;

    // Set by loading a level: the third plane holds floor and ceiling codes,
    // and whether those merely repeat the objects plane.
    bool floorsPresent = false;
    bool floorsNotReal = false;
    // Write every third plane as a uniform plane of 0. Stays on for the rest
    // of the run once a 2-plane level was loaded, until the user turns it off.
    bool ignoreFloors = false;

private:
    static constexpr int stride = maxSide;
    static std::size_t index(int x, int row)
    {
        return static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(x);
    }

    std::vector<std::uint16_t> cells_;
    int width_ = 64;
    int height_ = 64;
    int planes_ = 3;
};

} // namespace wolf::maps
