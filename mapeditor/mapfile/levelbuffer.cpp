/*
 * Holds every plane of a level in one array of maxSide × maxSide × maxPlanes codes with a row
 * stride of maxSide, so resizing changes only which part is read. Plane p begins at row p ×
 * height_, so the planes' positions move with setSize. cell, fillCells, row and grid all derive
 * indexes from the current width and height.
 */
#include "levelbuffer.h"

#include <algorithm>
#include <cstring>

namespace wolf::maps {

LevelBuffer::LevelBuffer()
    : cells_(static_cast<std::size_t>(maxSide) * maxSide * maxPlanes, 0)
{
}

void LevelBuffer::setSize(int width, int height)
{
    // Sizes outside 1..maxSide are clamped, e.g. setSize(300, 0) gives 286 × 1.
    width_ = std::clamp(width, 1, maxSide);
    height_ = std::clamp(height, 1, maxSide);
}

void LevelBuffer::clear()
{
    // One memset: the buffer holds the largest level, and it is cleared for
    // every level loaded.
    std::memset(cells_.data(), 0, cells_.size() * sizeof(std::uint16_t));
}

void LevelBuffer::fillCells(int plane, std::size_t first, std::size_t count, std::uint16_t code)
{
    const auto width = static_cast<std::size_t>(width_);
    while (count > 0) {
        const std::size_t x = first % width;
        // Each pass fills to the row's end at most: with width 64, first 60 and count 10, four
        // cells go to x 60..63 of row 0, then six to row 1.
        const std::size_t part = std::min(count, width - x);
        const int row = plane * height_ + static_cast<int>(first / width);
        std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(index(static_cast<int>(x), row)), part, code);
        first += part;
        count -= part;
    }
}

bool LevelBuffer::planesEqual(int a, int b) const
{
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (cell(a, x, y) != cell(b, x, y)) {
                return false;
            }
        }
    }
    return true;
}

PlaneGrid LevelBuffer::grid(int plane) const
{
    const std::size_t first = index(0, plane * height_);
    return PlaneGrid{std::span<const std::uint16_t>(cells_).subspan(first), stride, width_, height_};
}

} // namespace wolf::maps
