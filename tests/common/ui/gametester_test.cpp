/*
 * Tests playing the current edits in the game. GameTester copies the game folder with the changed
 * files into a scratch folder. It gets the engine for that folder from a GameProgramChooser, or
 * from the engine saved in testgame.ini, and starts it at a level. GameTestButton sends F9 and its
 * menu entries to the same tester. A run of the RecordingPort engine writes its arguments to the
 * record file, so the tests wait for that file. ScriptedDialogs holds the messages and answers
 * each step must meet.
 */
#include "common/files.h"
#include "common/gamerun/enginesettings.h"
#include "common/toollog.h"
#include "common/ui/gameprogramdialog.h"
#include "common/ui/gametestbutton.h"
#include "common/ui/gametester.h"

#include "support/fakes.h"
#include "support/recordingport.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace wolf {
namespace {

namespace fs = std::filesystem;

// Answers "Game program" with one engine, counting the questions.
class FixedChooser final : public GameProgramChooser {
public:
    // Ignores both arguments and returns the set answer; an empty answer acts as a cancelled
    // choice.
    std::optional<game::Engine> choose(const fs::path&, const game::Engine&) override
    {
        ++asked;
        return answer;
    }
    std::optional<game::Engine> answer;
    // Counted so the tests can show how often a choice was asked for.
    int asked = 0;
};

class GameTesterTest : public ::testing::Test {
protected:
    GameTesterTest() { game.writeText("GAMEMAPS.WL1", "maps"); }

    // Lets the tester's timer run until `done` holds (or five seconds pass).
    static bool waitFor(const std::function<bool()>& done)
    {
        // The loop checks every 20 ms and runs pending Qt events in between, which is what lets
        // timers and signals fire.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            QApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Checked again after the loop, so a condition met just at the deadline still counts.
        return done();
    }

