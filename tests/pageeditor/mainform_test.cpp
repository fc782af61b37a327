/*
 * Drives the page editor's main window end to end through the PageWindow fixture: each test starts
 * the form, presses controls by object name, answers scripted dialogs in order and then checks the
 * list, labels, previews and files. Edits go to the work copy vswap0 in the work folder; the game
 * file changes only on save, restore from backup or the palette wall, and closing or a confirmed
 * start puts a palette wall back from vuffil. Side files such as wp.bmp, wp.wav and trans.txt
 * carry the selected item out to other instances, and wt.ini keeps the last game, descriptions and
 * palette between runs.
 */
#include "pagewindow.h"
#include "support/recordingport.h"

#include "pageeditor/ui/descriptionspanel.h"
#include "pageeditor/ui/picturebox.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace wolf::page {

TEST_F(PageWindow, StartsDarkAndOpensTheVswapOfTheLastGameWithoutAsking)
{
    // A leftover pichead file must be gone after start.
    work.write("pichead", {1});
    start();
    EXPECT_EQ(form->windowTitle(), "SELUNTA.u23 :  WALL IMAGES - SPRITES - DIGITAL SOUNDS + Palette Tool");
    EXPECT_FALSE(fileExists(work / "pichead"));
    // At start vswpp holds a copy of wt.ini; five Timer3 ticks remove it again.
    EXPECT_EQ(readFile(work / "vswpp"), readFile(work / "wt.ini"));
    for (int tick = 0; tick < 5; ++tick) {
        form->Timer3Timer();
    }
    EXPECT_FALSE(fileExists(work / "vswpp"));
    // No file is open yet, so the tool row stays hidden.
    EXPECT_TRUE(control<QWidget>("toolRow")->isHidden());

    // The first open takes the game named in wt.ini without any dialog.
    click("opn");
    EXPECT_EQ(form->windowTitle().toStdString(), gameFile.string());
    // The fixture game has four walls, one sprite and one sound, so six rows.
    ASSERT_EQ(list()->count(), 6);
    EXPECT_EQ(list()->item(0)->text(), " wall      0");
    EXPECT_EQ(list()->item(4)->text(), " sprite    0");
    EXPECT_EQ(list()->item(5)->text(), " sound     0");
    // The first item is selected and passed to other instances.
    EXPECT_EQ(text("Label2"), "Pointer 0(ID:1)");
    // Opening writes the selected wall to wp.bmp, and trans.txt names the game and the item text
    // without its leading space.
    EXPECT_TRUE(fileExists(work / "wp.bmp"));
    EXPECT_EQ(readLines(work / "trans.txt"), (std::vector<std::string>{gameFile.string(), "wall      0"}));

    select(5);
    // A sound shows its length: this one plays for one second.
    EXPECT_EQ(text("Label6"), "1 sec");
    EXPECT_EQ(text("Label2"), "Pointer 5");
    // Selecting a sound exports it to wp.wav instead.
    EXPECT_TRUE(fileExists(work / "wp.wav"));
    select(4);
    // For sprite 0, Label1 shows the item number and Label6 the packing.
    EXPECT_EQ(text("Label1"), "0");
    EXPECT_EQ(text("Label6"), "Light packing");

    // Later opens ask for the file, the descriptions and the palette.
    dialogs.expectOpen(gameFile, "Open a VSWAP.* file").expectOpen(std::nullopt, "Open list").expectOpen(std::nullopt);
    click("opn");
    EXPECT_TRUE(dialogs.done());
    // The descriptions dialog proposes wolfenstein.txt; the palette dialog filters .pal and .act
    // files.
    EXPECT_EQ(dialogs.fileDialogsShown()[1].fileName, "wolfenstein.txt");
    EXPECT_EQ(dialogs.fileDialogsShown()[2].filter, "Palette file (*.pal;*.act)|*.pal;*.act");
    // The cancelled descriptions dialog still names its file: the list shows descriptions.
    EXPECT_GT(list()->item(0)->text().size(), 12);
}

