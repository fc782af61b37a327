#pragma once

// The level edits worked out the plain way, from the rules the tools follow,
// to check the editor against: planes as flat arrays, regions found breadth
// first.

#include "mapeditor/mapfile/levelbuffer.h"
#include "mapeditor/view/mappicture.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace wolf::test {

using maps::EditLayer;
using maps::LevelBuffer;

struct ReferenceLevel {
    int width = 0;
    int height = 0;
    int planes = 0;
    std::vector<std::uint16_t> cells;

    static ReferenceLevel of(const LevelBuffer& level)
    {
        ReferenceLevel copy{level.width(), level.height(), level.planes(), {}};
        for (int plane = 0; plane < copy.planes; ++plane) {
            for (int y = 0; y < copy.height; ++y) {
                for (int x = 0; x < copy.width; ++x) {
                    copy.cells.push_back(level.cell(plane, x, y));
                }
            }
        }
        return copy;
    }
    std::uint16_t& at(int plane, int x, int y)
    {
        return cells[static_cast<std::size_t>((plane * height + y) * width + x)];
    }
    bool operator==(const ReferenceLevel&) const = default;

    // Layers 1..3 are whole words of planes 0 and 1, 4 and 5 the low and high
    // byte of plane 2.
    int value(EditLayer layer, int x, int y)
    {
        switch (layer) {
        case EditLayer::Objects:
            return at(1, x, y);
        case EditLayer::Floors:
            return at(2, x, y) & 0xFF;
        case EditLayer::Ceilings:
            return at(2, x, y) >> 8;
        default:
            return at(0, x, y);
        }
    }
    void setValue(EditLayer layer, int x, int y, int v)
    {
        switch (layer) {
        case EditLayer::Objects:
            at(1, x, y) = static_cast<std::uint16_t>(v);
            break;
        case EditLayer::Floors:
            at(2, x, y) = static_cast<std::uint16_t>((at(2, x, y) & 0xFF00) | v);
            break;
        case EditLayer::Ceilings:
            at(2, x, y) = static_cast<std::uint16_t>((at(2, x, y) & 0xFF) | (v << 8));
            break;
        default:
            at(0, x, y) = static_cast<std::uint16_t>(v);
        }
    }

    // The 4-connected tiles of the seed's layer value (and, in layers 1..3,
    // its plane-0 code).
    std::vector<std::pair<int, int>> region(EditLayer layer, int sx, int sy)
    {
        const bool structure = layer == EditLayer::Floors || layer == EditLayer::Ceilings;
        const int target = value(layer, sx, sy);
        const int code = at(0, sx, sy);
        std::vector<bool> seen(static_cast<std::size_t>(width * height));
        std::vector<std::pair<int, int>> found;
        std::deque<std::pair<int, int>> queue{{sx, sy}};
        seen[static_cast<std::size_t>(sy * width + sx)] = true;
        while (!queue.empty()) {
            const auto [x, y] = queue.front();
            queue.pop_front();
            found.emplace_back(x, y);
            for (const auto& [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height
                    || seen[static_cast<std::size_t>(ny * width + nx)]) {
                    continue;
                }
                if (value(layer, nx, ny) == target && (structure || at(0, nx, ny) == code)) {
                    seen[static_cast<std::size_t>(ny * width + nx)] = true;
                    queue.emplace_back(nx, ny);
                }
            }
        }
        return found;
    }

    // The Fill tool: alternating fills of layers 1, 2, 4, 5 clear the region
    // to 0 first, then lay the checkerboard over the region of 0 around the
    // seed; a fill whose target is already an item does nothing.
    void fill(EditLayer layer, int sx, int sy, int left, int right, bool alternating, bool leftSide)
    {
        const int target = value(layer, sx, sy);
        if (alternating && layer != EditLayer::Objects) {
            if (target != 0) {
                for (const auto& [x, y] : region(layer, sx, sy)) {
                    setValue(layer, x, y, 0);
                }
            } else if (left == 0 || right == 0) {
                return;
            }
        } else if (alternating ? (target == left || target == right) : target == (leftSide ? left : right)) {
            return;
        }
        for (const auto& [x, y] : region(layer, sx, sy)) {
            setValue(layer, x, y, alternating ? ((x + y) % 2 == 0 ? left : right) : (leftSide ? left : right));
        }
    }
};

} // namespace wolf::test
