/*
 * Builds the trace-mode passability map and flood-fills it. passabilityMap copies the level and
 * rewrites plane 0: tiles under a blocking object become the first floor code + 1, other floor
 * codes become 0, and walls keep their codes. Trace::enter stores that copy and the first floor
 * code, and Trace::fill then swaps a connected region between 0 and the first floor code through
 * fillPlaneRegion.
 */
#include "trace.h"

#include "mapeditor/definitions/columns.h"

#include <utility>
#include <vector>

namespace wolf::maps {

namespace {

// Objects of these classes block the way: 9, 59 and 100 to 199.
bool blocksTheWay(int classNumber)
{
    return classNumber == 9 || classNumber == 59 || (classNumber >= 100 && classNumber <= 199);
}

bool blockingObject(const Definitions& definitions, int object, bool savedGame)
{
    if (object == 0) {
        return false;
    }
    // Objects are looked up as entry object + objectOffset; an index of 0 or less means no line,
    // so that object does not block.
    const int index = definitions.lineOf(object + objectOffset, LineKind::Object, savedGame);
    return index > 0 && blocksTheWay(numberIn(definitions.line(index), column::nameFirst, column::nameLast));
}

} // namespace

LevelBuffer passabilityMap(const LevelBuffer& level, const Definitions& definitions, bool savedGame)
{
    LevelBuffer map = level;
    // This value is neither 0 nor the first floor code, so Trace::fill refuses these tiles and no
    // fill spreads across them.
    const auto blocked = static_cast<std::uint16_t>(definitions.firstFloorCode() + 1);
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const int object = level.planes() >= 2 ? level.cell(1, x, y) : 0;
            const std::uint16_t code = level.cell(0, x, y);
            // The object test comes first, so an object standing on a floor tile still blocks it.
            if (blockingObject(definitions, object, savedGame)) {
                map.setCell(0, x, y, blocked);
            } else if (definitions.isFloorCode(code)) {
                map.setCell(0, x, y, 0);
            }
        }
    }
    return map;
}

void fillPlaneRegion(LevelBuffer& level, int plane, int x, int y, std::uint16_t value)
{
    const int width = level.width();
    const int height = level.height();
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    const std::uint16_t target = level.cell(plane, x, y);
    // Filling with the seed's own value would never end, because every refilled cell would still
    // match the target and be pushed again.
    if (target == value) {
        return;
    }
    std::vector<std::pair<int, int>> pending{{x, y}};
    // Each cell is set before it is pushed, so it no longer matches the target and enters the
    // stack at most once.
    level.setCell(plane, x, y, value);
    while (!pending.empty()) {
        const auto [px, py] = pending.back();
        pending.pop_back();
        const std::pair<int, int> neighbours[] = {{px, py - 1}, {px + 1, py}, {px, py + 1}, {px - 1, py}};
        for (const auto& [nx, ny] : neighbours) {
            if (nx >= 0 && ny >= 0 && nx < width && ny < height && level.cell(plane, nx, ny) == target) {
                level.setCell(plane, nx, ny, value);
                pending.emplace_back(nx, ny);
            }
        }
    }
}

void Trace::enter(const LevelBuffer& level, const Definitions& definitions, bool savedGame)
{
    map_ = passabilityMap(level, definitions, savedGame);
    firstFloor_ = static_cast<std::uint16_t>(definitions.firstFloorCode());
}

std::optional<std::uint16_t> Trace::fill(int x, int y)
{
    if (!map_ || x < 0 || y < 0 || x >= map_->width() || y >= map_->height()) {
        return std::nullopt;
    }
    const std::uint16_t value = map_->cell(0, x, y);
    if (value != 0 && value != firstFloor_) {
        return std::nullopt;
    }
    // The subtraction swaps the two values: with first floor code 5, a region of 0 is filled with
    // 5 and a region of 5 with 0.
    const auto item = static_cast<std::uint16_t>(firstFloor_ - value);
    fillPlaneRegion(*map_, 0, x, y, item);
    return item;
}

} // namespace wolf::maps
