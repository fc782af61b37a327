/*
 * Finds, checks and moves the player start, an object-plane code from 19 to 22 whose offset from
 * 19 gives the facing. findPlayerStart returns the first start code in row order, and canStartOn
 * tests a tile's plane-0 code. movePlayerStart clears every start code before writing the new one,
 * so exactly one start remains afterwards.
 */
#include "playerstart.h"

namespace wolf::maps {

namespace {

constexpr int firstStartCode = 19;
constexpr int lastStartCode = 22;
constexpr int lastWallOrDoorCode = 101;

} // namespace

std::optional<PlayerStart> findPlayerStart(const LevelBuffer& level)
{
    if (level.planes() < 2) {
        return std::nullopt;
    }
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const int code = level.cell(1, x, y);
            if (code >= firstStartCode && code <= lastStartCode) {
                // Example: code 21 gives Facing value 2.
                return PlayerStart{{x, y}, static_cast<Facing>(code - firstStartCode)};
            }
        }
    }
    return std::nullopt;
}

bool canStartOn(const LevelBuffer& level, MapTile tile)
{
    if (level.planes() < 2 || tile.x < 0 || tile.y < 0 || tile.x >= level.width() || tile.y >= level.height()) {
        return false;
    }
    const int code = level.cell(0, tile.x, tile.y);
    // Plane-0 codes 1 to 101 are refused; 0 and any code above 101 can take the start.
    return code < 1 || code > lastWallOrDoorCode;
}

void movePlayerStart(LevelBuffer& level, const PlayerStart& start)
{
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const int code = level.cell(1, x, y);
            if (code >= firstStartCode && code <= lastStartCode) {
                level.setCell(1, x, y, 0);
            }
        }
    }
    // The start code overwrites whatever object the target cell held.
    level.setCell(1, start.tile.x, start.tile.y,
                  static_cast<std::uint16_t>(firstStartCode + static_cast<int>(start.facing)));
}

} // namespace wolf::maps
