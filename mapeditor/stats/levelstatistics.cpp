#include "levelstatistics.h"

namespace wolf::maps {

LevelStatistics::LevelStatistics(const CodeCategories& categories)
    : categories_(categories)
{
}

void LevelStatistics::countLevel(const LevelBuffer& level, bool firstOfRun)
{
    using Layer = CountTable::Layer;
    if (firstOfRun) {
        table_.clear();
        objectsInWall_ = 0;
        structuresCounted_ = false;
    }
    // Damaged files may hold levels with fewer planes; nothing is read beyond them.
    const bool objects = level.planes() >= 2;
    const bool structures = level.planes() >= 3;
    structuresCounted_ = structuresCounted_ || structures;
    const int special = categories_.specialObject();
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const std::uint16_t code = level.cell(0, x, y);
            const std::uint16_t object = objects ? level.cell(1, x, y) : 0;
            table_.add(Layer::Walls, code);
            if (objects) {
                table_.add(Layer::Objects, object);
            }
            if (structures) {
                const std::uint16_t structure = level.cell(2, x, y);
                table_.add(Layer::Floors, static_cast<std::uint16_t>(structure & 0xFF));
                table_.add(Layer::Ceilings, static_cast<std::uint16_t>(structure >> 8));
            }
            // An empty tile is no object, whatever the special object is.
            if (object != 0 && object != CodeCategories::pushwallObject && object != special
                && !categories_.isFloorCode(code)) {
                ++objectsInWall_;
            }
        }
    }
}

StatisticsTotals LevelStatistics::totals() const
{
    using Layer = CountTable::Layer;
    StatisticsTotals totals;
    totals.objectsInWall = objectsInWall_;
    for (const std::uint16_t value : table_.usedValues(Layer::Objects)) {
        if (value > CodeCategories::lastTestedObject) {
            continue;
        }
        const long long count = table_.count(Layer::Objects, value);
        totals.staticObjects += categories_.isStaticObject(value) ? count : 0;
        totals.actors += categories_.isActor(value) ? count : 0;
    }
    for (const std::uint16_t code : table_.usedValues(Layer::Walls)) {
        totals.doors += categories_.isDoor(code) ? table_.count(Layer::Walls, code) : 0;
    }
    return totals;
}

} // namespace wolf::maps
