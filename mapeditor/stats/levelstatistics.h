#pragma once

#include "codecategories.h"
#include "counttable.h"

#include "mapeditor/mapfile/levelbuffer.h"

namespace wolf::maps {

// The engine's limits for one level.
constexpr int maxStaticObjects = 399;
constexpr int maxActors = 149;
constexpr int maxDoors = 64;

struct StatisticsTotals {
    long long staticObjects = 0;
    long long actors = 0;
    long long doors = 0;
    long long objectsInWall = 0;

    bool operator==(const StatisticsTotals&) const = default;
};

// The counts of one level, or of a run of levels added up: the first level of
// a run starts afresh, later ones add to it.
class LevelStatistics {
public:
    // `categories` must outlive the statistics.
    explicit LevelStatistics(const CodeCategories& categories);

    void countLevel(const LevelBuffer& level, bool firstOfRun);

    const CountTable& table() const { return table_; }
    StatisticsTotals totals() const;
    // A level of the run had floors and ceilings (3 planes).
    bool structuresCounted() const { return structuresCounted_; }

private:
    const CodeCategories& categories_;
    CountTable table_;
    long long objectsInWall_ = 0;
    bool structuresCounted_ = false;
};

} // namespace wolf::maps
