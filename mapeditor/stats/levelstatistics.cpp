/*
 * Counts one level's planes into the shared CountTable through a LevelTally, and keeps a running
 * total of objects that stand on tiles without a floor code. countLevel with firstOfRun set starts
 * a run; later calls add to it. totals turns the table into per-category sums using the categories
 * worked out in advance.
 */
#include "levelstatistics.h"

#include "leveltally.h"

#include <array>

namespace wolf::maps {

LevelStatistics::LevelStatistics(const CodeCategories& categories)
    : categories_(categories)
{
}

namespace {

using Layer = CountTable::Layer;

// Objects of one row standing on tiles without a floor code.
// `smallFloorCode` holds the floor-code test of the codes below 256.
long long objectsInWall(const CodeCategories& categories, const std::uint16_t* codes, const std::uint16_t* objects,
                        int width, const std::array<bool, LevelTally::smallValues>& smallFloorCode)
{
    // When there is no special object this is 0, and since empty tiles are skipped below, 0 then
    // excludes nothing.
    const int special = categories.specialObject();
    long long count = 0;
    for (int x = 0; x < width; ++x) {
        // An empty tile is no object, whatever the special object is.
        const std::uint16_t object = objects[x];
        if (object == 0) {
            continue; // most tiles
        }
        const std::uint16_t code = codes[x];
        // Codes below 256 use the per-level lookup array; larger codes ask the categories
        // directly.
        const bool floor = code < smallFloorCode.size() ? smallFloorCode[code] : categories.isFloorCode(code);
        // The bool adds 0 or 1: an object on a wall code counts, unless it is the pushwall marker
        // (98) or the special object.
        count += object != CodeCategories::pushwallObject && object != special && !floor;
    }
    return count;
}

} // namespace

void LevelStatistics::countLevel(const LevelBuffer& level, bool firstOfRun)
{
    // Resets the table, the in-wall total and the structures flag, so the run holds this level
    // only.
    if (firstOfRun) {
        table_.clear();
        objectsInWall_ = 0;
        structuresCounted_ = false;
    }
    // Damaged files may hold levels with fewer planes; nothing is read beyond them.
    const bool objects = level.planes() >= 2;
    const bool structures = level.planes() >= 3;
    structuresCounted_ = structuresCounted_ || structures;
    // The floor test for codes 0..255 is done once per level, not once per tile.
    std::array<bool, LevelTally::smallValues> smallFloorCode{};
    for (std::size_t code = 0; code < smallFloorCode.size(); ++code) {
        smallFloorCode[code] = categories_.isFloorCode(static_cast<int>(code));
    }
    // The tally buffers values below 256 and must finish() before they appear in the table.
    LevelTally tally(table_);
    long long inWall = 0;
    for (int y = 0; y < level.height(); ++y) {
        const std::uint16_t* codes = level.row(0, y);
        tally.addRow(Layer::Walls, codes, level.width());
        if (structures) {
            tally.addStructureRow(level.row(2, y), level.width());
        }
        if (objects) {
            const std::uint16_t* objectRow = level.row(1, y);
            const bool oneValue = tally.addRow(Layer::Objects, objectRow, level.width());
            // A row that is all one value and that value is 0 holds no objects, so the per-tile
            // scan is skipped. A row of all 5 is still scanned.
            if (!oneValue || objectRow[0] != 0) {
                inWall += objectsInWall(categories_, codes, objectRow, level.width(), smallFloorCode);
            }
        }
    }
    objectsInWall_ += inWall;
    // Without this step, every value below 256 would be missing from the counts.
    tally.finish();
}

StatisticsTotals LevelStatistics::totals() const
{
    StatisticsTotals totals;
    totals.objectsInWall = objectsInWall_;
    for (const std::uint16_t value : table_.usedValues(Layer::Objects)) {
        // Values above lastTestedObject were never tested, so they are left out of the object
        // totals.
        if (value > CodeCategories::lastTestedObject) {
            continue;
        }
        const long long count = table_.count(Layer::Objects, value);
        // One object value can add to both totals if it passed both class tests.
        totals.staticObjects += categories_.isStaticObject(value) ? count : 0;
        totals.actors += categories_.isActor(value) ? count : 0;
    }
    for (const std::uint16_t code : table_.usedValues(Layer::Walls)) {
        // Doors are counted from plane-0 codes, not from objects.
        totals.doors += categories_.isDoor(code) ? table_.count(Layer::Walls, code) : 0;
    }
    return totals;
}

} // namespace wolf::maps
