// BRAKMIR's "Test in game" on the shareware game in DOSBox: the game shows
// what the window holds, saved or not, and the game folder stays as it was.

#include "common/files.h"
#include "common/gamerun/enginesettings.h"
#include "common/gamerun/gamescreen.h"
#include "common/gamerun/xvfbdisplay.h"
#include "common/ui/gametestbutton.h"
#include "gamerunfixture.h"
#include "mapeditor/render3d/playerstart.h"
#include "mapeditor/ui/mainform.h"
#include "mapeditor/view/mappicture.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace wolf::game::test {
namespace {

namespace fs = std::filesystem;

constexpr int levelOne = 0;
constexpr std::size_t side = 64;
constexpr auto levelTimeout = std::chrono::seconds(90);

// A Floedit level file's word at (x, y) of a plane: 9 header bytes, then the
// planes of 64 × 64 words in column order.
void setLevelFileCell(Bytes& lvl, int plane, maps::MapTile tile, std::uint16_t code)
{
    const std::size_t at = 9
                           + (static_cast<std::size_t>(plane) * side * side + static_cast<std::size_t>(tile.x) * side
                              + static_cast<std::size_t>(tile.y))
                                 * 2;
    lvl.at(at) = static_cast<std::uint8_t>(code & 0xFF);
    lvl.at(at + 1) = static_cast<std::uint8_t>(code >> 8);
}

class MapWindowGameTest : public GameRunTest {
protected:
    void SetUp() override
    {
        GameRunTest::SetUp();
        if (IsSkipped() || HasFailure()) {
            return;
        }
        // The game the window starts shows on a display of the test's own;
        // DOSBox keeps its user configuration in a home of the test's own.
        display_.emplace(640, 400, work("xvfb.log"));
        ::setenv("DISPLAY", display_->name().c_str(), 1);
        fs::create_directories(work("home"));
        ::setenv("HOME", work("home").c_str(), 1);

        const fs::path program = work("program");
        fs::create_directories(program);
        const auto data = wolf::test::sourceDataFolder();
        for (const char* part : {"BRAKMIR", "palettes"}) {
            fs::copy(data / part, program / part, fs::copy_options::recursive);
        }
        fs::copy_file(data / "fig.bmp", program / "fig.bmp");
        EngineSettings engines;
        engines.set(game(), sharewareEngine());
        engines.save(program / std::string(EngineSettings::fileName));
        window_ = std::make_unique<maps::TForm1>(ProgramFolders{program, program},
                                                 maps::Services{{dialogs_, desktop_, clock_}, random_});
        window_->show();
        window_->setRememberedFile(game() / "GAMEMAPS.WL1");
        click("gm");
        ASSERT_TRUE(window_->document().isOpen());
    }

    void TearDown() override
    {
        window_.reset();
        ::unsetenv("DISPLAY");
    }

    template <typename T> T* control(const char* name)
    {
        T* found = window_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* name) { control<QToolButton>(name)->click(); }

