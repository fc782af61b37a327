#pragma once

#include "mapeditor/codecs/rlew.h"

#include "common/bytes.h"

#include <algorithm>
#include <cstdint>

namespace wolf::maps {

// Where a walk over a plane's RLEW stream stopped.
struct RlewWalk {
    std::size_t pos = 0;   // the byte after the last word read
    std::size_t cells = 0; // cells given out
    bool runCut = false;   // the last run reached past the last cell
};

// Walks the RLEW stream from `pos` to `end` of `work` and hands the first
// `cells` cells out as runs: put(first cell, count, code). It stops at the
// last cell, at the end of the stream, or at a run triple that would read
// past the end of the work.
template <typename Put>
RlewWalk walkRlewCells(const ByteReader& work, std::size_t pos, std::size_t end, std::size_t cells, Put put)
{
    RlewWalk walk{pos, 0, false};
    while (walk.cells < cells && walk.pos + 2 <= end) {
        const std::uint16_t word = work.u16(walk.pos);
        walk.pos += 2;
        if (word != rlewTag) {
            put(walk.cells++, std::size_t{1}, word);
            continue;
        }
        if (walk.pos + 4 > work.size()) {
            break;
        }
        const std::size_t run = work.u16(walk.pos);
        const std::uint16_t value = work.u16(walk.pos + 2);
        walk.pos += 4;
        walk.runCut = run > cells - walk.cells;
        const std::size_t count = std::min(run, cells - walk.cells);
        if (count > 0) {
            put(walk.cells, count, value);
            walk.cells += count;
        }
    }
    return walk;
}

} // namespace wolf::maps
