/*
 * Tests the text report that reportLines builds from a title, the labels, the count table and the
 * definitions. In summary mode, values sharing a name are merged into one line. In detailed mode,
 * each value gets its own line with its code. The last flag adds floor and ceiling tables; these
 * are only wanted for levels with three planes. reportLevel builds one fixed level, and report
 * counts it in a new run and formats it.
 */
#include "statsfixture.h"

#include "mapeditor/stats/levelstatistics.h"
#include "mapeditor/stats/statisticsreport.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

using test::floorLevel;
using test::place;

// Walls 1 and 2 (one name), a door, guards facing four ways (one name), a
// puddle and two codes without definitions.
LevelBuffer reportLevel(int planes)
{
    LevelBuffer level = floorLevel(planes);
    // Plane 0 cells 0–20 hold 10 × code 1, 5 × code 2, one door, 2 × code 0 and 3 × code 700. The
    // 21 cells they take leave 4075 floor cells.
    place(level, 0, 1, 10);
    place(level, 0, 2, 5, 10);
    place(level, 0, 90, 1, 15);
    place(level, 0, 0, 2, 16);
    place(level, 0, 700, 3, 18);
    // Guards 108–111 fill cells 64–73 in runs of 1, 2, 3 and 4 (10 in all). The puddle is at 74
    // and undefined code 600 at 75.
    place(level, 1, 108, 1, 64);
    place(level, 1, 109, 2, 65);
    place(level, 1, 110, 3, 67);
    place(level, 1, 111, 4, 70);
    place(level, 1, 23, 1, 74);
    place(level, 1, 600, 1, 75);
    // Six plane-2 cells hold 0x0102, giving floor 2 and ceiling 1 six times each and leaving 4090
    // zeros.
    place(level, 2, 0x0102, 6, 64);
    return level;
}

std::vector<std::string> report(const test::StatsFixture& fixture, const LevelBuffer& level, bool detailed)
{
    LevelStatistics statistics(fixture.categories);
    statistics.countLevel(level, true);
    // With the whole-game flag false, the title becomes the caption, " : level " and the level
    // name.
    return reportLines({reportTitle("GAMEMAPS.WL6 - Wolfenstein 1.4 type", false, "   1 Wolf1 Map1"),
                        statisticsLabels(level.width(), level.height(), statistics.totals(), false, true),
                        statistics.table(), fixture.definitions, detailed, level.planes() == 3});
}

const std::string ruler(35, '=');

} // namespace

TEST(StatisticsReport, SummariesWhileTheDefinitionsEditorIsClosed)
{
    const test::StatsFixture fixture;
    const std::vector<std::string> expected{
        "GAMEMAPS.WL6 - Wolfenstein 1.4 type : level   1 Wolf1 Map1",
        ruler,
        " 64 x 64 tiles",
        "   1 static objects",
        "  10 actors",
        "   1 doors",
        ruler,
        "     2 0",
        "    15 Grey stone            ",
        "     1 Door vertical         ",
        "  4075 Floor                 ",
        "     3 -not in list-",
        "--objects--------------------------",
        "     1 Puddle                ",
        "    10 Guard                 ",
        "     1 -not in list-",
        "--floors---------------------------",
        "  4090     0 ",
        "     6     2 ",
        "--ceilings-------------------------",
        "  4090     0 ",
        "     6     1 ",
    };
    // Codes 1 and 2 share the name Grey stone, so summary mode merges them into one line of 15.
    // Code 0 has no name and is shown bare.
    EXPECT_EQ(report(fixture, reportLevel(3), false), expected);
}

TEST(StatisticsReport, OneLineAValueWhileTheDefinitionsEditorIsOpen)
{
    const test::StatsFixture fixture;
    const std::vector<std::string> lines = report(fixture, reportLevel(2), true);
    // Skips the title, ruler, size line, three counts and second ruler (7 lines), leaving the
    // tables.
    const std::vector<std::string> tables(lines.begin() + 7, lines.end());
    const std::vector<std::string> expected{
        "     2     0  ",
        "    10     1 Grey stone            ",
        "     5     2 Grey stone            ",
        "     1    90 Door vertical         ",
        "  4075   106 Floor                 ",
        "     3   700 -not in list-",
        "--objects--------------------------",
        "     1    23 Puddle                ",
        "     1   108 Guard                 ",
        "     2   109 Guard                 ",
        "     3   110 Guard                 ",
        "     4   111 Guard                 ",
        "     1   600 -not in list-",
    };
    EXPECT_EQ(tables, expected) << "2 planes: no floor and ceiling tables";
}

TEST(StatisticsReport, TitlesAndLargeCounts)
{
    // The whole-game form appends ", ALL LEVELS" and ignores the level name.
    EXPECT_EQ(reportTitle("Caption", true, "   2 Wolf1 Map2"), "Caption, ALL LEVELS");
    EXPECT_EQ(reportTitle("Caption", false, std::nullopt), "Caption");

    // A whole game of large levels counts past six digits; nothing is cut.
    const test::StatsFixture fixture;
    LevelBuffer level;
    // 286 × 286 = 81796 cells per level. Counting it 13 times gives 1063348, a seven-digit number
    // wider than the usual six-character count field.
    level.setSize(286, 286);
    level.setPlanes(2);
    for (int y = 0; y < 286; ++y) {
        for (int x = 0; x < 286; ++x) {
            level.setCell(0, x, y, 1);
            level.setCell(1, x, y, 65535);
        }
    }
    LevelStatistics statistics(fixture.categories);
    for (int n = 0; n < 13; ++n) {
        statistics.countLevel(level, n == 0);
    }
    const std::vector<std::string> lines =
        reportLines({"t", statisticsLabels(286, 286, statistics.totals(), true, false), statistics.table(),
                     fixture.definitions, false, false});
    // Index 7 is the first table line, after title, ruler, size, three counts and ruler.
    EXPECT_EQ(lines[7], "1063348 Grey stone            ");
    // 65535 is the highest code and is still listed.
    EXPECT_EQ(lines.back(), "1063348 -not in list-") << "the last value is listed like any other";
    EXPECT_EQ(lines[6], ruler);
    EXPECT_EQ(lines[3], "   0 static objects");
}

} // namespace wolf::maps
