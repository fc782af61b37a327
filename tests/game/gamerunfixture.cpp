/*
 * Sets up each game-run test with a scratch copy of the shareware folder and runs the DOS game on
 * it through GameRun. SetUp skips or fails when the game or a needed program is absent. Otherwise
 * it copies the shareware files into game_ and creates work_. Each later run first passes
 * `wolfdata check` on game_ and then gets its own numbered folder under work_. run waits up to 90
 * seconds for the level or a wanted screen and saves the last screen taken. shippedScreen caches
 * the unchanged game's first screen per level in a static map shared by every test in the process.
 */
#include "gamerunfixture.h"

#include "common/files.h"
#include "common/gamerun/childprocess.h"
#include "common/gamerun/gamescreen.h"
#include "support/gamedata.h"

#include <cstdlib>
#include <string_view>

namespace wolf::game::test {

namespace {

namespace fs = std::filesystem;

// A loaded machine can take this long to start the game.
constexpr std::chrono::seconds levelTimeout{90};

bool underCi()
{
    // Only the exact value "true" counts; an unset CI or any other value is treated as a local
    // run, where missing data skips instead of failing.
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

// Builds a name usable in a file name, e.g. suite "Game/Run" with test "Shows 1" gives
// "Game_Run.Shows_1": letters, digits and dots stay, everything else becomes an underscore.
std::string testName()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
        // The cast to unsigned char keeps std::isalnum defined for bytes above 127.
        c = std::isalnum(static_cast<unsigned char>(c)) || c == '.' ? c : '_';
    }
    return name;
}

} // namespace

// Static, so a level's shipped screen is taken once and reused by later tests in the same process.
std::map<int, RgbImage> GameRunTest::shipped_;

std::vector<std::string> missingGamePrograms()
{
    std::vector<std::string> missing;
    // All four must be on PATH; the result names the absent ones in this order.
    for (const char* program : {"dosbox", "Xvfb", "xdotool", "import"}) {
        if (!onPath(program)) {
            missing.emplace_back(program);
        }
    }
    return missing;
}

std::map<std::string, Bytes> folderContents(const fs::path& folder)
{
    std::map<std::string, Bytes> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Keys are paths relative to `folder`, so two folders holding the same files compare
            // equal as maps wherever they lie.
            contents[fs::relative(entry.path(), folder).string()] = readFile(entry.path());
        }
    }
    return contents;
}

fs::path screensFolder()
{
    const char* chosen = std::getenv("WOLF_GAME_SCREENS");
    // When the variable is unset, the path depends on the working folder at the time of the call.
    return chosen ? fs::path(chosen) : fs::current_path() / "game-screens";
}

void GameRunTest::SetUp()
{
    const auto program = wolf::test::realGameFile("WOLF3D.EXE");
    if (!program) {
        // A failure recorded before a skip would still run the test body.
        if (underCi()) {
            FAIL() << "the game-run tests need the shareware game";
        }
        GTEST_SKIP() << "the shareware game is not beside the project";
    }
    // Checked only after the game data is found, so a machine without the game reports that first.
    const std::vector<std::string> missing = missingGamePrograms();
    if (!missing.empty()) {
        std::string names;
        for (const std::string& name : missing) {
            names += " " + name;
        }
        if (underCi()) {
            FAIL() << "CI runs the game, and these programs are missing:" << names
                   << " (scripts/deps.sh installs them)";
        }
        GTEST_SKIP() << "missing programs:" << names;
    }
    // shareware_ is the folder holding WOLF3D.EXE; only its regular files are copied, not its
    // subfolders.
    shareware_ = program->parent_path();
    game_ = temp_ / "game";
    work_ = temp_ / "work";
    fs::create_directories(work_);
    copyShareware(game_);
}

void GameRunTest::copyShareware(const fs::path& folder) const
{
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(shareware_)) {
        if (entry.is_regular_file()) {
            const fs::path copy = folder / entry.path().filename();
            // copy_file without options throws when the target exists, so each folder must be
            // fresh: game_ is filled once per test, a shipped folder once per level.
            fs::copy_file(entry.path(), copy);
            // Owner write is added so the game can write into its copy even when the source files
            // are read-only.
            fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
        }
    }
}

