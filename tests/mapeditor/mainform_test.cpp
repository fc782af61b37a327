/*
 * Tests the main map window from start to close. Covered are the initial control states, cleanup
 * of other instances' work files, first and later opening, level switching with the keep question,
 * and Save Maps followed by Restore. Also covered are the clock-driven timer, the level list,
 * closing with settings, a missing symbol sheet, the Files memo, desktop launches, and keeping
 * supplied data read-only. Each test acts through named controls and queued dialog answers; tick
 * advances the clock and runs the timer.
 */
#include "mapwindow.h"

#include "common/backup.h"
#include "common/files.h"
#include "common/instancelock.h"
#include "common/settings.h"

#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace wolf::maps::test {

namespace {

TEST_F(MapWindow, StartsWithOnlyOpeningLogHelpAndTheMenuUseful)
{
    // Before a map is opened, only "gm" and the always-available menu items work.
    EXPECT_EQ(form->windowTitle(), "BRAKMIR.u23: Game map levels");
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());
    for (const char* name : {"bt8", "restore", "edith"}) {
        EXPECT_FALSE(control<QToolButton>(name)->isEnabled()) << name;
    }
    for (const char* name : {"Files1", "Savelevellist1", "Ch1", "cnl", "Edit9", "save1"}) {
        EXPECT_FALSE(control<QAction>(name)->isEnabled()) << name;
    }
    EXPECT_FALSE(control<FixedPitchList>("lbx1")->isVisibleTo(form.get()));
}

TEST_F(MapWindow, StartingRemovesTheWorkFilesOfEndedInstancesOnly)
{
    // The fixture's window is dropped so a new one can be built after the work files are in place.
    form.reset();
    work.writeText("map0", "left behind");
    work.writeText("map2", "left behind");
    work.writeText("map1", "in use");
    // map1 is held by a live lock, so only the unlocked map0 and map2 count as left behind and are
    // deleted at construction.
    auto running = InstanceLock::tryTake(work / "map1.lock");
    ASSERT_TRUE(running);
    form =
        std::make_unique<TForm1>(ProgramFolders{work.path(), work.path()}, Services{{dialogs, desktop, clock}, random});
    EXPECT_FALSE(fileExists(work / "map0"));
    EXPECT_FALSE(fileExists(work / "map2"));
    EXPECT_TRUE(fileExists(work / "map1"));
    // open() takes map0, the first number not in use. Closing deletes that instance's file but
    // never the locked one.
    open(); // this instance works in the first free number
    EXPECT_TRUE(fileExists(work / "map0"));
    EXPECT_TRUE(close());
    EXPECT_FALSE(fileExists(work / "map0"));
    EXPECT_TRUE(fileExists(work / "map1"));
}

TEST_F(MapWindow, FirstOpeningTakesTheRememberedFileAndTheNextAsks)
{
    open();
    EXPECT_EQ(control<FixedPitchList>("lbx1")->count(), 3);
    EXPECT_EQ(form->mapPicture().width, 64 * tilePitch);
    // The first open draws the map exactly once.
    EXPECT_EQ(form->redrawCount(), 1);
    EXPECT_TRUE(control<QAction>("Files1")->isEnabled());
    EXPECT_TRUE(dialogs.done());

    // A later "gm" shows the open dialog. Answering it with no file cancels and leaves the current
    // map open.
    dialogs.expectOpen(std::nullopt, "Open game-maps");
    click("gm");
    EXPECT_TRUE(dialogs.done());
    EXPECT_TRUE(form->document().isOpen());
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());
}