TEST_F(PageWindow, BadFilesAreRefusedWithTheirNameAndTheOpenFileStays)
{
    startAndOpen();
    const Bytes good = readFile(work / "vswap0");
    const Bytes page = gamePageFile();
    struct Case {
        const char* name;
        Bytes data;
    };
    // The second case is the page file cut in half; the cast gives the iterator offset a signed
    // type.
    const Case cases[] = {{"NOTPAGE.WL6", Bytes{'h', 'e', 'l', 'l', 'o'}},
                          {"CUT.WL6", Bytes(page.begin(), page.begin() + static_cast<long>(page.size() / 2))}};
    for (const Case& bad : cases) {
        const auto path = game.write(bad.name, bad.data);
        // Each refusal names the path that was chosen.
        dialogs.expectOpen(path).expectErrorContaining(path.string());
        click("opn");
        EXPECT_TRUE(dialogs.done()) << bad.name;
        // The earlier open survives: same list, same game file and an untouched work copy.
        EXPECT_EQ(list()->count(), 6) << bad.name;
        EXPECT_EQ(form->document().gameFile(), gameFile);
        EXPECT_EQ(readFile(work / "vswap0"), good);
    }
}

TEST_F(PageWindow, AStoppedLoadShowsNothingAndTheNextOpenAsksForEverything)
{
    start();
    // The observer runs during the load and presses Label7, which stops it.
    form->setLoadObserver([this](int) { click("Label7"); });
    click("opn");
    // The stopped load leaves an empty list, a hidden tool row and opn enabled for another try.
    EXPECT_EQ(list()->count(), 0);
    EXPECT_TRUE(control<QWidget>("toolRow")->isHidden());
    EXPECT_TRUE(control<QToolButton>("opn")->isEnabled());

    form->setLoadObserver({});
    // With the observer removed, the next open shows all three dialogs, like any later open.
    dialogs.expectOpen(gameFile).expectOpen(std::nullopt, "Open list").expectOpen(std::nullopt);
    click("opn");
    EXPECT_EQ(list()->count(), 6);
}

TEST_F(PageWindow, PreviewShowsTheBackgroundViewAndReadsOutUnderTheMouse)
{
    startAndOpen();
    auto* preview = control<PictureBox>("Image2");
    // The background view is 384 pixels square.
    EXPECT_EQ(preview->image().size(), QSize(384, 384));
    mouseOnPreview(QEvent::MouseButtonPress, {10, 10});
    const Palette palette = form->currentPalette();
    const auto colour = [&](int x, int y) { return preview->image().pixelColor(x, y); };
    const auto entry = [&](int index) { return QColor(palette[index].r, palette[index].g, palette[index].b); };
    EXPECT_EQ(colour(200, 10), entry(29));  // the ceiling of level 10
    EXPECT_EQ(colour(200, 370), entry(25)); // the floor
    EXPECT_EQ(colour(200, 200), entry(1));  // the wall

    // Changing spe1 redraws the ceiling in another palette entry at once.
    control<QSpinBox>("spe1")->setValue(19);
    EXPECT_EQ(text("Label8"), "1:10");
    EXPECT_EQ(colour(200, 10), entry(191));

    // The readout in Edit3 and Edit5 follows the mouse without a button held.
    mouseOnPreview(QEvent::MouseMove, {200, 100});
    EXPECT_EQ(control<QLineEdit>("Edit3")->text(), "33,17");
    EXPECT_EQ(control<QLineEdit>("Edit5")->text(), "1");

    // Details show the item size, 4096 bytes for a 64 by 64 wall.
    click("details");
    EXPECT_EQ(control<QLineEdit>("Edit1")->text(), "4096");
    const QString start = control<QLineEdit>("Edit2")->text();
    // The HEX toggle rewrites both fields in base 16: 4096 becomes 1000, and the start offset
    // becomes six upper-case hex digits with leading zeros.
    click("Edit4");
    EXPECT_EQ(control<QToolButton>("Edit4")->text(), "HEX");
    EXPECT_EQ(control<QLineEdit>("Edit1")->text(), "1000");
    EXPECT_EQ(control<QLineEdit>("Edit2")->text(), QString("%1").arg(start.toInt(), 6, 16, QChar('0')).toUpper());
}

