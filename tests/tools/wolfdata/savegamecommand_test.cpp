/*
 * Runs wolfdata's "maps savegame" command on a saved game built by SavedGameFixture. It checks the
 * printed summary, the level file and the PNG the command writes, and the exit statuses when no
 * level can be read. Output and errors go to a file that is read back after each run.
 */
#include "../../mapeditor/savedgamefixture.h"

#include "common/files.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

using wolf::Bytes;

int runSavegame(const std::string& arguments, const std::filesystem::path& output)
{
    // The program and file paths are wrapped in single quotes for the shell, and both output
    // streams go to the output file.
    const std::string command =
        std::string("'") + WOLFDATA_PROGRAM + "' maps savegame " + arguments + " > '" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // Gives the exit status when the program ended normally, and -1 otherwise, as when a signal
    // ends it.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(SavegameCommand, DescribesTheSavedGameAndWritesItsLevel)
{
    wolf::test::TempFolder dir;
    wolf::test::SavedGameFixture fixture(true);
    fixture.addRoom();
    fixture.addActor({1, 3, 2, 10, 12, 0});
    fixture.statics = {{7, 20, 30, 0}};
    fixture.addDoor({30, 2, 1, 1});
    const auto save = dir.write("SAVEGAM0.WL6", fixture.build());
    const auto output = dir / "out.txt";
    const auto lvl = dir / "level.lvl";
    const auto png = dir / "level.png";

    ASSERT_EQ(
        runSavegame("'" + save.string() + "' --lvl '" + lvl.string() + "' --render '" + png.string() + "'", output), 0)
        << wolf::test::readText(output);
    EXPECT_EQ(wolf::test::readText(output), "Description: At the gate\n"
                                            "Level: 5\n"
                                            "Skill: 3\n"
                                            "Kind: later (tile map at 200, SAVEGAM layout)\n"
                                            "Actor record size: 60\n"
                                            "Static object record size: 8\n"
                                            "Actors: 1\n"
                                            "Static objects: 1\n"
                                            "Doors: 1\n"
                                            "Wrote "
                                                + lvl.string() + "\nWrote " + png.string() + "\n");
    // The level file: 64 x 64 in three planes, column by column.
    const Bytes level = wolf::readFile(lvl);
    // 9 header bytes, then three planes of 64 * 64 two-byte words.
    ASSERT_EQ(level.size(), 9u + 3u * 8192u);
    EXPECT_EQ(level[7], 0);
    const auto word = [&](int plane, int x, int y) {
        // Tile (x, y) lies at 9 + plane * 8192 + 2 * (x * 64 + y) and is read little-endian; (30,
        // 2) in plane 0 sits at 9 + 2 * 1922 = 3853.
        const std::size_t at = 9 + static_cast<std::size_t>(plane) * 8192 + 2 * static_cast<std::size_t>(x * 64 + y);
        return level[at] | (level[at + 1] << 8);
    };
    EXPECT_EQ(word(0, 30, 2), 92);
    EXPECT_EQ(word(1, 7, 20), 51);
    // The tile at (10, 12) in plane 1 is expected to read 394.
    EXPECT_EQ(word(1, 10, 12), 384 + 8 + 2);
    const Bytes picture = wolf::readFile(png);
    ASSERT_GT(picture.size(), 8u);
    // A PNG begins with byte 0x89 and then "PNG", so bytes 1 to 3 are compared.
    EXPECT_EQ(std::string(picture.begin() + 1, picture.begin() + 4), "PNG");
}

TEST(SavegameCommand, FailsWhenNoLevelIsFound)
{
    wolf::test::TempFolder dir;
    // Four bytes hold no level, so the command exits with 1 and names the file.
    const auto save = dir.write("SAVEGAM1.WL6", Bytes{'x', 0, 0, 4});
    const auto output = dir / "out.txt";
    EXPECT_EQ(runSavegame("'" + save.string() + "'", output), 1);
    EXPECT_EQ(wolf::test::readText(output), "No level found in " + save.string() + "\n");
    // No arguments give status 2, and a path to a missing file gives 1.
    EXPECT_EQ(runSavegame("", output), 2);
    EXPECT_EQ(runSavegame("'" + (dir / "missing").string() + "'", output), 1);
}
