#pragma once

namespace wolf::maps {

// The 3D picture: 340 columns by 170 rows of palette indices. Screen
// coordinates run X = -170..169 (column X + 170) and Y = -85..84 (row Y + 85),
// Y growing downward.
namespace screen {
constexpr int width = 340;
constexpr int height = 170;
constexpr int halfWidth = width / 2;
constexpr int halfHeight = height / 2;
// A wall one tile high fills the screen height at distance 1: the focal
// length in pixels, and the 90 degree field of view, come from it.
constexpr double focal = halfWidth;
} // namespace screen

// Where the viewer looks: 0 N (toward smaller y), 1 E, 2 S, 3 W.
enum class Facing { North = 0, East = 1, South = 2, West = 3 };

struct MapTile {
    int x = 0;
    int y = 0;
    bool operator==(const MapTile&) const = default;
};

// The cells a viewer at `viewer` facing `facing` can reach in a level of
// `width` x `height` tiles: lateral l (right positive) from `left` to
// `right`, depth d (forward) from 0 to `depth`.
struct ViewLimits {
    int left = 0;
    int right = 0;
    int depth = 0;

    bool contains(int l, int d) const { return l >= left && l <= right && d >= 0 && d <= depth; }
};

ViewLimits viewLimits(MapTile viewer, Facing facing, int width, int height);

// The map tile of view cell (l, d).
MapTile mapTileOf(MapTile viewer, Facing facing, int l, int d);

} // namespace wolf::maps
