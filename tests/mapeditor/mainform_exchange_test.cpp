/*
 * Tests how the map window exchanges levels with level files and saved games. One test exports a
 * level to a .lvl file and imports it back into another level. Others open saved games, which stay
 * read-only until a map file is opened. savedGameBytes builds a saved-game fixture in either
 * layout. Each test queues the expected dialogs and their answers before the action that shows
 * them, and dialogs.done() then confirms that every queued dialog appeared.
 */
#include "mapwindow.h"
#include "savedgamefixture.h"

#include "mapeditor/mapfile/lvlfile.h"

#include "common/files.h"

#include <QLabel>

namespace wolf::maps::test {

namespace {

// A saved game of each layout, with a guard, a static object and a door.
Bytes savedGameBytes(bool savegamLayout, std::size_t padTo = 0)
{
    // savegamLayout picks which of the two saved-game layouts the fixture writes; every other
    // content is the same for both.
    SavedGameFixture fixture(savegamLayout);
    fixture.addRoom();
    fixture.addActor({1, 3, 2, 10, 12, 0});
    fixture.statics = {{7, 20, 30, 0}};
    fixture.addDoor({30, 2, 1, 1});
    // padTo lets a caller inflate the file; the 40000-byte case below uses it to reach the
    // large-file warning.
    fixture.padTo = padTo;
    return fixture.build();
}

} // namespace

using MapWindowExchange = MapWindow;

TEST_F(MapWindowExchange, ALevelGoesOutAsALevelFileAndComesBackIntoAnother)
{
    open();
    // The Level button ("lev") is already enabled, because opening the map exported the first
    // level for the "from App" import.
    EXPECT_TRUE(control<QToolButton>("lev")->isEnabled()); // opening exported the first level
    const auto lvl = game / "first.lvl";
    // The save dialog is answered with the path of lvl and must carry this title; the queued
    // answer is used when "save1" shows the dialog.
    dialogs.expectSave(lvl, "Save Floedit levelfile");
    control<QAction>("save1")->trigger();
    // The written file must match exportLevelFile of the current level byte for byte.
    EXPECT_EQ(readFile(lvl), exportLevelFile(form->document().level()));
    const FileDialogOptions& saved = dialogs.fileDialogsShown().back();
    EXPECT_EQ(saved.filter, "Enhanced Floedit levelfile (*.lvl)|*.lvl|All files(*.*)|*.*");
    EXPECT_EQ(saved.defaultExtension, "lvl");
    EXPECT_EQ(saved.initialFolder, game.path());

    // The test switches to the second level so the import lands somewhere other than where it was
    // exported, and the log names Level 2.
    chooseLevel(1);
    const int redraws = form->redrawCount();
    dialogs.expectOpen(lvl, "Open Floedit level file").expectConfirm("Keep the new level?", true);
    click("fe");
    // There are exactly two redraws: one previews the imported level before "Keep the new level?"
    // and one follows the answer.
    EXPECT_EQ(form->redrawCount(), redraws + 2); // shown before the question, and after
    // After keeping the import, the second level takes the 64-tile width of the exported first
    // level, and the picture grows to match.
    EXPECT_EQ(form->document().level().width(), 64);
    EXPECT_EQ(form->mapPicture().width, 64 * tilePitch);
    EXPECT_EQ(readLines(work / "maplog.txt").back(), "   Level 2 imported from " + lvl.string());
    // A kept import counts as a pending change, so Save Maps ("bt8") becomes available.
    EXPECT_TRUE(control<QToolButton>("bt8")->isEnabled());

    // "from App" takes the level the last export handed on: this one.
    dialogs.expectConfirm("Keep the new level?", false);
    // Declining still writes a log line; for "from App" the source is the map file plus the level
    // label, not a .lvl path.
    click("lev");
    EXPECT_EQ(readLines(work / "maplog.txt").back(), "   Level 2 imported from " + mapPath.string() + " level   2");
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapWindowExchange, ASavedGameIsShownReadOnlyUntilAMapFileIsOpened)
{
    open();
    // The file name matches the "savegam?.*" filter checked below.
    const auto save = game.write("SAVEGAM0.WL6", savedGameBytes(true));
    dialogs.expectOpen(save, "Open saved game");
    control<QAction>("OpenSavegamefile1")->trigger();
    ASSERT_NE(form->document().savedGame(), nullptr);
    // The title joins the saved game's path, level, skill and level name, each read from the
    // fixture.
    EXPECT_EQ(form->windowTitle().toStdString(), save.string() + " - level 5 - skill 3 - At the gate");
    EXPECT_EQ(dialogs.fileDialogsShown().back().filter, "Savegamefil (savegam?.*)|savegam?.*|All files (*.*)|*.*");
    // The door placed at 30,2 shows in plane 0 and the static at 7,20 in plane 1, each as the code
    // the conversion gives.
    EXPECT_EQ(form->document().level().cell(0, 30, 2), 92);
    EXPECT_EQ(form->document().level().cell(1, 7, 20), 51);
    // In saved-game mode the level list is hidden, "edith" reads "entry list", and every save,
    // import and structural control is disabled.
    EXPECT_FALSE(control<FixedPitchList>("lbx1")->isVisibleTo(form.get()));
    EXPECT_EQ(control<QToolButton>("edith")->text(), "entry list");
    for (const char* name : {"bt8", "restore", "fe", "lev"}) {
        EXPECT_FALSE(control<QToolButton>(name)->isEnabled()) << name;
    }
    for (const char* name : {"save1", "Savelevellist1", "Ignorefakefloorceilings1", "Ch1", "cnl"}) {
        EXPECT_FALSE(control<QAction>(name)->isEnabled()) << name;
    }
    // The timer hands no saved game on as a map file's level.
    const Bytes exported = readFile(work / "map.lvl");
    // Five ticks cover the tick on which the timer would normally export, so an unchanged map.lvl
    // shows the saved game is never handed on.
    for (int n = 0; n < 5; ++n) {
        tick();
    }
    EXPECT_EQ(readFile(work / "map.lvl"), exported);

    // A file without a level leaves the view as it was.
    const auto strange = game.write("savegam1.wl6", Bytes(300, 7));
    const QString title = form->windowTitle();
    const int redraws = form->redrawCount();
    dialogs.expectOpen(strange, "Open saved game").expectError("No level found in " + strange.string());
    control<QAction>("OpenSavegamefile1")->trigger();
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_EQ(form->redrawCount(), redraws);
    EXPECT_EQ(form->document().savedGame()->path, save);

    // The other layout; a large file is read after the warning.
    const auto other = game.write("quick.sav", savedGameBytes(false, 40000));
    dialogs.expectOpen(other, "Open saved game").expectInfo("BRAKMIR may not be able to read this saved game");
    control<QAction>("OpenSavegamefile1")->trigger();
    // In this layout each actor record is 73 bytes, and the guard at 10,12 must land in plane 1
    // with the expected code.
    EXPECT_EQ(form->document().savedGame()->actorRecordSize, 73);
    EXPECT_EQ(form->document().level().cell(1, 10, 12), 384 + 8 + 2);

    // "Open Mapfile" ends the saved game; it opens the remembered file at once.
    dialogs.expectInfo(floorsMessage);
    // "gm" drops the saved game and reopens the remembered map file without a file dialog, which
    // is why only the floors message is queued.
    click("gm");
    EXPECT_EQ(form->document().savedGame(), nullptr);
    EXPECT_TRUE(control<FixedPitchList>("lbx1")->isVisibleTo(form.get()));
    EXPECT_EQ(control<QToolButton>("edith")->text(), "EDIT");
    EXPECT_TRUE(control<QAction>("save1")->isEnabled());
    EXPECT_TRUE(dialogs.done());
}

TEST_F(MapWindowExchange, ASavedGameOpensWithoutAMapFile)
{
    // No open() is called: a saved game must load even when no map file has been opened before.
    const auto save = game.write("SAVEGAM2.WL6", savedGameBytes(true));
    dialogs.expectOpen(save, "Open saved game");
    control<QAction>("OpenSavegamefile1")->trigger();
    ASSERT_NE(form->document().savedGame(), nullptr);
    // The saved game gives the window a level to show, while the document still reports no map
    // file open.
    EXPECT_FALSE(form->document().isOpen());
    EXPECT_EQ(form->mapPicture().width, 64 * tilePitch);
    EXPECT_EQ(form->windowTitle().toStdString(), save.string() + " - level 5 - skill 3 - At the gate");
    EXPECT_TRUE(dialogs.done());
}

} // namespace wolf::maps::test
