/*
 * Tests that LevelStatistics turns levels built with floorLevel and place into per-category totals
 * and per-layer value counts, and that statisticsLabels turns those totals into label text. Each
 * test counts with countLevel: passing true starts a new run and passing false adds to the current
 * one. Results are read through totals() and table(). The last test runs countAllLevels over a map
 * stored in a temporary folder, handing it a level buffer that was edited but not saved.
 */
#include "statsfixture.h"

#include "mapeditor/stats/gamestatistics.h"
#include "mapeditor/stats/levelstatistics.h"
#include "mapeditor/stats/statisticsreport.h"

#include "../mapfixture.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <map>

namespace wolf::maps {

namespace {

using test::floorLevel;
using test::place;

// One engine-limit case: the object code to place in plane 1, how many cells to fill, and the
// label expected for a single level.
struct LimitCase {
    std::uint16_t object; // 0: doors in plane 0 instead
    int count;
    std::string label;
};

} // namespace

// Each limit shows " >N" only once the count passes N (399 statics, 149 actors, 64 doors). The
// whole-game labels never add it.
TEST(LevelStatistics, EngineLimitsAppearOnlyAboveThemAndNeverForAllLevels)
{
    const test::StatsFixture fixture;
    const LimitCase cases[] = {
        {23, 399, " 399 static objects"},
        {23, 400, " 400 static objects >399"},
        {108, 149, " 149 actors"},
        {108, 150, " 150 actors >149"},
        {0, 64, "  64 doors"},
        {0, 65, "  65 doors >64"},
    };
    for (const LimitCase& limit : cases) {
        LevelBuffer level = floorLevel();
        // An object code of 0 switches the case to doors, so code 90 is placed in plane 0 instead.
        place(level, limit.object ? 1 : 0, limit.object ? limit.object : 90, limit.count);
        LevelStatistics statistics(fixture.categories);
        statistics.countLevel(level, true);
        // The fourth argument picks the whole-game form of the labels; it is false here and true
        // on the next line.
        const StatisticsLabels single = statisticsLabels(64, 64, statistics.totals(), false, true);
        const StatisticsLabels whole = statisticsLabels(64, 64, statistics.totals(), true, true);
        // Picks the label matching the case: code 23 is a static, any other non-zero code is an
        // actor, and 0 means doors.
        const std::string& shown = limit.object == 23 ? single.staticObjects
                                   : limit.object     ? single.actors
                                                      : single.doors;
        const std::string& shownWhole = limit.object == 23 ? whole.staticObjects
                                        : limit.object     ? whole.actors
                                                           : whole.doors;
        EXPECT_EQ(shown, limit.label);
        // The whole-game label is the single one cut before " >", so " 400 static objects >399"
        // becomes " 400 static objects". A label without " >" gives npos from find, and substr
        // then keeps the whole label.
        EXPECT_EQ(shownWhole, limit.label.substr(0, limit.label.find(" >")));
    }
}

TEST(LevelStatistics, TotalsByCategory)
{
    const test::StatsFixture fixture;
    LevelBuffer level = floorLevel();
    place(level, 1, 23, 5);      // static
    place(level, 1, 24, 2, 5);   // static that blocks the way
    place(level, 1, 109, 3, 7);  // actor
    place(level, 1, 19, 1, 10);  // player start: neither
    place(level, 1, 90, 4, 11);  // turn marker: neither
    place(level, 1, 500, 6, 15); // no definition: neither
    place(level, 0, 91, 2, 100); // doors
    place(level, 0, 1, 7, 200);  // walls
    LevelStatistics statistics(fixture.categories);
    statistics.countLevel(level, true);
    // Statics 5 + 2 = 7, actors 3 and doors 2. Codes 19, 90 and 500 count as none of these, and no
    // object stands in a wall.
    EXPECT_EQ(statistics.totals(), (StatisticsTotals{7, 3, 2, 0}));
    // Floor code 106 covers every cell but the 2 doors and 7 walls, hence 4096 - 9.
    EXPECT_EQ(statistics.table().count(CountTable::Layer::Walls, 106), 4096U - 9U);
    // A code with no definition still gets its own row in the table.
    EXPECT_EQ(statistics.table().count(CountTable::Layer::Objects, 500), 6U);

    // A later count of a run adds; a first one starts afresh.
    statistics.countLevel(level, false);
    // Counting the same level again with false doubles every total.
    EXPECT_EQ(statistics.totals(), (StatisticsTotals{14, 6, 4, 0}));
    statistics.countLevel(floorLevel(), true);
    // Starting a new run on an empty floor level leaves all totals at zero.
    EXPECT_EQ(statistics.totals(), StatisticsTotals{});
}

TEST(LevelStatistics, ObjectsInWalls)
{
    const test::StatsFixture fixture;
    LevelBuffer level = floorLevel();
    // The ten wall cells start at cell 0, so the three puddles and the two pushwall markers placed
    // after them also land on walls.
    place(level, 0, 1, 10);     // ten wall tiles …
    place(level, 1, 23, 3);     // … three with a puddle,
    place(level, 1, 98, 2, 3);  // two with the pushwall marker, which belongs there,
    place(level, 1, 23, 4, 64); // and puddles on the floor that are fine.
    place(level, 0, 90, 1, 20); // A door tile is no floor code either.
    place(level, 1, 108, 1, 20);
    LevelStatistics statistics(fixture.categories);
    statistics.countLevel(level, true);
    // Three puddles in walls plus the guard on the door tile give 4. The pushwall markers and the
    // floor puddles do not count.
    EXPECT_EQ(statistics.totals().objectsInWall, 4);
    EXPECT_EQ(statisticsLabels(64, 64, statistics.totals(), false, true).objectsInWall, "   4 object in wall");
    EXPECT_TRUE(statisticsLabels(64, 64, statistics.totals(), false, true).objectsInWallShown);
    // With the fifth argument false the label is hidden, as it is for a saved game.
    EXPECT_FALSE(statisticsLabels(64, 64, statistics.totals(), false, false).objectsInWallShown) << "saved game";
}

TEST(LevelStatistics, TwoPlaneLevelsCountNoStructures)
{
    const test::StatsFixture fixture;
    LevelBuffer level = floorLevel(2);
    // Plane 2 cells exist in the buffer but lie beyond the level's two planes, so they must be
    // ignored.
    place(level, 2, 0x0305, 50); // stale cells beyond the level's planes
    LevelStatistics statistics(fixture.categories);
    statistics.countLevel(level, true);
    EXPECT_FALSE(statistics.structuresCounted());
    // No floor values are recorded at all, not even the empty ones.
    EXPECT_TRUE(statistics.table().usedValues(CountTable::Layer::Floors).empty());

    LevelBuffer three = floorLevel(3);
    place(three, 2, 0x0305, 50);
    // Adding a three-plane level to the same run turns structure counting on.
    statistics.countLevel(three, false);
    EXPECT_TRUE(statistics.structuresCounted());
    // The low byte 0x05 of each plane-2 word counts as a floor value and the high byte 0x03 as a
    // ceiling value.
    EXPECT_EQ(statistics.table().count(CountTable::Layer::Floors, 5), 50U);
    EXPECT_EQ(statistics.table().count(CountTable::Layer::Ceilings, 3), 50U);
    // The other 4046 plane-2 cells hold 0, so they count as floor 0.
    EXPECT_EQ(statistics.table().count(CountTable::Layer::Floors, 0), 4096U - 50U);
}

TEST(LevelStatistics, EveryValueIsCountedWhateverTheLevelsSizeAndRuns)
{
    // Values over the whole 16-bit range, in runs and scattered, on levels
    // whose widths are not multiples of the counting stride; counted twice
    // in one run, so the second level adds to the first.
    const test::StatsFixture fixture;
    // Width 1, width 7 and width 286 cover a single column, an odd width and a wide level.
    for (const int width : {64, 1, 7, 286}) {
        LevelBuffer level;
        level.setSize(width, 9);
        std::map<std::pair<int, int>, std::uint32_t> expected;
        std::uint32_t state = 12345;
        for (int plane = 0; plane < 3; ++plane) {
            for (int y = 0; y < level.height(); ++y) {
                for (int x = 0; x < level.width(); ++x) {
                    // A linear congruential step: it makes values that are repeatable yet
                    // scattered.
                    state = state * 1103515245U + 12345U;
                    // Every third row gets a known value, 300 * plane + y. This gives runs of
                    // equal values. Other rows take the state's high 16 bits.
                    const auto value = static_cast<std::uint16_t>(y % 3 == 0 ? 300 * plane + y : state >> 16);
                    level.setCell(plane, x, y, value);
                    if (plane == 2) {
                        // Plane 2 splits into layer 2 (low byte) and layer 3 (high byte). Each
                        // cell adds 2 because the level is counted twice.
                        expected[{2, value & 0xFF}] += 2;
                        expected[{3, value >> 8}] += 2;
                    } else {
                        // Planes 0 and 1 map straight to layers 0 and 1.
                        expected[{plane, value}] += 2;
                    }
                }
            }
        }
        LevelStatistics statistics(fixture.categories);
        statistics.countLevel(level, true);
        statistics.countLevel(level, false);
        std::size_t used = 0;
        for (int layer = 0; layer < CountTable::layerCount; ++layer) {
            const auto values = statistics.table().usedValues(static_cast<CountTable::Layer>(layer));
            used += values.size();
            for (const std::uint16_t value : values) {
                EXPECT_EQ(statistics.table().count(static_cast<CountTable::Layer>(layer), value),
                          (expected[{layer, value}]))
                    << "width " << width << " layer " << layer << " value " << value;
            }
        }
        // The number of distinct used values must match the map's keys, so no value appears that
        // was never stored.
        EXPECT_EQ(used, expected.size()) << "width " << width;
    }
}

TEST(GameStatistics, CountsTheEditedLevelFromItsBufferAndLeavesItAlone)
{
    const test::StatsFixture fixture;
    // Three levels with 1, 2 and 3 guards.
    std::vector<test::FixtureLevel> levels;
    for (int n = 1; n <= 3; ++n) {
        // The third field is the plane count: level 2 has 2 planes and the others 3. Plane 1 puts
        // n guards (code 108) on row 1, and plane 0 is floor 106.
        levels.push_back({64, 64, n == 2 ? 2 : 3, "Level " + std::to_string(n), [n](int plane, int x, int y) {
                              if (plane == 1) {
                                  return static_cast<std::uint16_t>(y == 1 && x < n ? 108 : 0);
                              }
                              return static_cast<std::uint16_t>(plane == 0 ? 106 : 0);
                          }});
    }
    const test::FixtureMap fixtureMap = test::uncompressedMap(Layout::Gamemaps, levels);
    test::TempFolder folder;
    folder.write("GAMEMAPS.WL6", fixtureMap.map);
    folder.write("MAPHEAD.WL6", fixtureMap.maphead());
    const OpenResult opened = test::openMap(folder / "GAMEMAPS.WL6", 3);
    ASSERT_TRUE(opened.file);
    const LevelStore& store = opened.file->store();

    // Level 2 is being edited: a fourth guard not yet stored.
    LevelBuffer edited;
    (void)store.load(store.filePositionOf(1), edited, {});
    // Level 2's two stored guards become three in the edited buffer.
    edited.setCell(1, 10, 10, 108);
    const LevelBuffer before = edited;
    LevelStatistics statistics(fixture.categories);
    // The stale run counted an empty level; countAllLevels must replace those totals rather than
    // add to them.
    statistics.countLevel(floorLevel(), true); // a stale run is replaced
    std::vector<int> progress;
    // The buffer stands in for the stored level at the given position. The callback gets one
    // percentage per level: 100 * k / 3 gives 33, 66 and 100.
    countAllLevels(statistics, store, store.filePositionOf(1), edited,
                   [&](int percent) { progress.push_back(percent); });
    // 1 + 3 + 3 can only come out if the edited buffer was counted instead of level 2's stored
    // copy.
    EXPECT_EQ(statistics.totals().actors, 1 + 3 + 3);
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));
    // Levels 1 and 3 have three planes, so structures count even though the edited level has two.
    EXPECT_TRUE(statistics.structuresCounted());
    EXPECT_EQ(edited.cell(1, 10, 10), before.cell(1, 10, 10));
    EXPECT_EQ(edited.planes(), 2);
}

} // namespace wolf::maps