TEST_F(MapWindow, ChoosingALevelAsksToKeepTheChanges)
{
    open();
    const std::uint16_t before = form->document().level().cell(0, 0, 0);
    form->document().beginChange().setCell(0, 0, 0, 77);
    // Declining discards the edit: the second level (48 wide) is shown, nothing is stored, and
    // level 0 returns to its old cell.
    dialogs.expectConfirm("Keep the changes?", false);
    chooseLevel(1);
    EXPECT_EQ(form->document().level().width(), 48);
    EXPECT_EQ(form->mapPicture().width, 48 * tilePitch);
    EXPECT_EQ(form->document().storeChanges(), 0);
    chooseLevel(0);
    EXPECT_EQ(form->document().level().cell(0, 0, 0), before);

    form->document().beginChange().setCell(0, 0, 0, 77);
    // Keeping stores one change; the next tick enables Save Maps, and level 0 then shows the kept
    // value.
    dialogs.expectConfirm("Keep the changes?", true);
    chooseLevel(2);
    EXPECT_EQ(form->document().storeChanges(), 1);
    tick();
    EXPECT_TRUE(control<QToolButton>("bt8")->isEnabled());
    chooseLevel(0);
    EXPECT_EQ(form->document().level().cell(0, 0, 0), 77);
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapWindow, SaveMapsThenRestoreGivesTheOriginalFilesBack)
{
    open();
    const Bytes original = readFile(mapPath);
    form->document().beginChange().setCell(1, 3, 4, 0x1234);
    tick();
    // After the tick, saving asks to save, creates a backup and reports success. Save Maps then
    // greys out and Restore becomes available.
    dialogs.expectConfirm(saveNow, true).expectConfirm("No backup. Create one?", true).expectInfo("Maps saved");
    click("bt8");
    EXPECT_FALSE(control<QToolButton>("bt8")->isEnabled());
    EXPECT_NE(readFile(mapPath), original);
    ASSERT_TRUE(control<QToolButton>("restore")->isEnabled());

    // Restore confirms the backup by its description, reopens the map (hence the floors message),
    // then deletes the backup, which disables Restore again.
    dialogs.expectConfirm("Restore from " + backupDescription(mapPath) + "?", true)
        .expectInfo(floorsMessage)
        .expectConfirm("Delete backup?", true);
    click("restore");
    EXPECT_EQ(readFile(mapPath), original);
    EXPECT_EQ(control<FixedPitchList>("lbx1")->count(), 3);
    EXPECT_FALSE(control<QToolButton>("restore")->isEnabled());
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapWindow, TheTimerTicksByTheClock)
{
    const auto program = work.writeText("brakmir", "the program itself");
    work.writeText("brakmir.signal", "");
    open();
    const auto lvl = work / "map.lvl";
    // Byte 7 of map.lvl holds 0 while the first level is exported, and 48 once the 48-wide second
    // level is.
    EXPECT_EQ(readFile(lvl).at(7), 0); // the first level, 64 wide
    chooseLevel(1);
    form->document().beginChange().setCell(0, 0, 0, 5);
    // Calling the handler directly without moving the clock must do nothing; tick advances the
    // clock before each call.
    form->Timer1Timer(); // the clock has not moved: no tick
    EXPECT_FALSE(control<QToolButton>("bt8")->isEnabled());
    for (int n = 1; n <= 3; ++n) {
        tick();
    }
    EXPECT_TRUE(control<QToolButton>("bt8")->isEnabled());
    EXPECT_EQ(readFile(lvl).at(7), 0);
    tick(); // the fourth tick after choosing the level exports it
    EXPECT_EQ(readFile(lvl).at(7), 48);
    // The export also writes the mes file: the map path, then the level label.
    EXPECT_EQ(readLines(work / "mes"), (std::vector<std::string>{mapPath.string(), "   2"}));
    for (int n = 5; n <= 6; ++n) {
        tick();
    }
    EXPECT_TRUE(fileExists(work / "brakmir.signal"));
    // Only the signal file is deleted on the seventh tick; the program file next to it is left.
    tick(); // the seventh tick deletes the signal file
    EXPECT_FALSE(fileExists(work / "brakmir.signal"));
    EXPECT_TRUE(fileExists(program));

    dialogs.expectConfirm("Keep the changes?", false);
    chooseLevel(2);
    tick();
    // After a level change and one tick, the Overview button is visible.
    EXPECT_TRUE(control<QToolButton>("Overview")->isVisibleTo(form.get()));
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapWindow, SaveLevelListWritesTheCaptionAndEveryLevel)
{
    open();
    dialogs.expectSave(game / "levels.txt", "Save level list");
    control<QAction>("Savelevellist1")->trigger();
    const auto lines = readLines(game / "levels.txt");
    // The level list holds the caption header plus one line per level; here that makes five lines
    // in all.
    ASSERT_EQ(lines.size(), 5U);
    EXPECT_EQ(lines[0], form->document().caption() + " - Level List:");
    EXPECT_EQ(lines[2], "   1 Wolf1 Map1");
    EXPECT_EQ(dialogs.fileDialogsShown().back().initialFolder, game.path());
}