TEST_F(PageWindow, UseUndoSaveAndRestoreKeepTheGameReadable)
{
    startAndOpen();
    const Bytes original = readFile(gameFile);
    // Without a selection sb3 only shows the error.
    dialogs.expectError("Please select an item");
    list()->clearSelection();
    click("sb3");
    EXPECT_TRUE(dialogs.done());

    // Wall 2 gets a picture of colour 7: one change, and undo becomes available.
    replaceWithPicture(2, 7);
    EXPECT_EQ(form->document().changeCount(), 1);
    EXPECT_TRUE(control<QToolButton>("undo")->isEnabled());
    const Bytes changed = readFile(work / "vswap0");
    // In the fixture game wall 1 holds bytes of 2, so only the chosen wall changed.
    EXPECT_EQ(engineWall(changed, 2), Bytes(4096, 7));
    EXPECT_EQ(engineWall(changed, 1), Bytes(4096, 2));

    // Undo restores the work copy byte for byte and keeps row 2 selected.
    click("undo");
    EXPECT_EQ(readFile(work / "vswap0"), original);
    EXPECT_EQ(form->document().changeCount(), 0);
    EXPECT_EQ(list()->currentRow(), 2);

    replaceWithPicture(2, 7);
    // The first save asks to save, then to create a backup; the backup holds the game as it was.
    dialogs.expectConfirm("Save VSWAP file?", true).expectConfirm("No backup. Create one?", true);
    click("saveGame");
    EXPECT_EQ(engineWall(readFile(gameFile), 2), Bytes(4096, 7));
    EXPECT_EQ(readFile(game / "VSWAP.WL6bk"), original);
    // A backup makes restore available.
    EXPECT_TRUE(control<QToolButton>("restoreGame")->isEnabled());

    // Restoring puts the backup into both the game file and the work copy, then deletes it, so
    // restore turns off.
    dialogs.expectConfirm("Restore from backup?", true).expectConfirm("Delete backup?", true);
    click("restoreGame");
    EXPECT_EQ(readFile(gameFile), original);
    EXPECT_EQ(readFile(work / "vswap0"), original);
    EXPECT_FALSE(control<QToolButton>("restoreGame")->isEnabled());
    const std::vector<std::string> log = logEntries();
    ASSERT_GE(log.size(), 3u);
    // The log records both steps as its last two entries.
    EXPECT_EQ(log[log.size() - 2], "   VSWAP.WL6 Saved with backup");
    EXPECT_EQ(log.back(), "   VSWAP.WL6 Restored from backup (deleted)");
}

// "Test in game" plays the page file as edited, from a copy: the game's own
// file stays as it was.
TEST_F(PageWindow, TestInGamePlaysTheUnsavedChangeFromACopy)
{
    startAndOpen();
    const Bytes original = readFile(gameFile);
    replaceWithPicture(2, 7);
    const test::RecordingPort port(work, gameFile.filename().string());
    port.chooseFor(work.path(), game.path());
    click("TestInGame");
    ASSERT_FALSE(port.waitForRecord().empty());
    EXPECT_EQ(engineWall(port.played(gameFile.filename().string()), 2), Bytes(4096, 7));
    EXPECT_EQ(readFile(gameFile), original);
}

TEST_F(PageWindow, PendingChangesAreAskedAboutBeforeOpeningAndClosing)
{
    startAndOpen();
    replaceWithPicture(0, 9);
    const Bytes changed = readFile(work / "vswap0");
    // Answering yes leaves the change in the work copy, and no open dialogs follow.
    dialogs.expectConfirm("Save files first?", true);
    click("opn");
    EXPECT_EQ(readFile(work / "vswap0"), changed);

    // Answering no keeps the window open.
    dialogs.expectConfirm("Close without saving?", false);
    QCloseEvent keep;
    QApplication::sendEvent(form.get(), &keep);
    EXPECT_FALSE(keep.isAccepted());

    // A palette wall left in the game goes back on close.
    const Bytes before = readFile(gameFile);
    // vuffil holds the game as it was and vuffil.txt names the game file; then the game file is
    // overwritten with zeros.
    work.write("vuffil", before);
    work.writeText("vuffil.txt", gameFile.string() + "\r\n");
    writeFileAtomic(gameFile, Bytes(before.size(), 0));
    dialogs.expectConfirm("Close without saving?", true);
    QCloseEvent close;
    QApplication::sendEvent(form.get(), &close);
    EXPECT_TRUE(close.isAccepted());
    // Closing writes vuffil back into the game and removes every work file listed below.
    EXPECT_EQ(readFile(gameFile), before);
    for (const char* name : {"vuffil", "vswap0", "vsw0", "vswpny", "wp.bmp", "wp.rsd", "trans.txt"}) {
        EXPECT_FALSE(fileExists(work / name)) << name;
    }
    const SharedSettings settings = SharedSettings::load(work / "wt.ini");
    EXPECT_EQ(settings.line(1), gameFile.string());
    EXPECT_EQ(settings.line(3), "definitions");
    EXPECT_EQ(settings.line(4), (work / "palettes" / "wolfenstein.pal").string());
}

