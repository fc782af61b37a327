/*
 * Runs the wolfdata program's "maps stats" command as a child process on a generated sample game
 * and checks its output. Standard output and errors are both captured into a file in the temporary
 * folder and split into lines. The level report is compared line for line with one built
 * in-process from the same files and definitions. The whole-game run is checked against a recount
 * of every level, and bad arguments and missing files must give a failing exit status and a
 * message.
 */
#include "mapeditor/definitions/classtest.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "mapeditor/mapfile/mapfile.h"
#include "mapeditor/stats/codecategories.h"
#include "mapeditor/stats/levelstatistics.h"
#include "mapeditor/stats/statisticsreport.h"

#include "tools/wolfdata/samplegame.h"

#include "common/random.h"

#include "support/gamedata.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

namespace wolf::maps {

namespace {

// status stays -1 when the child does not exit normally.
struct CommandRun {
    int status = -1;
    std::vector<std::string> lines;
};

CommandRun wolfdata(const std::string& arguments, const test::TempFolder& folder)
{
    const std::filesystem::path output = folder / "out.txt";
    // Paths are wrapped in single quotes for the shell. 2>&1 merges error text into the same file,
    // so messages show up in lines.
    const std::string command =
        std::string("'") + WOLFDATA_PROGRAM + "' maps stats " + arguments + " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    CommandRun run;
    // WIFEXITED and WEXITSTATUS pull the exit code out of the status that std::system returns.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream text(test::readText(output));
    for (std::string line; std::getline(text, line);) {
        run.lines.push_back(line);
    }
    return run;
}

} // namespace

// The sample game has 4 levels, so the definitions the map window proposes
// first are those of Spear of Destiny.
TEST(StatsCommand, ReportsALevelOrTheWholeSampleGame)
{
    test::TempFolder folder;
    cli::writeSampleMaps({folder.path(), false});
    const std::string maps = "'" + (folder / "GAMEMAPS.WL6").string() + "'";

    // Level numbers on the command line start at 1, so level 3 is list position 2 below.
    const CommandRun level = wolfdata(maps + " 3", folder);
    ASSERT_EQ(level.status, 0) << (level.lines.empty() ? "" : level.lines[0]);
    ASSERT_GT(level.lines.size(), 10U);
    const std::string caption = mapCaption(folder / "GAMEMAPS.WL6", nameGameType(false, 4, false));
    const std::string title = caption + " : level   3 ";
    EXPECT_EQ(level.lines[0].substr(0, title.size()), title);

    // The same report, made here from the supplied files the window would take.
    const OpenResult opened = [&] {
        SeededRandom random(1);
        OpenHooks hooks{random, {}, {}};
        return MapFile::open(folder / "GAMEMAPS.WL6", hooks);
    }();
    ASSERT_TRUE(opened.file);
    const LevelStore& store = opened.file->store();
    // The same definitions the window would propose for a four-level game, as the comment above
    // says.
    const Definitions definitions(readDefinitionsFile(test::sourceDataFolder() / "BRAKMIR" / "spear.txt").lines);
    const Classes classes = readClassesFile(test::sourceDataFolder() / "BRAKMIR" / "normal.inf");
    const CodeCategories categories(ClassTestContext(definitions, classes));
    LevelStatistics statistics(categories);
    LevelBuffer buffer;
    (void)store.load(store.filePositionOf(2), buffer, {});
    statistics.countLevel(buffer, true);
    // The command's own first line is reused as the title, so this compares the body of the
    // report.
    const std::vector<std::string> expected =
        reportLines({level.lines[0], statisticsLabels(64, 64, statistics.totals(), false, true), statistics.table(),
                     definitions, false, buffer.planes() == 3});
    EXPECT_EQ(level.lines, expected);
    EXPECT_GT(statistics.totals().actors, 2);
    EXPECT_GT(statistics.totals().doors, 6);

    // With no level number, the command reports the whole game.
    const CommandRun game = wolfdata(maps, folder);
    ASSERT_EQ(game.status, 0);
    EXPECT_EQ(game.lines[0], caption + ", ALL LEVELS");
    for (int list = 0; list < store.levelCount(); ++list) {
        (void)store.load(store.filePositionOf(list), buffer, {});
        // Reusing statistics, list 0 starts a new run and each later level adds to it.
        statistics.countLevel(buffer, list == 0);
    }
    EXPECT_EQ(game.lines[3], statisticsLabels(64, 64, statistics.totals(), true, true).staticObjects);
    EXPECT_EQ(game.lines[4], statisticsLabels(64, 64, statistics.totals(), true, true).actors);
}

TEST(StatsCommand, BadArgumentsAndFiles)
{
    test::TempFolder folder;
    cli::writeSampleMaps({folder.path(), false});
    const std::string maps = "'" + (folder / "GAMEMAPS.WL6").string() + "'";
    // Status 2 is expected both with no arguments and with an unknown option.
    EXPECT_EQ(wolfdata("", folder).status, 2);
    EXPECT_EQ(wolfdata(maps + " 1 --colour", folder).status, 2);

    const CommandRun missingLevel = wolfdata(maps + " 9", folder);
    EXPECT_NE(missingLevel.status, 0);
    ASSERT_FALSE(missingLevel.lines.empty());
    // The message must name the missing level.
    EXPECT_NE(missingLevel.lines[0].find("there is no level 9"), std::string::npos) << missingLevel.lines[0];

    const CommandRun missingDefinitions =
        wolfdata(maps + " --definitions '" + (folder / "none.txt").string() + "'", folder);
    EXPECT_NE(missingDefinitions.status, 0);
    ASSERT_FALSE(missingDefinitions.lines.empty());
    // The message must name the definitions file that could not be read.
    EXPECT_NE(missingDefinitions.lines[0].find("none.txt"), std::string::npos) << missingDefinitions.lines[0];
}

} // namespace wolf::maps