    test::TempFolder work;
    test::TempFolder game;
    // Built after work and game, which it uses. record and portEngine refer into it, so they must
    // stay declared after it.
    test::RecordingPort port{work, "GAMEMAPS.WL1"};
    const fs::path& record = port.record();
    const game::Engine& portEngine = port.engine();
    test::ScriptedDialogs dialogs;
    test::FixedClock clock;
    ToolLog log{work / "maplog.txt", clock};
    FixedChooser chooser;
};

TEST_F(GameTesterTest, TheCurrentFilesArePlayedFromACopyAndARunningTestIsRestartedOnlyWhenAsked)
{
    chooser.answer = portEngine;
    fs::path firstCopy;
    {
        GameTester tester(work.path(), dialogs, chooser, log);
        // The record shows the port's arguments: its record path, level 4 and the scratch folder.
        tester.test(game.path(), {{"GAMEMAPS.WL1", Bytes{'n', 'e', 'w'}}}, 4);
        ASSERT_TRUE(waitFor([&] { return fs::exists(record); }));
        firstCopy = tester.scratchFolder();
        EXPECT_EQ(test::readText(record), "--record " + record.string() + " 4 " + firstCopy.string() + "\n");
        EXPECT_EQ(port.played("GAMEMAPS.WL1"), (Bytes{'n', 'e', 'w'}));
        EXPECT_EQ(test::readText(game / "GAMEMAPS.WL1"), "maps");
        // The chosen engine is saved for the game folder in testgame.ini under the work folder.
        EXPECT_EQ(game::EngineSettings::load(work / "testgame.ini").engineFor(game.path())->program,
                  portEngine.program);

        fs::remove(record);
        // While the game runs, a new test asks first, and a no keeps the running copy unchanged.
        dialogs.expectConfirm("The game is still running. Restart it with the current changes?", false);
        tester.test(game.path(), {{"GAMEMAPS.WL1", Bytes{'2'}}}, 0);
        EXPECT_EQ(tester.scratchFolder(), firstCopy);
        dialogs.expectConfirm("The game is still running. Restart it with the current changes?", true);
        // Without a level: the one tested last in this folder.
        tester.test(game.path(), {{"GAMEMAPS.WL1", Bytes{'3'}}}, std::nullopt);
        ASSERT_TRUE(waitFor([&] { return fs::exists(record); }));
        EXPECT_EQ(test::readText(record),
                  "--record " + record.string() + " 4 " + tester.scratchFolder().string() + "\n");
        EXPECT_EQ(port.played("GAMEMAPS.WL1"), Bytes{'3'});
        // Restarting moves to a new scratch folder and removes the old one.
        EXPECT_FALSE(fs::exists(firstCopy));
        firstCopy = tester.scratchFolder();
        EXPECT_TRUE(tester.running());
    }
    // A single question covered every test, since later tests used the saved engine. Destroying
    // the tester also removed the last copy. The log counts levels from 1, so the level 4 tested
    // here is written as level 5.
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_FALSE(fs::exists(firstCopy));
    EXPECT_NE(test::readText(log.path()).find("Test in game: level 5 with " + portEngine.program), std::string::npos);
}

TEST_F(GameTesterTest, AnEngineThatEndsAtOnceOrIsMissingIsSaidPlainly)
{
    GameTester tester(work.path(), dialogs, chooser, log);
    // Cancelling the choice starts nothing and says nothing.
    tester.test(game.path(), {}, 0);
    EXPECT_FALSE(tester.running());

    // A program path that does not exist is reported, and nothing is started.
    chooser.answer = game::Engine{game::Engine::Kind::Port, "/no/such/port", "", {}, false};
    dialogs.expectError("/no/such/port: no such program. Choose the game program again (\"Game program\").");
    tester.test(game.path(), {}, 0);
    EXPECT_FALSE(tester.running());

    chooser.answer = game::Engine{game::Engine::Kind::Port, "/bin/echo", "started on {level}", {}, false};
    // The choice is made before the test, so this test does not ask.
    ASSERT_TRUE(tester.chooseEngine(game.path()));
    // /bin/echo prints the filled-in template and exits. The tester reports that it ended at once
    // and writes its output to the log, where "started on 6" shows.
    dialogs.expectError("/bin/echo ended at once; its output is in the LOG.");
    tester.test(game.path(), {}, 6);
    // The error appears only once the tester sees the process end, so events must run until the
    // dialog has been shown.
    EXPECT_TRUE(waitFor([&] { return dialogs.done(); }));
    EXPECT_FALSE(tester.running());
    const std::string logged = test::readText(log.path());
    EXPECT_NE(logged.find("Test in game: /bin/echo ended at once. Its output:"), std::string::npos) << logged;
    EXPECT_NE(logged.find("started on 6"), std::string::npos) << logged;
}

TEST(GameProgramDialog, ProposesTheFoldersGameProgramAndGivesTheChosenPort)
{
    test::TempFolder game;
    game.writeText("wolf3d.exe", "");
    test::ScriptedDialogs dialogs;
    // proposedEngine finds wolf3d.exe and proposes Dosbox, so the game program field holds that
    // name and the port field is disabled.
    GameProgramDialog dialog(game.path(), game::proposedEngine(game.path()), dialogs);
    const auto field = [&](const char* name) { return dialog.findChild<QLineEdit*>(name); };
    EXPECT_EQ(field("gameProgram")->text(), "wolf3d.exe");
    EXPECT_FALSE(field("portProgram")->isEnabled());
    EXPECT_EQ(dialog.engine().kind, game::Engine::Kind::Dosbox);

    dialog.findChild<QRadioButton*>("port")->click();
    EXPECT_TRUE(field("portProgram")->isEnabled());
    EXPECT_FALSE(field("gameProgram")->isEnabled());
    // The browse button asks for a file to open titled "Source port". The scripted answer becomes
    // the program, and a port gets the template "--tedlevel {level} --nowait".
    dialogs.expectOpen(fs::path("/opt/ports/wolf4sdl"), "Source port");
    dialog.findChild<QToolButton*>("portBrowse")->click();
    const game::Engine chosen = dialog.engine();
    EXPECT_EQ(chosen.kind, game::Engine::Kind::Port);
    EXPECT_EQ(chosen.program, "/opt/ports/wolf4sdl");
    EXPECT_EQ(chosen.argumentTemplate, "--tedlevel {level} --nowait");
}

// F9 and the button take the same way; with nothing open, the menu's
// "Game program…" says what is missing instead of asking.
TEST_F(GameTesterTest, F9AndTheButtonTestTheWindowsCurrentFiles)
{
    QWidget window;
    int requests = 0;
    std::optional<GameTestRequest> current;
    // The callback gives the window's current request. It starts as none, which is why the menu's
    // game program entry only informs at first.
    auto* button = new GameTestButton(
        work.path(), dialogs, log,
        [&] {
            ++requests;
            return current;
        },
        &window);
    // A second menu entry tests the same request at map 7.
    button->addTest("Test from here", "TestFromHere", [&] {
        GameTestRequest here = *current;
        here.map = 7;
        return std::optional<GameTestRequest>(here);
    });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    dialogs.expectInfo("Open a game file first: the game program is chosen for its folder.");
    // With no game file open, choosing a game program says so instead of asking.
    button->menu()->findChild<QAction*>("GameProgram")->trigger();

    current = GameTestRequest{game.path(), {{"GAMEMAPS.WL1", Bytes{'9'}}}, 2};
    // An engine is set up for the game folder under the work folder beforehand, so F9 runs without
    // a choice and the fixture's chooser is never asked.
    port.chooseFor(work.path(), game.path());
    QTest::keyClick(&window, Qt::Key_F9);
    ASSERT_TRUE(waitFor([&] { return fs::exists(record); }));
    EXPECT_EQ(test::readText(record),
              "--record " + record.string() + " 2 " + button->tester().scratchFolder().string() + "\n");
    EXPECT_EQ(port.played("GAMEMAPS.WL1"), Bytes{'9'});

    fs::remove(record);
    dialogs.expectConfirm("The game is still running. Restart it with the current changes?", true);
    button->menu()->findChild<QAction*>("TestFromHere")->trigger();
    ASSERT_TRUE(waitFor([&] { return fs::exists(record); }));
    // The level in the record is 7, taken from the menu entry's request.
    EXPECT_NE(test::readText(record).find(" 7 "), std::string::npos);
    EXPECT_EQ(chooser.asked, 0);
}

} // namespace
} // namespace wolf