TEST_F(PageWindow, AddsTwoWallsASpriteAndASoundBehindTheExpertsWarning)
{
    // The bitmaps to add are copied to the work folder before start.
    std::filesystem::copy(test::sourceDataFolder() / "newwal.bmp", work / "newwal.bmp");
    std::filesystem::copy(test::sourceDataFolder() / "newspr.bmp", work / "newspr.bmp");
    startAndOpen();
    // The add panel is shown only to experts.
    becomeExpert();
    EXPECT_FALSE(control<QWidget>("Panel8")->isHidden());

    select(4);
    // The label gives how many items of the selected kind will be added: one sprite here, two
    // walls below.
    EXPECT_EQ(text("addLabel"), "1 sprites");
    dialogs.expectConfirm("The new items will be added as the last of sprites. Continue?", true);
    click("add");
    EXPECT_TRUE(dialogs.done());
    // Each add counts as one change and is logged.
    EXPECT_EQ(form->items().sprites, 2);
    EXPECT_EQ(form->document().changeCount(), 1);
    EXPECT_EQ(logEntries().back(), "   Added a new sprite");

    select(2);
    EXPECT_EQ(text("addLabel"), "2 walls");
    dialogs.expectConfirm("The new items will be added as the last of walls. Continue?", true);
    click("add");
    // Two new walls make six.
    EXPECT_EQ(form->items().walls, 6);
    // The last row is the sound.
    select(list()->count() - 1);
    dialogs.expectConfirm("The new items will be added as the last of sounds. Continue?", true);
    click("add");
    EXPECT_EQ(form->items().sounds, 2);
    EXPECT_EQ(form->document().changeCount(), 3);

    // The game finds every earlier item where it was, the new walls in
    // front of the selected one.
    dialogs.expectConfirm("Save VSWAP file?", true).expectConfirm("No backup. Create one?", false);
    click("saveGame");
    const Bytes saved = readFile(gameFile);
    // Walls 0 and 1 keep their place; the old walls 2 and 3, holding 3 and 4, now sit at 4 and 5,
    // so the new walls took 2 and 3.
    EXPECT_EQ(engineWall(saved, 0), Bytes(4096, 1));
    EXPECT_EQ(engineWall(saved, 1), Bytes(4096, 2));
    EXPECT_EQ(engineWall(saved, 4), Bytes(4096, 3));
    EXPECT_EQ(engineWall(saved, 5), Bytes(4096, 4));
    // Sound 0 is unchanged; the added sound is a single sample of 128.
    EXPECT_EQ(engineSound(saved, 0), Bytes(6896, 100));
    EXPECT_EQ(engineSound(saved, 1), Bytes(1, 128));
}

TEST_F(PageWindow, AnimatesTheSelectedItemsOrEveryStepthPointerByTheTimer)
{
    startAndOpen();
    // Rows 0 and 2 are both selected before animating.
    select(0);
    list()->item(2)->setSelected(true);
    click("Animate");
    // Stepping is off while the animation runs.
    EXPECT_FALSE(control<QToolButton>("forward")->isEnabled());
    std::vector<QString> frames;
    for (int tick = 0; tick < 3; ++tick) {
        form->Timer1Timer();
        frames.push_back(text("Label1"));
    }
    // Ticks cycle through the selected items: 2, then 0, then 2 again.
    EXPECT_EQ(frames, (std::vector<QString>{"2", "0", "2"}));
    click("Animate");

    // After pacmen, forward and back each move by one item.
    click("pacmen");
    click("forward");
    EXPECT_EQ(text("Label1"), "1");
    click("back");
    EXPECT_EQ(text("Label1"), "0");
    control<QSpinBox>("se1")->setValue(10);
}