TEST_F(MapWindow, ClosingAsksWithChangesAndRemembersTheMapFile)
{
    open();
    form->document().beginChange().setCell(0, 1, 1, 5);
    dialogs.expectConfirm("Close without saving?", false);
    EXPECT_FALSE(close());
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());
    dialogs.expectConfirm("Close without saving?", true);
    EXPECT_TRUE(close());
    const SharedSettings settings = SharedSettings::load(work / "wt.ini");
    EXPECT_EQ(settings.line(1), mapPath.string());
    EXPECT_FALSE(settings.line(3).empty());
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapWindow, AMissingSymbolSheetIsNamedAndTheWindowStaysUsable)
{
    // Without fig.bmp, the open reports an error naming that file, draws nothing, and still lets
    // levels be chosen.
    std::filesystem::remove(work / "fig.bmp");
    form->setRememberedFile(mapPath);
    dialogs.expectInfo(floorsMessage).expectErrorContaining("fig.bmp");
    click("gm");
    EXPECT_TRUE(dialogs.done());
    EXPECT_TRUE(control<QToolButton>("gm")->isEnabled());
    EXPECT_EQ(form->redrawCount(), 0);
    dialogs.expectConfirm("Keep the changes?", false);
    form->document().beginChange().setCell(0, 0, 0, 3);
    chooseLevel(1);
    EXPECT_EQ(form->document().level().width(), 48);
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapWindow, FilesShowsTheFilesInUseUntilClicked)
{
    open();
    control<QAction>("Files1")->trigger();
    auto* memo = control<QPlainTextEdit>("Memo1");
    ASSERT_TRUE(memo->isVisibleTo(form.get()));
    const QString text = memo->toPlainText();
    // The memo starts with the map path, plane count and compression and lists the class file. A
    // press on its viewport hides it.
    EXPECT_TRUE(text.startsWith(QString::fromStdString(mapPath.string() + ", 3 planes, no compression, ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains("CLASSES: normal.inf"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &press);
    EXPECT_FALSE(memo->isVisibleTo(form.get()));
}

TEST_F(MapWindow, HelpLogAndGameFolderGoToTheDesktop)
{
    open();
    control<QAction>("Opengamedirectory1")->trigger();
    click("Image5");
    // The game-folder menu item and the "Image5" click each start one desktop launch.
    ASSERT_EQ(desktop.started.size(), 2U);
}

// As installed: the supplied data lies in a folder of its own that nothing
// writes to, and the work files, the log and wt.ini go to the work folder.
TEST_F(MapWindow, SuppliedDataIsOnlyReadAndWorkFilesStayInTheWorkFolder)
{
    form.reset();
    TempFolder data;
    TempFolder own;
    // The supplied files are copied into a separate data folder. The listing records each path
    // with its size, and it must be identical after a full session.
    for (const char* name : {"BRAKMIR", "palettes", "fig.bmp", "hexe.txt"}) {
        std::filesystem::copy(work / name, data / name, std::filesystem::copy_options::recursive);
    }
    const auto listing = [](const std::filesystem::path& folder) {
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            entries.push_back(entry.path().string() + " "
                              + std::to_string(entry.is_regular_file() ? entry.file_size() : 0));
        }
        std::ranges::sort(entries);
        return entries;
    };
    const std::vector<std::string> before = listing(data.path());
    form =
        std::make_unique<TForm1>(ProgramFolders{own.path(), data.path()}, Services{{dialogs, desktop, clock}, random});
    open();
    // The session edits, ticks, saves with a backup, opens help and closes, touching every write
    // the window makes.
    form->document().beginChange().setCell(1, 3, 4, 0x1234);
    tick();
    dialogs.expectConfirm(saveNow, true).expectConfirm("No backup. Create one?", true).expectInfo("Maps saved");
    click("bt8");
    click("Image5");
    EXPECT_TRUE(close());
    form.reset();
    EXPECT_TRUE(dialogs.done());

    EXPECT_EQ(listing(data.path()), before);
    EXPECT_TRUE(fileExists(own / "maplog.txt"));
    const SharedSettings settings = SharedSettings::load(own / "wt.ini");
    EXPECT_EQ(settings.line(1), mapPath.string());
    EXPECT_EQ(std::filesystem::path(settings.line(3)).parent_path(), data / "BRAKMIR");
    EXPECT_EQ(std::filesystem::path(settings.line(4)).parent_path(), data / "palettes");
    ASSERT_EQ(desktop.started.size(), 1U);
    // Help is launched from the help folder inside the supplied data.
    EXPECT_NE(desktop.started[0].find((data / "help" / "brakmir.html").string()), std::string::npos)
        << desktop.started[0];
}

} // namespace

} // namespace wolf::maps::test
