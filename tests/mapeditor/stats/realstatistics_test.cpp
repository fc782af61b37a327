/*
 * Checks LevelStatistics against an independent count of the real shareware levels and skips the
 * test when the files are absent. Each of the 10 levels is loaded, counted on its own and compared
 * with countedByTheGame, which applies the game's code ranges directly. The per-level counts are
 * summed, and countAllLevels over the whole map must reach the same totals. Definitions and
 * classes come from the source data folder.
 */
#include "mapeditor/definitions/classtest.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "mapeditor/stats/codecategories.h"
#include "mapeditor/stats/gamestatistics.h"
#include "mapeditor/stats/levelstatistics.h"

#include "../mapfixture.h"

#include "support/gamedata.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

// Both bounds are inclusive.
bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// What the game itself makes of a level's planes: static objects from object
// codes 23 to 74 and the dead guard 124 (which the definitions call a
// decoration), actors from 108 to 227, doors from plane-0 codes 90 to 101.
// Objects other than the pushwall marker on tiles that are not floor codes
// (106 to 143) stand in walls.
StatisticsTotals countedByTheGame(const LevelBuffer& level)
{
    StatisticsTotals totals;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const int code = level.cell(0, x, y);
            const int object = level.cell(1, x, y);
            // Code 124 lies inside the actor range but counts as a static object.
            totals.staticObjects += within(object, 23, 74) || object == 124 ? 1 : 0;
            // Code 124 is left out here so that it counts only once, as a static.
            totals.actors += within(object, 108, 227) && object != 124 ? 1 : 0;
            totals.doors += within(code, 90, 101) ? 1 : 0;
            // The pushwall marker 98 is the only object allowed on a non-floor tile.
            totals.objectsInWall += object != 0 && object != 98 && !within(code, 106, 143) ? 1 : 0;
        }
    }
    return totals;
}

} // namespace

TEST(RealStatistics, SharewareLevelsAgreeWithTheGamesOwnCounts)
{
    const auto mapPath = test::realGameFile("GAMEMAPS.WL1");
    if (!mapPath) {
        GTEST_SKIP() << "the shareware map files are not present";
    }
    const OpenResult opened = test::openMap(*mapPath, 5);
    ASSERT_TRUE(opened.file);
    const LevelStore& store = opened.file->store();
    // The shareware map holds exactly 10 levels.
    ASSERT_EQ(store.levelCount(), 10);
    const Definitions definitions(
        readDefinitionsFile(test::sourceDataFolder() / "BRAKMIR" / "wolfensteinSW.txt").lines);
    const Classes classes = readClassesFile(test::sourceDataFolder() / "BRAKMIR" / "normal.inf");
    const CodeCategories categories(ClassTestContext(definitions, classes));

    LevelStatistics statistics(categories);
    StatisticsTotals game;
    for (int list = 0; list < store.levelCount(); ++list) {
        LevelBuffer level;
        (void)store.load(store.filePositionOf(list), level, {});
        // Each level starts its own run, so its totals can be compared alone.
        statistics.countLevel(level, true);
        const StatisticsTotals expected = countedByTheGame(level);
        EXPECT_EQ(statistics.totals(), expected) << "level " << list + 1;
        EXPECT_GT(expected.staticObjects, 0);
        EXPECT_GT(expected.actors, 0);
        // The game loads every shareware level, so none of them can pass the engine limits.
        EXPECT_LE(expected.staticObjects, maxStaticObjects) << "the game loads every shareware level";
        EXPECT_LE(expected.actors, maxActors);
        EXPECT_LE(expected.doors, maxDoors);
        game.staticObjects += expected.staticObjects;
        game.actors += expected.actors;
        game.doors += expected.doors;
        game.objectsInWall += expected.objectsInWall;
    }
    LevelBuffer current;
    (void)store.load(store.filePositionOf(0), current, {});
    // The buffer is level 1 as stored, so the whole-game count must equal the sum of the stored
    // levels.
    countAllLevels(statistics, store, store.filePositionOf(0), current);
    EXPECT_EQ(statistics.totals(), game);
}

} // namespace wolf::maps