TEST_F(PageWindow, DescriptionsPanelEditsLinesAndEveryListLineFollows)
{
    startWithDescriptions("Grey stone");
    const auto line = [&](int row) { return list()->item(row)->text().trimmed(); };
    // Each row shows the item text, two spaces and its description; wall 2 gets the Door
    // description.
    EXPECT_EQ(line(0), "wall      0  Grey stone");
    EXPECT_EQ(line(2), "wall      2  Door");
    EXPECT_EQ(line(4), "sprite    0  Demo sign");
    EXPECT_EQ(line(5), "sound     0  Guard: halt");

    chooseMisc("Definitions");
    auto* panel = control<DescriptionsPanel>("Panel7");
    ASSERT_FALSE(panel->isHidden());
    auto* lines = panel->findChild<QListWidget*>("LBox3");
    auto* description = panel->findChild<QLineEdit*>("e1");
    EXPECT_EQ(description->text(), "Grey stone");
    select(4);
    EXPECT_EQ(lines->currentRow(), 2);
    EXPECT_EQ(panel->findChild<QLabel*>("Label14")->text(), "Line 3");

    select(0);
    description->setText("Mossy stone");
    emit description->textEdited("Mossy stone");
    panel->findChild<QToolButton*>("use1")->click();
    EXPECT_EQ(line(0), "wall      0  Mossy stone");
    // Walls 0 and 1 share one line, so editing it renames both rows.
    EXPECT_EQ(line(1), "wall      1  Mossy stone");

    panel->findChild<QToolButton*>("new")->click();
    ASSERT_EQ(lines->count(), 5);
    EXPECT_EQ(lines->item(1)->text(), "new line");
    lines->setCurrentRow(1);
    // The first delete asks the warning and removes the new line.
    dialogs.expectConfirm("Deleting lines can mess up the descriptions file. Continue anyway?", true);
    panel->findChild<QToolButton*>("delete")->click();
    EXPECT_EQ(lines->count(), 4);
    lines->setCurrentRow(1);
    dialogs.expectError("This line can not be deleted");
    panel->findChild<QToolButton*>("delete")->click();
    EXPECT_EQ(lines->count(), 4);

    const auto saved = work / "mine.txt";
    dialogs.expectConfirm("Save the descriptions file?", true).expectSave(saved);
    panel->findChild<QToolButton*>("save")->click();
    // The save writes the edited description first.
    EXPECT_EQ(readLines(saved).front(), "Mossy stone");
    // The button then names the saved file.
    EXPECT_EQ(panel->findChild<QToolButton*>("spb1")->text(), "mine.txt");

    panel->findChild<QToolButton*>("SpeedButton6")->click();
    EXPECT_TRUE(panel->isHidden());
    QCloseEvent close;
    QApplication::sendEvent(form.get(), &close);
    EXPECT_EQ(SharedSettings::load(work / "wt.ini").line(2), saved.string());
}

TEST_F(PageWindow, HelpLogGameFolderAndNewPaletteReachTheirPrograms)
{
    startAndOpen();
    // Image1 starts the help page; the game directory is started as a program too.
    click("Image1");
    chooseMisc("Open Game Directory");
    ASSERT_EQ(desktop.started.size(), 2u);
    EXPECT_NE(desktop.started[0].find("selunta.html"), std::string::npos);
    EXPECT_NE(desktop.started[1].find(game.path().string()), std::string::npos);

    click("selog");
    // selog opens the log window.
    EXPECT_EQ(control<QWidget>("Form2")->windowTitle(), "SELUNTA Log");

    // A palette of one colour draws every thumbnail in it.
    Palette grey;
    for (int i = 0; i < Palette::size; ++i) {
        grey.set(i, {90, 90, 90});
    }
    const auto greyFile = work / "palettes" / "grey.act";
    // A palette of one grey, written as a colour table.
    writePaletteFile(greyFile, grey, PaletteFormat::ColourTable);
    dialogs.expectOpen(greyFile);
    click("SpeedButton2");
    // Loading it redraws every thumbnail and keeps the selection.
    EXPECT_EQ(form->items().items[0].thumbnail.at(5, 5), (Rgb{90, 90, 90}));
    EXPECT_EQ(list()->currentRow(), 0);

    // Without programs to start, opening the directory reports the path.
    desktop.noPrograms = true;
    dialogs.expectErrorContaining(game.path().string());
    chooseMisc("Open Game Directory");

    // spgem needs a selection.
    dialogs.expectError("NO ITEMS ARE SELECTED");
    list()->clearSelection();
    click("spgem");
    select(0);
    list()->item(4)->setSelected(true);
    // With wall 0 and sprite 0 selected, the chosen folder receives wall0000.bmp and
    // sprite0000.bmp.
    dialogs.expectSave(game / "default");
    click("spgem");
    EXPECT_TRUE(fileExists(game / "wall0000.bmp"));
    EXPECT_TRUE(fileExists(game / "sprite0000.bmp"));
}