fs::path GameRunTest::newRunFolder(const std::string& label)
{
    // runs_ numbers the folders in order, e.g. the first run labelled "wall" gets run0-wall and
    // the next one run1-…, so labels may repeat without clashing.
    const fs::path folder = work_ / ("run" + std::to_string(runs_++) + "-" + label);
    fs::create_directories(folder);
    return folder;
}

std::string GameRunTest::wolfdata(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> command{WOLFDATA_PROGRAM};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const CommandResult result = runCommand(command);
    // A nonzero status records a failure but still returns the output, so the caller carries on.
    EXPECT_EQ(result.status, 0) << "wolfdata failed:\n" << result.output;
    return result.output;
}

void GameRunTest::install(const fs::path& folder, const std::vector<std::string>& names) const
{
    for (const std::string& name : names) {
        // Overwrites the scratch copy's file of the same name; a name absent from `folder` throws.
        fs::copy_file(folder / name, game_ / name, fs::copy_options::overwrite_existing);
    }
}

std::unique_ptr<GameRun> GameRunTest::startGame(int level, const std::string& label)
{
    // The folder is checked before the game starts; the caller owns the returned GameRun.
    expectCheckedClean();
    return std::make_unique<GameRun>(sharewareEngine(), RunPlace{game_, level}, GameRun::Screen::Hidden,
                                     newRunFolder(label));
}

void GameRunTest::keepScreen(const RgbImage& screen, const std::string& label) const
{
    fs::create_directories(screensFolder());
    // Named after the current test and the label, e.g. Suite.Test-wall.bmp.
    saveScreen(screen, screensFolder() / (testName() + "-" + label + ".bmp"));
}

std::optional<RgbImage> GameRunTest::run(const fs::path& folder, int level, const std::string& label,
                                         const std::function<bool(const RgbImage&)>* wanted)
{
    GameRun running(sharewareEngine(), RunPlace{folder, level}, GameRun::Screen::Hidden, newRunFolder(label));
    RgbImage last;
    // With no predicate the run waits for the level's first screen; either way `last` receives the
    // last screen taken, even when the wait fails.
    const std::optional<RgbImage> shown =
        wanted ? running.waitForScreen(*wanted, levelTimeout, &last) : running.waitForLevel(levelTimeout, &last);
    // A zero width means no screen was taken, so nothing is saved.
    if (last.width > 0) {
        keepScreen(last, label);
    }
    if (!shown) {
        // Levels are reported 1-based; whether the game is still running tells a timeout from a
        // game that quit.
        ADD_FAILURE() << "level " << level + 1 << " (" << label << ") did not show "
                      << (running.running() ? "within " + std::to_string(levelTimeout.count()) + " s"
                                            : std::string("before the game quit"))
                      << "; the last screen is in " << screensFolder().string();
    }
    return shown;
}

void GameRunTest::expectCheckedClean() const
{
    // The checker and the game must agree: every folder the game plays here
    // is one the checker passes for the DOS engine.
    wolfdata({"check", game_.string(), "--engine", "dos"});
}

std::optional<RgbImage> GameRunTest::playLevel(int level, const std::string& label)
{
    expectCheckedClean();
    return run(game_, level, label, nullptr);
}

std::optional<RgbImage> GameRunTest::playUntil(int level, const std::string& label,
                                               const std::function<bool(const RgbImage&)>& wanted)
{
    expectCheckedClean();
    return run(game_, level, label, &wanted);
}

const RgbImage& GameRunTest::shippedScreen(int level)
{
    // The first call for a level runs the unchanged game; later calls, from any test, return the
    // cached screen.
    if (!shipped_.contains(level)) {
        // On a copy of its own: the game may write into its folder.
        const fs::path shipped = temp_ / ("shipped" + std::to_string(level));
        copyShareware(shipped);
        const std::optional<RgbImage> screen =
            run(shipped, level, "shipped-level" + std::to_string(level + 1), nullptr);
        if (!screen) {
            // Nothing is cached on failure, so a later call runs the game again.
            throw std::runtime_error("the unchanged shareware game did not show level " + std::to_string(level + 1));
        }
        shipped_[level] = *screen;
    }
    return shipped_.at(level);
}

} // namespace wolf::game::test
