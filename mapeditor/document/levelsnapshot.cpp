/*
 * Copies every cell of a level buffer, together with its size, plane count and a title, into a
 * flat vector, and writes them back later. The vector is filled plane by plane, then row by row,
 * then column by column.
 */
#include "levelsnapshot.h"

namespace wolf::maps {

LevelSnapshot LevelSnapshot::take(const LevelBuffer& level, const std::string& title)
{
    LevelSnapshot snapshot;
    snapshot.width_ = level.width();
    snapshot.height_ = level.height();
    snapshot.planes_ = level.planes();
    snapshot.title_ = title;
    snapshot.cells_.reserve(static_cast<std::size_t>(snapshot.planes_ * snapshot.width_ * snapshot.height_));
    for (int plane = 0; plane < snapshot.planes_; ++plane) {
        for (int y = 0; y < snapshot.height_; ++y) {
            for (int x = 0; x < snapshot.width_; ++x) {
                snapshot.cells_.push_back(level.cell(plane, x, y));
            }
        }
    }
    return snapshot;
}

void LevelSnapshot::restoreInto(LevelBuffer& level) const
{
    level.setSize(width_, height_);
    level.setPlanes(planes_);
    // Reading uses the same plane, row and column order as take(), so `i` meets the cells in the
    // order they were pushed. The size and plane count are set first, so every position written
    // exists.
    std::size_t i = 0;
    for (int plane = 0; plane < planes_; ++plane) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                level.setCell(plane, x, y, cells_[i++]);
            }
        }
    }
}

} // namespace wolf::maps