TEST_F(PageWindow, ItemsReplacedByTheirOwnExchangeFilesLookTheSameToTheGame)
{
    // Runs only when the real shareware page file is found, copied over the fixture game.
    const auto real = test::realGameFile("VSWAP.WL1");
    if (!real) {
        GTEST_SKIP() << "the shareware VSWAP.WL1 is not present";
    }
    gameFile = game.write("VSWAP.WL6", readFile(*real));
    startAndOpen();
    const Bytes original = readFile(gameFile);
    const Palette palette = form->currentPalette();
    // Compares colours, not indices, so a picture read back may use other indices of equal colour.
    const auto colours = [&](const Bytes& wall) {
        std::vector<Rgb> result;
        for (std::uint8_t index : wall) {
            result.push_back(palette[index]);
        }
        return result;
    };
    std::vector<int> walls;
    for (int row : {3, 40}) {
        // Outside edit mode a selected wall goes out as "wp.bmp".
        select(row);
        walls.push_back(form->items().items[static_cast<std::size_t>(row)].number);
        click("sb3");
        // sb3, SpeedButton7, use and sb3 again take each item back from its own export.
        click("SpeedButton7");
        click("use");
        click("sb3");
    }
    int lastSound = -1;
    // Searches from the end for the last sound row.
    for (int row = list()->count() - 1; row >= 0; --row) {
        if (form->items().items[static_cast<std::size_t>(row)].kind == ItemKind::Sound) {
            lastSound = form->items().items[static_cast<std::size_t>(row)].number;
            select(row);
            click("sb3");
            click("SpeedButton7");
            click("use");
            break;
        }
    }
    ASSERT_TRUE(dialogs.done());
    // Two walls and a sound make three changes.
    ASSERT_EQ(form->document().changeCount(), 3);
    dialogs.expectConfirm("Save VSWAP file?", true).expectConfirm("No backup. Create one?", false);
    click("saveGame");
    const Bytes saved = readFile(gameFile);
    for (int wall : walls) {
        // Each replaced item must give the game the same colours and the same sound bytes.
        EXPECT_EQ(colours(engineWall(saved, wall)), colours(engineWall(original, wall))) << wall;
    }
    EXPECT_EQ(engineSound(saved, lastSound), engineSound(original, lastSound));
}

TEST_F(PageWindow, PlaysTheSoundWithTheMarkerRunningByTheClock)
{
    startAndOpen();
    select(0);
    // Panel1 appears only for sounds.
    EXPECT_TRUE(control<QWidget>("Panel1")->isHidden());
    select(5);
    EXPECT_FALSE(control<QWidget>("Panel1")->isHidden());
    auto* preview = control<PictureBox>("Image2");
    click("Sb2");
    ASSERT_EQ(player.plays, 1);
    EXPECT_EQ(player.lastSound->sampleRate(), 6896);
    EXPECT_EQ(player.lastSound->bytes(), QByteArray(6896, 100));
    // The marker starts at x 4.
    EXPECT_EQ(preview->marker()->x(), 4);
    // One second of sound crosses the 384 pixels in 1000 ms.
    clock.advance(std::chrono::milliseconds(500));
    form->Timer2Timer();
    // 4 + 384 × 500 / 1000 = 196.
    EXPECT_EQ(preview->marker()->x(), 196);
    clock.advance(std::chrono::milliseconds(500));
    form->Timer2Timer();
    // At one second the sound has ended and the marker is gone.
    EXPECT_FALSE(preview->marker());

    click("Sb2");
    // Sb4 stops both playback and the marker.
    click("Sb4");
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(preview->marker());

    // Without an audio device Sb2 turns itself off and says so.
    player.hasDevice = false;
    click("Sb2");
    EXPECT_EQ(control<QToolButton>("Sb2")->text(), "No audio output");
    EXPECT_FALSE(control<QToolButton>("Sb2")->isEnabled());
}