    // A left click on row `row` of the walls the editor offers: the wall
    // the left button paints.
    void chooseWall(int row)
    {
        auto* walls = control<QListWidget>("imlb1");
        const QPoint at = walls->visualItemRect(walls->item(row)).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), walls->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(walls->viewport(), &event);
        }
    }

    // A left click on tile (x, y) of the map view.
    void clickTile(maps::MapTile tile)
    {
        QLabel* map = nullptr;
        for (QLabel* label : window_->findChildren<QLabel*>("Image1")) {
            map = label->window() == window_.get() ? label : map;
        }
        const QPointF at(tile.x * maps::tilePitch + 4, tile.y * maps::tilePitch + 4);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, map->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(map, &event);
        }
    }

    // The first screen of the level the window's test started.
    std::optional<RgbImage> testedScreen(const std::string& label)
    {
        auto* button = control<GameTestButton>("TestInGame");
        RgbImage last;
        const auto shown = waitForLevel(
            display_->name(), levelTimeout, [button] { return button->tester().running(); }, &last);
        if (last.width > 0) {
            keepScreen(last, label);
        }
        return shown;
    }

    // The level file of level 1 as shipped, from `wolfdata maps export-level`.
    Bytes shippedLevelFile()
    {
        const fs::path lvl = work("level1.lvl");
        wolfdata({"maps", "export-level", (game() / "GAMEMAPS.WL1").string(), "1", lvl.string()});
        return readFile(lvl);
    }

    // Level 1 of the game folder replaced by `lvl`, through `wolfdata`.
    void installLevelFile(const Bytes& lvl, const std::string& name)
    {
        const fs::path file = work(name + ".lvl");
        writeFileAtomic(file, lvl);
        wolfdata({"maps", "import-level", (game() / "GAMEMAPS.WL1").string(), "1", file.string(), "--out",
                  work(name).string()});
        install(work(name), {"GAMEMAPS.WL1", "MAPHEAD.WL1"});
    }

    std::optional<XvfbDisplay> display_;
    wolf::test::ScriptedDialogs dialogs_;
    wolf::test::RecordingDesktop desktop_;
    wolf::test::FixedClock clock_;
    SeededRandom random_{7};
    std::unique_ptr<maps::TForm1> window_;
};

TEST_F(MapWindowGameTest, TheGameShowsTheUnsavedWallAndTheStartChosenInTheWindow)
{
    const auto shipped = folderContents(game());
    const Bytes shippedLevel = shippedLevelFile();
    const auto start = maps::findPlayerStart(window_->document().level());
    ASSERT_TRUE(start);
    // The tile in front of the player: x grows eastwards, y southwards.
    const int forward[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const auto [dx, dy] = forward[static_cast<int>(start->facing)];
    const maps::MapTile ahead{start->tile.x + dx, start->tile.y + dy};

    // An unsaved wall right in front of the player.
    click("edith");
    if (window_->editor().tool() != maps::Tool::Paint) {
        control<QToolButton>("bt11")->click();
    }
    chooseWall(3);
    clickTile(ahead);
    const std::uint16_t wall = window_->document().level().cell(0, ahead.x, ahead.y);
    ASSERT_GE(wall, 1);
    ASSERT_LE(wall, 63);
    click("edith");
    click("TestInGame");
    const auto changed = testedScreen("window-wall");
    ASSERT_TRUE(changed);
    EXPECT_GT(differingPixels(*changed, shippedScreen(levelOne)), 1000);

    // "Test from here", facing east, on a floor tile of another room.
    const maps::MapTile elsewhere{34, 21};
    ASSERT_TRUE(maps::canStartOn(window_->document().level(), elsewhere));
    clickTile(elsewhere);
    dialogs_.expectConfirm("The game is still running. Restart it with the current changes?", true);
    control<QToolButton>("TestInGame")->menu()->findChild<QAction*>("TestFromHereEast")->trigger();
    const auto fromHere = testedScreen("window-from-here");
    ASSERT_TRUE(fromHere);
    window_.reset();
    EXPECT_EQ(folderContents(game()), shipped);

    // The same, made by hand in the level file: the same screens.
    Bytes walled = shippedLevel;
    setLevelFileCell(walled, 0, ahead, wall);
    installLevelFile(walled, "walled");
    const auto walledScreen = playLevel(levelOne, "by-hand-wall");
    ASSERT_TRUE(walledScreen);
    EXPECT_EQ(differingPixels(*changed, *walledScreen), 0);

    setLevelFileCell(walled, 1, start->tile, 0);
    setLevelFileCell(walled, 1, elsewhere, 20);
    installLevelFile(walled, "moved");
    const auto movedScreen = playLevel(levelOne, "by-hand-start");
    ASSERT_TRUE(movedScreen);
    EXPECT_EQ(differingPixels(*fromHere, *movedScreen), 0);
    EXPECT_GT(differingPixels(*fromHere, *walledScreen), 1000);
}

} // namespace
} // namespace wolf::game::test
