#pragma once

#include "common/gamerun/gamerun.h"
#include "common/image.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wolf::game::test {

// The shareware game's program run by DOSBox from PATH, sound off.
inline Engine sharewareEngine()
{
    return Engine{Engine::Kind::Dosbox, "dosbox", {}, "WOLF3D.EXE", false};
}

// The programs a game run needs; empty when all are on PATH.
std::vector<std::string> missingGamePrograms();

// A test that runs the shareware game on files written through our cores:
// each test gets a writable scratch copy of the shareware folder. Skips when
// the data or a program is missing (fails instead under CI=true).
class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override;

    const std::filesystem::path& game() const { return game_; }
    std::filesystem::path work(const std::string& name) const { return work_ / name; }

    // Runs `wolfdata` with the arguments and expects it to succeed; its output.
    std::string wolfdata(const std::vector<std::string>& arguments) const;
    // Copies the named files of `folder` over those of the scratch copy.
    void install(const std::filesystem::path& folder, const std::vector<std::string>& names) const;

    // Starts level `level` (0-based) of the scratch copy and waits for its
    // first screen: the status bar shown and the picture still. Fails the
    // test (and gives nullopt) when the level does not show. Every screen
    // taken last is saved for looking at (see screensFolder).
    std::optional<RgbImage> playLevel(int level, const std::string& label);
    // The same run, waiting for a screen that satisfies `wanted` instead.
    std::optional<RgbImage> playUntil(int level, const std::string& label,
                                      const std::function<bool(const RgbImage&)>& wanted);
    // The first screen of level `level` with the shareware files unchanged,
    // taken once per test program.
    const RgbImage& shippedScreen(int level);

    // Starts DOSBox on the scratch copy at `level`, for a test that plays on.
    std::unique_ptr<GameRun> startGame(int level, const std::string& label);
    void keepScreen(const RgbImage& screen, const std::string& label) const;

private:
    // `wolfdata check` finds nothing in the scratch copy that stops the DOS game.
    void expectCheckedClean() const;
    void copyShareware(const std::filesystem::path& folder) const;
    std::filesystem::path newRunFolder(const std::string& label);
    std::optional<RgbImage> run(const std::filesystem::path& folder, int level, const std::string& label,
                                const std::function<bool(const RgbImage&)>* wanted);

    wolf::test::TempFolder temp_;
    std::filesystem::path shareware_;
    std::filesystem::path game_;
    std::filesystem::path work_;
    int runs_ = 0;
    static std::map<int, RgbImage> shipped_;
};

// Every file of a folder and its subfolders with its bytes, by relative path.
std::map<std::string, Bytes> folderContents(const std::filesystem::path& folder);

// Where the screens of the runs go: $WOLF_GAME_SCREENS, or game-screens
// in the test's working folder.
std::filesystem::path screensFolder();

} // namespace wolf::game::test