TEST_F(PageWindow, PaletteToolPicksColoursAndPutsTheGameBackAfterItsPaletteWall)
{
    startAndOpen();
    const Bytes original = readFile(gameFile);
    click("spbt3");
    PaletteTool* tool = form->paletteTool();
    ASSERT_TRUE(tool->isVisible());
    EXPECT_EQ(tool->windowTitle(), "     Palette tool");
    // Capture reads the colour from this function instead of the screen; it fills entry 0 and
    // moves on to entry 1.
    tool->setScreenColour([] { return Rgb{13, 20, 30}; });
    tool->capture();
    EXPECT_EQ(tool->builtPalette()[0], (Rgb{13, 20, 30}));
    EXPECT_EQ(tool->currentEntry(), 1);
    auto* multiples = tool->findChild<QToolButton*>("sb4");
    ASSERT_TRUE(multiples->isEnabled());
    multiples->click();
    // Each channel becomes a multiple of four: 13 to 12, 30 to 28, and 20 stays.
    EXPECT_EQ(tool->builtPalette()[0], (Rgb{12, 20, 28}));

    const auto act = work / "mod.act";
    dialogs.expectSave(act);
    tool->findChild<QToolButton*>("spb3")->click();
    // 768 bytes: three per colour for 256 entries.
    EXPECT_EQ(readFile(act).size(), 768u);
    EXPECT_EQ(logEntries().back(), "   Saved palette " + act.string());

    auto* insert = tool->findChild<QToolButton*>("spb1");
    select(4);
    // A sprite cannot take the palette wall.
    dialogs.expectInfo("The palette wall replaces a wall: please select a wall first.");
    insert->click();
    select(1);
    dialogs.expectConfirm("INSERT PALETTEWALL?", true).expectInfo("Start the mod and find a palettewall");
    insert->click();
    EXPECT_TRUE(dialogs.done());
    const Bytes walled = engineWall(readFile(gameFile), 1);
    // The palette wall goes straight into the game file: wall 1 shows 0 at (24,24) and 255 at
    // (39,39), its first byte keeps the old value 2, and vuffil keeps the game for restoring.
    EXPECT_EQ(walled[24 * 64 + 24], 0);
    EXPECT_EQ(walled[39 * 64 + 39], 255);
    EXPECT_EQ(walled[0], 2);
    EXPECT_TRUE(fileExists(work / "vuffil"));

    // Closing the tool restores the game and removes vuffil.
    dialogs.expectInfo("The mod will be restored");
    tool->close();
    EXPECT_EQ(readFile(gameFile), original);
    EXPECT_FALSE(fileExists(work / "vuffil"));

    // Unsaved changes may have moved the wall in the work copy.
    replaceWithPicture(0, 9);
    select(1);
    click("spbt3");
    // With a pending change, insertion is refused and the game file stays as it was.
    dialogs.expectInfo("The selected wall does not lie at the same place in the game file until the changes are "
                       "saved: please save or undo them first.");
    insert->click();
    EXPECT_EQ(readFile(gameFile), original);
}

TEST_F(PageWindow, APaletteWallLeftByACrashIsPutBackAtStartWhenTheUserAgrees)
{
    const Bytes original = readFile(gameFile);
    work.write("vuffil", original);
    work.writeText("vuffil.txt", gameFile.string() + "\r\n");
    // vuffil, vuffil.txt and a zeroed game file are what a run leaves when it ends with the
    // palette wall still in the game.
    writeFileAtomic(gameFile, Bytes(original.size(), 0));
    dialogs.expectConfirm("A palette wall of an earlier run is still in " + gameFile.string()
                              + ". Restore the game file as it was?",
                          true);
    start();
    // Agreeing restores the game from vuffil before the window opens and removes vuffil.
    EXPECT_EQ(readFile(gameFile), original);
    EXPECT_FALSE(fileExists(work / "vuffil"));
}

} // namespace wolf::page
