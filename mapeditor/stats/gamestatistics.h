#pragma once

#include "levelstatistics.h"

#include "mapeditor/mapfile/levelstore.h"

#include <functional>

namespace wolf::maps {

// Counts every level of the list into one run, in list order. The level
// being edited is counted from its buffer, with the changes not yet stored;
// the others are decoded from the store into a buffer of their own, so the
// level being edited is never replaced. `progress` receives 0..100.
void countAllLevels(LevelStatistics& statistics, const LevelStore& store, int currentFilePosition,
                    const LevelBuffer& current, const std::function<void(int percent)>& progress = {});

} // namespace wolf::maps
