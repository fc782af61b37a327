/*
 * Counts every level in the store's list into one statistics run, reporting progress after each
 * level.
 */
#include "gamestatistics.h"

namespace wolf::maps {

void countAllLevels(LevelStatistics& statistics, const LevelStore& store, int currentFilePosition,
                    const LevelBuffer& current, const std::function<void(int percent)>& progress)
{
    LevelBuffer other;
    const int levels = store.levelCount();
    for (int list = 0; list < levels; ++list) {
        const int file = store.filePositionOf(list);
        // The level being edited is recognised by its file position, not by its place in the list.
        if (file == currentFilePosition) {
            statistics.countLevel(current, list == 0);
        } else {
            (void)store.load(file, other, {});
            // Only the first list entry starts the run afresh; each later level adds to it.
            statistics.countLevel(other, list == 0);
        }
        if (progress) {
            // With 60 levels, the 30th reports 30*100/60 = 50, and the last reports exactly 100.
            progress((list + 1) * 100 / levels);
        }
    }
}

} // namespace wolf::maps
