/*
 * Tests ScratchGame, which copies a game folder into a run folder under a per-user folder, so a
 * test run can change files while the game folder stays as it was. The fixture makes a game with
 * two files and a SAVES folder, and it gets the users folder from userFolder under a temporary
 * folder. A run folder lasts as long as its ScratchGame object. removeLeftOvers clears the run
 * folders whose owner.lock is free.
 */
#include "common/error.h"
#include "common/files.h"
#include "common/gamerun/scratchgame.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace wolf::game {
namespace {

namespace fs = std::filesystem;

class ScratchGameTest : public ::testing::Test {
protected:
    ScratchGameTest()
    {
        game.writeText("GAMEMAPS.WL1", "maps");
        game.writeText("VSWAP.WL1", "pages");
        fs::create_directory(game / "SAVES");
    }

    std::vector<fs::path> runFolders() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(users)) {
            found.push_back(entry.path());
        }
        return found;
    }

    test::TempFolder game;
    test::TempFolder temporary;
    fs::path users = ScratchGame::userFolder(temporary.path());
};

TEST_F(ScratchGameTest, ACopyTakesTheChangedFilesAndTheGameFolderStaysAsItWas)
{
    {
        const ScratchGame scratch(game.path(), users);
        scratch.put("GAMEMAPS.WL1", Bytes{'n', 'e', 'w'});
        EXPECT_EQ(test::readText(scratch.game() / "GAMEMAPS.WL1"), "new");
        EXPECT_EQ(test::readText(scratch.game() / "VSWAP.WL1"), "pages");
        // Subfolders such as SAVES are not copied.
        EXPECT_FALSE(fs::exists(scratch.game() / "SAVES"));
        // Names that would reach outside the copy through ".." are refused with FileError.
        EXPECT_THROW(scratch.put("../GAMEMAPS.WL1", Bytes{}), FileError);
        EXPECT_THROW(scratch.put("..", Bytes{}), FileError);
        EXPECT_EQ(runFolders().size(), 1U);
    }
    // Leaving the scope removes the run folder, and the game folder still holds its own maps.
    EXPECT_TRUE(runFolders().empty());
    EXPECT_EQ(test::readText(game / "GAMEMAPS.WL1"), "maps");
}

TEST_F(ScratchGameTest, LeftOversOfEndedRunsGoAndLiveRunsStay)
{
    const ScratchGame live(game.path(), users);
    // A run whose process ended without removing its folder: its lock is free.
    const fs::path ended = users / "run-ended";
    fs::create_directories(ended / "game");
    writeFileAtomic(ended / "owner.lock", Bytes{});
    ScratchGame::removeLeftOvers(users);
    EXPECT_FALSE(fs::exists(ended));
    // The live run's lock is still held by its object, so that run folder is kept.
    EXPECT_TRUE(fs::exists(live.game() / "VSWAP.WL1"));
}

TEST_F(ScratchGameTest, AUserFolderOthersCanReachIsRefused)
{
    // The users folder is refused when group and others get read and execute rights, and also when
    // a symbolic link stands in its place.
    ASSERT_EQ(::chmod(users.c_str(), 0755), 0);
    EXPECT_THROW((void)ScratchGame::userFolder(temporary.path()), FileError);
    fs::remove(users);
    fs::create_directory_symlink(game.path(), users);
    EXPECT_THROW((void)ScratchGame::userFolder(temporary.path()), FileError);
}

} // namespace
} // namespace wolf::game
