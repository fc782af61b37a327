/*
 * Runs the built wolfdata program's play command as a child process and checks the exit status and
 * output for each failure. TMPDIR points at a temporary folder, so any scratch copy the command
 * makes would land there and be caught.
 */
#include "common/gamerun/childprocess.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wolf {
namespace {

game::CommandResult play(std::vector<std::string> arguments)
{
    // WOLFDATA_PROGRAM is the program path supplied by the build, and "play" selects the
    // subcommand.
    arguments.insert(arguments.begin(), {WOLFDATA_PROGRAM, "play"});
    return game::runCommand(arguments);
}

// The run's failures are said plainly and leave no scratch copy behind.
TEST(PlayCommand, FailuresNameTheFolderOrProgramAndAPortThatEndsAtOnceShowsItsOutput)
{
    test::TempFolder game;
    // The folder holds a map file but no game program, which the first case reports.
    game.writeText("GAMEMAPS.WL1", "maps");
    test::TempFolder temporary;
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string said;
    };
    const std::string folder = game.path().string();
    const std::vector<Case> cases{
        {{folder}, 1, folder + ": holds no DOS game program (WOLF3D.EXE, SPEAR.EXE or SOD.EXE)"},
        {{folder, "--engine", "/no/such/port"}, 1, "/no/such/port: no such program"},
        {{folder, "--seconds", "5"}, 2, "usage: wolfdata play"},
        {{folder, "--level", "0"}, 2, "N must be a level number"},
        // echo ends at once, and what it printed shows the filled-in template:
        // the map number from 0, the copy's folder as one argument.
        {{folder, "--level", "5", "--engine", "/bin/echo", "--arguments", "--tedlevel {level} -e{episode} {folder}"},
         1,
         "ended at once; its output:\n--tedlevel 4 -e1 " + (temporary.path() / "wolf-test-game-").string()},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // env sets TMPDIR for the child alone, which is why the echo case's copy path starts
        // inside temporary.
        arguments.insert(arguments.begin(), {"env", "TMPDIR=" + temporary.path().string(), WOLFDATA_PROGRAM, "play"});
        const game::CommandResult result = game::runCommand(arguments);
        EXPECT_EQ(result.status, c.status) << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
    }
    EXPECT_EQ(play({"--help"}).status, 0);
    // Empty directories may remain, but any file left behind fails the test.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary.path())) {
        EXPECT_TRUE(entry.is_directory()) << "left behind: " << entry.path();
    }
}

} // namespace
} // namespace wolf
