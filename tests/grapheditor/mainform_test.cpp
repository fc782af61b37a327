/*
 * Drives the graphics window through its buttons, lists and menus on the GraphWindow fixture's
 * sample game. The tests cover start-up, opening with and without remembered files, showing each
 * chunk type, importing pictures, fonts, texts and palettes, use and undo, save and restore,
 * adding items, importing from a second running instance, the misc menu, closing, and a shareware
 * round trip when those files are present. Each test scripts the dialogs it expects, in order,
 * before the action that shows them, then checks the work copies, game files, log, settings and
 * controls.
 */
#include "grapheditor/chunks/bmpexport.h"
#include "grapheditor/chunks/palettechunk.h"
#include "grapheditor/chunks/planarpicture.h"
#include "grapheditor/ui/chunkpage.h"
#include "grapheditor/ui/mainform.h"

#include "common/backup.h"
#include "common/bmpfile.h"
#include "common/files.h"
#include "common/palettefile.h"
#include "common/settings.h"
#include "common/ui/fixedpitchlist.h"

#include "gameexpander.h"
#include "graphwindow.h"
#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"
#include "tools/wolfdata/samplegame.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace wolf::graph {

TEST_F(GraphWindow, StartsWithTheTopPanelOnly)
{
    form = start();
    EXPECT_EQ(form->windowTitle(), "GRIMBOL.u22 :  FONTS - IMAGES - ENDSCREENS - ENDART (TEXT) - DEMOS - PALETTES");
    // The window is at least 756 pixels wide even before a file is open.
    EXPECT_GE(form->width(), 756);
    EXPECT_FALSE(control<FixedPitchList>("lb1")->isVisibleTo(form.get()));
    EXPECT_FALSE(control<QWidget>("leftPanel")->isVisibleTo(form.get()));
    // Starting alone creates the log and the signal file in the work folder.
    EXPECT_TRUE(fileExists(work / "vgalog.txt"));
    EXPECT_TRUE(fileExists(work / "grimbol.signal"));
    // With no wt.ini the palette label shows wolfenstein.pal.
    EXPECT_EQ(text("Label9"), "wolfenstein.pal");
    EXPECT_EQ(control<QToolButton>("SpeedButton1")->toolTip(), "Return to standard palette");
    EXPECT_EQ(control<QToolButton>("temp")->toolTip(), "Import from another GRIMBOL application");
}

TEST_F(GraphWindow, FirstOpenTakesTheRememberedGameWithoutDialogs)
{
    startAndOpen();
    // After the open, the title is the game's VGAGRAPH path and the open button's tooltip is the
    // game folder.
    EXPECT_EQ(form->windowTitle().toStdString(), gameGraph.string());
    EXPECT_EQ(control<QToolButton>("open")->toolTip().toStdString(), game.path().string());
    // The work copies start as byte copies of the game's graph and header.
    EXPECT_EQ(readFile(work / "vggrf0"), readFile(gameGraph));
    EXPECT_EQ(readFile(work / "vghed0"), readFile(gameHeader));
    EXPECT_TRUE(fileExists(work / "vgany"));
    const auto lines = control<FixedPitchList>("lb1")->lines();
    // The sample game has 10 chunks, and the list shows the catalog's lines unchanged.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines, form->document().catalog().lines());
    EXPECT_EQ(text("Label5"), "Please select a chunk");
    EXPECT_EQ(text("Label1").toStdString(), form->document().catalog().summary());
    // Nothing is selected yet, so import, use, undo, save and restore are all off; only scl is on.
    for (const char* name : {"itemin", "temp", "use", "undo", "sav", "rest"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    EXPECT_TRUE(enabled("scl"));

    // Later opens always ask, for the file and for the palette.
    dialogs.expectOpen(gameGraph, "Open VGAGRAPH file").expectOpen(std::nullopt, "Load palette");
    click("open");
    // The palette dialog opens on the name of the palette in use.
    EXPECT_EQ(dialogs.fileDialogsShown().back().fileName, "wolfenstein.pal");
    EXPECT_EQ(text("Label9"), "wolfenstein.pal");
}

TEST_F(GraphWindow, AMissingPaletteFileIsAskedFor)
{
    // gone.pal does not exist, so the open asks for a palette even though the game is remembered.
    rememberGame((work / "gone.pal").string());
    form = start();
    dialogs.expectOpen(work / "palettes" / "spear.pal", "Load palette");
    click("open");
    EXPECT_EQ(text("Label9"), "spear.pal");
    // The palette in use is read from the chosen file.
    EXPECT_EQ(form->paletteInUse(), readPaletteFile(work / "palettes" / "spear.pal"));
}

TEST_F(GraphWindow, BadFilesAreNamedAndTheOpenFileStays)
{
    startAndOpen();
    const Bytes graphCopy = readFile(work / "vggrf0");
    wolf::test::TempFolder other;
    // With true the sample is written under .SOD names, as the paths below show.
    cli::writeSampleGraphics({other.path(), true});

    // No header: the message names it.
    std::filesystem::remove(other / "VGAHEAD.SOD");
    // Without VGAHEAD the error names the missing header.
    dialogs.expectOpen(other / "VGAGRAPH.SOD").expectErrorContaining("VGAHEAD.SOD");
    click("open");
    // No dictionary: asked for with the run-time title; cancelling ends the open.
    std::filesystem::remove(other / "VGADICT.SOD");
    // Without VGADICT a file dialog asks with a title naming it; cancelling ends this open.
    dialogs.expectOpen(other / "VGAGRAPH.SOD").expectOpen(std::nullopt, "VGADICT.SOD not found. Instead open:");
    click("open");
    // A damaged dictionary.
    const auto damaged = other.write("broken.dic", Bytes(20, 0xFF));
    // A header of two 3-byte entries, so that the damaged dictionary is what fails.
    other.write("VGAHEAD.SOD", Bytes{0, 0, 0, 0xFF, 0xFF, 0x7F});
    // An empty substring accepts any error text.
    dialogs.expectOpen(other / "VGAGRAPH.SOD").expectOpen(damaged).expectErrorContaining("");
    click("open");

    // After three failed opens the first game is still open, its work copy unchanged and all 10
    // chunks listed.
    EXPECT_EQ(form->windowTitle().toStdString(), gameGraph.string());
    EXPECT_EQ(readFile(work / "vggrf0"), graphCopy);
    EXPECT_EQ(control<FixedPitchList>("lb1")->count(), 10);
    EXPECT_TRUE(dialogs.done());
}

TEST_F(GraphWindow, SelectingShowsEachTypeAndLeavesTheTransferFiles)
{
    startAndOpen();
    const ChunkCatalog& catalog = form->document().catalog();

    select(3);
    // The status label shows what selectionStatus gives for the chunk.
    EXPECT_EQ(text("Label5").toStdString(), selectionStatus(form->document().file(), catalog, 3));
    EXPECT_EQ(text("Label10"), "2:1");
    EXPECT_EQ(text("Label15"), "-");
    EXPECT_EQ(text("Label3"), "  No Type   Width*Height");
    EXPECT_EQ(text("Label13").toStdString(), catalog.line(3));
    EXPECT_EQ(text("pictureNumber"), "3");
    EXPECT_EQ(control<QTabWidget>("pc1")->currentIndex(), 0);
    // Chunk 3 decodes as a 64 × 64 planar picture, and vga.bmp must be exactly that picture in the
    // palette in use.
    const IndexedImage picture = planarToPicture(form->document().decode(3), {64, 64}, "sample");
    EXPECT_EQ(readFile(work / "vga.bmp"), pictureToBmp(picture, form->paletteInUse()));
    // trens.txt holds the game folder and characters 1 to 14 of the chunk's catalog line.
    EXPECT_EQ(readLines(work / "trens.txt"),
              (std::vector<std::string>{game.path().string(), catalog.line(3).substr(1, 14)}));
    EXPECT_TRUE(enabled("itemin"));
    EXPECT_TRUE(enabled("inspal"));
    select(4);
    EXPECT_EQ(text("Label10"), "1:1");
    select(5);
    EXPECT_EQ(text("Label10"), "4:1");

    select(8);
    // Chunk 8 is a text chunk, shown on tab 1 with its lines ended by plain line feeds.
    EXPECT_EQ(control<QTabWidget>("pc1")->currentIndex(), 1);
    EXPECT_EQ(control<QPlainTextEdit>("memo1")->toPlainText().toStdString(),
              "^P\n^C0\n^G24,40,2\nThe sample mission is over.\nThe walls were drawn by a program,\n"
              "and so was this text.\n^E\n");
    EXPECT_EQ(text("Label3"), "  No Type          Size");
    EXPECT_FALSE(enabled("use"));
    auto* memo = control<QPlainTextEdit>("memo1");
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // spb2 toggles wrapping; two clicks return to wrapping at the widget's width.
    click("spb2");
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    click("spb2");
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // After the two clicks the spb2 text is red.
    EXPECT_EQ(control<QToolButton>("spb2")->palette().color(QPalette::ButtonText), QColor(Qt::red));

    // The third page shows what it can of fonts, end screens and demos.
    auto* page3 = control<ChunkPage>("page3");
    select(1);
    // Fonts and end screens both show a picture on the third page; Label4 stays hidden for the end
    // screen.
    EXPECT_TRUE(page3->showsPicture());
    EXPECT_EQ(page3->summaryText(), "Font, 8 pixels high: character code (hexadecimal) = row + column");
    select(7);
    EXPECT_TRUE(page3->showsPicture());
    EXPECT_FALSE(control<QLabel>("Label4")->isVisibleTo(page3));
    select(9);
    EXPECT_EQ(control<QTabWidget>("pc1")->currentIndex(), 2);
    EXPECT_EQ(text("otherNumber"), "9");
    // The demo summary is shown on tab 2, and vga.dem holds the decoded demo bytes.
    EXPECT_EQ(page3->summaryText(), "Demo of level 1: 90 frames of input, 360 tics (about 5 seconds), 273 bytes.");
    EXPECT_EQ(readFile(work / "vga.dem"), form->document().decode(9));

    select(0);
    // Chunk 0 shows Label4 and cannot be imported into; the status label hides.
    EXPECT_TRUE(control<QLabel>("Label4")->isVisibleTo(page3));
    EXPECT_FALSE(enabled("itemin"));
    EXPECT_FALSE(control<QLabel>("Label5")->isVisibleTo(form.get()));
}

TEST_F(GraphWindow, PictureFromFileThenUseThenUndo)
{
    startAndOpen();
    const Bytes graph = readFile(work / "vggrf0");
    const Bytes header = readFile(work / "vghed0");
    select(5);
    // A 32 × 32 picture of index 7 with one pixel of 200, so a wrong import would show.
    IndexedImage picture(32, 32, 7);
    picture.set(3, 4, 200);
    const auto bmp = bmpOf(picture, "own.bmp");
    dialogs.expectOpen(bmp, "Import Picture");
    click("itemin");
    EXPECT_TRUE(enabled("use"));
    // Before USE the labels show the imported size, the path, and the full path as a tooltip.
    EXPECT_EQ(text("Label16"), "32x32");
    EXPECT_EQ(text("Label15"), "4:1");
    EXPECT_EQ(text("Label11").toStdString(), "Import: " + bmp.string());
    EXPECT_EQ(control<QLabel>("Label14")->toolTip().toStdString(), bmp.string());

    click("use");
    // Decoding chunk 5 as 32 × 32 gives back exactly the imported picture.
    EXPECT_EQ(planarToPicture(form->document().decode(5), {32, 32}, "sample"), picture);
    EXPECT_EQ(form->document().changeCount(), 1);
    EXPECT_FALSE(enabled("use"));
    EXPECT_TRUE(enabled("undo"));
    EXPECT_EQ(control<FixedPitchList>("lb1")->selectedRow(), 5);
    // The timer handler is called directly; after it the save button is on.
    form->Timer2Timer();
    EXPECT_TRUE(enabled("sav"));
    const std::string line = form->document().catalog().line(5);
    // Log entry: five spaces, the chunk number, characters 5 to 13 of its catalog line, then "{"
    // and the imported path.
    EXPECT_EQ(logEntries(), (std::vector<std::string>{"     5 " + line.substr(5, 9) + "{" + bmp.string()}));

    click("undo");
    EXPECT_EQ(readFile(work / "vggrf0"), graph);
    EXPECT_EQ(readFile(work / "vghed0"), header);
    EXPECT_EQ(form->document().changeCount(), 0);
    EXPECT_FALSE(enabled("undo"));
    // Undo brings both work files back byte for byte and logs the undo.
    EXPECT_EQ(logEntries().back(), "   Change Undone");
}

TEST_F(GraphWindow, RefusedOrUnreadablePicturesChangeNothing)
{
    startAndOpen();
    select(5);
    // A text file with a .bmp name is refused by its content, naming the file.
    const auto notAPicture = game.writeText("note.bmp", "no picture at all");
    dialogs.expectOpen(notAPicture).expectErrorContaining("note.bmp");
    click("itemin");
    // 64 × 32 differs from chunk 5's 32 × 32; declining the question leaves nothing to use.
    const auto large = bmpOf(IndexedImage(64, 32), "large.bmp");
    dialogs.expectOpen(large).expectAsk(MessageKind::Confirmation, "Picture dimensions differ. Continue?", false);
    click("itemin");
    EXPECT_FALSE(enabled("use"));
    EXPECT_FALSE(control<QLabel>("Label16")->isVisibleTo(form.get()));
}

// A picture file is no font: refused before anything is taken.
TEST_F(GraphWindow, AFileOfAnotherTypeIsRefusedFromFile)
{
    startAndOpen();
    select(1);
    const auto picture = bmpOf(IndexedImage(8, 8), "picture.bmp");
    // The type check runs before anything is read in, so USE stays off.
    dialogs.expectOpen(picture).expectErrorContaining("it is a picture, and chunk 1 is a font: nothing was stored");
    click("itemin");
    EXPECT_TRUE(dialogs.done());
    EXPECT_FALSE(enabled("use"));
}

TEST_F(GraphWindow, EditedTextIsStoredThroughCodePage437)
{
    startAndOpen();
    select(8);
    auto* memo = control<QPlainTextEdit>("memo1");
    // Code page 437 stores ü as 0x81 and ß as 0xE1, and each line feed becomes CR LF.
    memo->setPlainText(QString::fromUtf8("Grüße\n^E\n"));
    EXPECT_TRUE(enabled("use"));
    click("use");
    EXPECT_EQ(form->document().decode(8), (Bytes{'G', 'r', 0x81, 0xE1, 'e', '\r', '\n', '^', 'E', '\r', '\n'}));

    const Bytes graph = readFile(work / "vggrf0");
    // The euro sign has no code in code page 437, so the text is refused and the work copy keeps
    // its bytes.
    memo->setPlainText(QString::fromUtf8("5 €\n"));
    dialogs.expectErrorContaining("code page 437");
    click("use");
    EXPECT_EQ(readFile(work / "vggrf0"), graph);

    // A text file replaces the page after the question.
    const auto file = game.write("new.txt", Bytes{'A', 0x81, '\r', '\n', 'B'});
    dialogs.expectOpen(file, "Import Endart text").expectConfirm("Continue? The original text will be lost", true);
    click("itemin");
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("Aü\nB"));
    click("use");
    EXPECT_EQ(form->document().decode(8), (Bytes{'A', 0x81, '\r', '\n', 'B'}));
}

TEST_F(GraphWindow, PaletteChunksAreShownExportedAndReplaced)
{
    wolf::test::TempFolder spear;
    cli::writeSampleGraphics({spear.path(), true});
    form = start();
    // A remembered file lets the open skip the file dialog; only the palette is asked for.
    form->setRememberedFile(spear / "VGAGRAPH.SOD");
    dialogs.expectOpen(std::nullopt, "Load palette");
    click("open");
    select(8);
    // Selecting a palette chunk uses that chunk's palette and names it in the palette label.
    EXPECT_EQ(text("Label9"), "Chunk 8.palette");
    EXPECT_EQ(form->paletteInUse(), paletteFromChunk(form->document().decode(8), "sample"));

    dialogs.expectSave(spear / "chunk.pal", "Save Palette");
    chooseMenuItem("PopupMenu1", "Export selected");
    // The exported file reads back as the palette in use.
    EXPECT_EQ(readPaletteFile(spear / "chunk.pal"), form->paletteInUse());

    // Another palette file replaces the chunk; the remembered palette stays.
    dialogs.expectOpen(work / "palettes" / "spear.pal", "Load palette");
    click("itemin");
    click("use");
    Palette stored = readPaletteFile(work / "palettes" / "spear.pal");
    // The chunk holds the file's colours rounded to multiples of 4.
    stored.roundToMultiplesOf4();
    EXPECT_EQ(paletteFromChunk(form->document().decode(8), "sample"), stored);

    // A 3-byte .act file cannot be read as a palette, so USE stays off.
    const auto unreadable = work.writeText("short.act", "RGB");
    dialogs.expectOpen(unreadable, "Load palette").expectErrorContaining("short.act");
    click("itemin");
    EXPECT_FALSE(enabled("use"));
}

TEST_F(GraphWindow, SaveAndRestoreGame)
{
    startAndOpen();
    const Bytes original = readFile(gameGraph);
    select(8);
    control<QPlainTextEdit>("memo1")->setPlainText("Changed.");
    click("use");

    // Declining the save leaves the change pending.
    dialogs.expectConfirm("Save VGA files?", false);
    click("sav");
    EXPECT_EQ(form->document().changeCount(), 1);

    dialogs.expectConfirm("Save VGA files?", true)
        .expectConfirm("No backup. Create one?", true)
        .expectInfo("File saved.");
    click("sav");
    EXPECT_EQ(readFile(gameGraph), readFile(work / "vggrf0"));
    // The game now equals the work copy, and the backup holds the game as it was opened.
    EXPECT_EQ(readFile(backupPathOf(gameGraph)), original);
    EXPECT_EQ(form->document().changeCount(), 0);
    EXPECT_TRUE(enabled("rest"));

    dialogs.expectConfirm("Restore from backup?", true)
        .expectConfirm("Delete backup?", true)
        .expectInfo("File restored.");
    click("rest");
    // Restore puts the original back into both the game and the work copy and deletes the backup,
    // so restore turns off.
    EXPECT_EQ(readFile(gameGraph), original);
    EXPECT_EQ(readFile(work / "vggrf0"), original);
    EXPECT_FALSE(enabled("rest"));
    EXPECT_EQ(logEntries().back(), "   VGAGRAPH.WL6 Restored from backup (deleted)");
}

TEST_F(GraphWindow, InsertPaletteLeavesTheGameAsItWasWhateverTheBackupAnswers)
{
    startAndOpen();
    const Bytes graph = readFile(gameGraph);
    const Bytes header = readFile(gameHeader);
    const Bytes workGraph = readFile(work / "vggrf0");
    // An old backup of something else must not come back over the game.
    game.write("VGAGRAPH.WL6bk", Bytes(10, 1));
    game.write("VGAHEAD.WL6bk", Bytes(6, 1));
    select(6);
    // The game is saved with the palette inserted for the screenshot, then restored after the OK,
    // so the game and the work copy end as before.
    dialogs.expectAsk(MessageKind::Confirmation, "Insert palette here?", true)
        .expectConfirm("Save VGA files?", true)
        .expectConfirm("Overwrite old backup?", false)
        .expectInfo("You can start the mod and the Palette Tool now. After having captured a screenshot, please "
                    "press OK to restore the mod")
        .expectConfirm("Delete backup?", false)
        .expectInfo("File restored.");
    click("inspal");
    EXPECT_EQ(readFile(gameGraph), graph);
    EXPECT_EQ(readFile(gameHeader), header);
    EXPECT_EQ(readFile(work / "vggrf0"), workGraph);
    EXPECT_EQ(readFile(game / "VGAGRAPH.WL6bk"), Bytes(10, 1));
    EXPECT_EQ(form->document().changeCount(), 0);

    select(5);
    // Chunk 5 is too small for the palette insert.
    dialogs.expectError("Picture too small");
    click("inspal");
}

TEST_F(GraphWindow, AddNewItemWarnsOnceAndAsksToRearrangeOnceUntilUndo)
{
    startAndOpen();
    select(8);
    click("SpeedButton3");
    auto* box = control<QComboBox>("cb1");
    EXPECT_TRUE(box->isVisibleTo(form.get()));
    // The button gives way to the combo box of item types.
    EXPECT_FALSE(control<QToolButton>("SpeedButton3")->isVisibleTo(form.get()));

    dialogs
        .expect(MessageKind::Information, "The new item will be added as the last in its category, OK?", Buttons::YesNo,
                Answer::Yes)
        .expectAsk(MessageKind::Warning,
                   "Adding an item may RUIN your mod and is STRICTLY for experts. Continue anyway?", true)
        .expect(MessageKind::Information, "Rearrange chunks?", Buttons::YesNo, Answer::No);
    // Entry 2 adds a Text; this first add warns and asks about rearranging, and No keeps the
    // order.
    chooseItem("cb1", 2);
    EXPECT_EQ(form->document().catalog().chunkCount(), 11);
    EXPECT_EQ(logEntries().back(), "   Added a new Text");

    // The second add asks only the first question: no warning and no rearrange question.
    dialogs.expect(MessageKind::Information, "The new item will be added as the last in its category, OK?",
                   Buttons::YesNo, Answer::Yes);
    // "Add new item" takes a choice while a chunk is selected.
    select(8);
    chooseItem("cb1", 1);
    EXPECT_EQ(form->document().catalog().chunkCount(), 12);
    // Entry 1 adds an end screen, which takes index 8.
    EXPECT_EQ(form->document().catalog().type(8), ChunkType::Endscreen);

    // After undo the rearrange question comes back, but the warning does not.
    click("undo");
    dialogs
        .expect(MessageKind::Information, "The new item will be added as the last in its category, OK?", Buttons::YesNo,
                Answer::Yes)
        .expect(MessageKind::Information, "Rearrange chunks?", Buttons::YesNo, Answer::No);
    select(8);
    chooseItem("cb1", 0);
    // Entry 0 adds a picture, making 5.
    EXPECT_EQ(form->document().catalog().pictureCount(), 5);

    // A cancelled font dialog adds nothing.
    dialogs
        .expect(MessageKind::Information, "The new item will be added as the last in its category, OK?", Buttons::YesNo,
                Answer::Yes)
        .expectOpen(std::nullopt);
    select(8);
    chooseItem("cb1", 4);
    EXPECT_EQ(form->document().catalog().chunkCount(), 12);
}

TEST_F(GraphWindow, FromAppTakesThePictureTheOtherInstanceSelected)
{
    startAndOpen();
    // The second instance starts in the same folder while the first runs.
    for (int tick = 0; tick < 5; ++tick) {
        form->Timer1Timer();
    }
    EXPECT_FALSE(fileExists(work / "grimbol.signal"));
    wolf::test::TempFolder otherGame;
    cli::writeSampleGraphics({otherGame.path(), true});
    wolf::test::ScriptedDialogs otherDialogs;
    // Same work folder, own dialogs: the second instance works on copies numbered 1.
    TForm1 second(ProgramFolders{work.path(), work.path()}, Services{otherDialogs, desktop, clock});
    second.setRememberedFile(otherGame / "VGAGRAPH.SOD");
    click("open", &second);
    EXPECT_EQ(second.document().graphCopy(), work / "vggrf1");
    // The second instance has its own picture 5.
    select(5, &second);
    otherDialogs.expectOpen(bmpOf(IndexedImage(32, 32, 9), "nine.bmp"));
    control<QToolButton>("itemin", &second)->click();
    control<QToolButton>("use", &second)->click();
    // The second instance's chunk 5 is a 32 × 32 picture of index 9, unlike the first's.
    ASSERT_NE(second.document().decode(5), form->document().decode(5));

    // One more tick lets the first instance see the second, but not the other way.
    form->Timer1Timer();
    EXPECT_TRUE(form->otherInstanceSeen());
    EXPECT_FALSE(second.otherInstanceSeen());
    select(5);
    EXPECT_TRUE(enabled("temp"));
    // Only the instance that saw the other can import from it.
    EXPECT_FALSE(control<QToolButton>("temp", &second)->isEnabled());

    // The second instance selects 4 and then 5; temp takes that chunk 5.
    select(4, &second);
    select(5, &second);
    click("temp");
    // The import label names the other instance's game folder.
    EXPECT_EQ(text("Label11").toStdString(), "Import: " + otherGame.path().string());
    click("use");
    EXPECT_EQ(form->document().decode(5), second.document().decode(5));
    EXPECT_EQ(logEntries().back().substr(0, 7), "     5 ");
    // The log entry names chunk 5 and the catalog name of the other instance's chunk.
    EXPECT_NE(logEntries().back().find(second.document().catalog().line(5).substr(1, 14)), std::string::npos);

    // Each instance undoes its own change.
    control<QToolButton>("undo", &second)->click();
    // Undo in the second instance restores only its own work copy.
    EXPECT_EQ(readFile(work / "vggrf1"), readFile(otherGame / "VGAGRAPH.SOD"));
    click("undo");
    EXPECT_EQ(readFile(work / "vggrf0"), readFile(gameGraph));
}

TEST_F(GraphWindow, MiscMenuExportsAndLists)
{
    startAndOpen();
    // With nothing selected, export refuses with an error.
    dialogs.expectError("Select an item");
    chooseMenuItem("PopupMenu1", "Export selected");

    select(7);
    dialogs.expectSave(game / "end.rsd", "Save rsd endscreen file");
    chooseMenuItem("PopupMenu1", "Export selected");
    // Exports write the decoded chunk bytes as they are.
    EXPECT_EQ(readFile(game / "end.rsd"), form->document().decode(7));
    select(1);
    dialogs.expectSave(game / "small.wsf", "Save wsf font file");
    chooseMenuItem("PopupMenu1", "Export selected");
    EXPECT_EQ(readFile(game / "small.wsf"), form->document().decode(1));

    dialogs.expectSave(game / "list.txt", "Save Endart/Text");
    chooseMenuItem("PopupMenu1", "Save chunks list");
    // The chunk list starts with the game's graph path, the codebits list with its heading.
    EXPECT_EQ(readLines(game / "list.txt")[0], gameGraph.string());
    dialogs.expectSave(game / "bits.txt", "Save Endart/Text");
    chooseMenuItem("PopupMenu1", "Save Huffman codebits");
    EXPECT_EQ(readLines(game / "bits.txt")[0], "Byte  Codebits");

    chooseMenuItem("PopupMenu1", "Open game directory");
    click("help");
    // Opening the game folder and help each start one program through the desktop.
    EXPECT_EQ(desktop.started.size(), 2u);
    // The first save dialog (end.rsd) does not confirm overwriting, the third (list.txt) does.
    EXPECT_FALSE(dialogs.fileDialogsShown()[0].confirmOverwrite);
    EXPECT_TRUE(dialogs.fileDialogsShown()[2].confirmOverwrite);
}

TEST_F(GraphWindow, CloseAsksWhileChangedThenCleansUpAndRemembers)
{
    startAndOpen();
    select(8);
    control<QPlainTextEdit>("memo1")->setPlainText("Changed.");
    click("use");
    dialogs.expectConfirm("Close without saving?", false);
    EXPECT_FALSE(form->close());
    // Declining the close keeps the window and its work copies.
    EXPECT_TRUE(fileExists(work / "vggrf0"));

    wolf::test::TempFolder otherGame;
    cli::writeSampleGraphics({otherGame.path(), false});
    // Opening while changed asks to save first; No drops the change and opens the other game.
    dialogs.expectConfirm("Save changes first?", false).expectOpen(otherGame / "VGAGRAPH.WL6").expectOpen(std::nullopt);
    click("open");
    select(9);
    // The new game has no changes, so the close asks nothing.
    EXPECT_TRUE(form->close());
    // Closing removes every work and transfer file, the copies numbered 1 included.
    for (const char* name : {"vggrf0", "vghed0", "vgg0", "vgh0", "vgexp", "vginn0", "vga.bmp", "vga.dem", "trens.txt",
                             "vgany", "vggrf1", "vghed1"}) {
        EXPECT_FALSE(fileExists(work / name)) << name;
    }
    const SharedSettings settings = SharedSettings::load(work / "wt.ini");
    EXPECT_EQ(settings.line(1), (otherGame / "VGAGRAPH.WL6").string());
    EXPECT_EQ(settings.line(2), "");
    EXPECT_EQ(settings.line(3), "");
    EXPECT_EQ(settings.line(4), (work / "palettes" / "wolfenstein.pal").string());
    EXPECT_EQ(settings.line(5), "vswap");
    EXPECT_EQ(settings.line(6), "classes");
}

TEST_F(GraphWindow, EveryShareWarePictureThroughItsOwnBmpLoadsInTheGameAsBefore)
{
    std::vector<std::filesystem::path> files;
    for (const char* name : {"VGAGRAPH.WL1", "VGAHEAD.WL1", "VGADICT.WL1"}) {
        const auto file = wolf::test::realGameFile(name);
        if (!file) {
            // The test needs real shareware files and is skipped without them.
            GTEST_SKIP() << "the shareware graphics files are not present";
        }
        files.push_back(game / name);
        std::filesystem::copy_file(*file, files.back());
    }
    form = start();
    form->setRememberedFile(files[0]);
    dialogs.expectOpen(std::nullopt, "Load palette");
    click("open");
    ASSERT_TRUE(form->document().isOpen());
    const ChunkCatalog before = form->document().catalog();
    const HuffmanTree tree = HuffmanTree::readFile(files[2]);
    // Every chunk as the game expands it from VGAGRAPH and VGAHEAD.
    const auto gameChunks = [&] {
        const GraphicsFile file = GraphicsFile::read(files[0], files[1]);
        std::vector<Bytes> chunks;
        for (int k = 0; k < file.chunkCount(); ++k) {
            const bool tiles = k == before.tiles().chunk;
            chunks.push_back(graph::test::gameChunk(tree, file.bytes(), file.offset(k), file.offset(k + 1),
                                                    tiles ? static_cast<std::size_t>(before.tiles().bytes()) : 0));
        }
        return chunks;
    };
    const std::vector<Bytes> original = gameChunks();

    int pictures = 0;
    for (int k = 0; k < before.chunkCount(); ++k) {
        if (before.type(k) != ChunkType::Picture) {
            continue;
        }
        select(k);
        const auto own = game / "own.bmp";
        // vga.bmp, written on each select, is the chunk's own BMP; overwrite_existing lets it be
        // copied again for each picture.
        std::filesystem::copy_file(work / "vga.bmp", own, std::filesystem::copy_options::overwrite_existing);
        dialogs.expectOpen(own, "Import Picture");
        click("itemin");
        click("use");
        // Each picture is imported and used with no question beyond the file dialog.
        ASSERT_TRUE(dialogs.done()) << k;
        ++pictures;
    }
    EXPECT_EQ(pictures, before.pictureCount());
    dialogs.expectConfirm("Save VGA files?", true)
        .expectConfirm("No backup. Create one?", false)
        .expectInfo("File saved.");
    click("sav");

    const std::vector<Bytes> saved = gameChunks();
    ASSERT_EQ(saved.size(), original.size());
    const Palette& palette = form->paletteInUse();
    for (std::size_t k = 0; k < saved.size(); ++k) {
        if (before.type(static_cast<int>(k)) != ChunkType::Picture) {
            // Chunks that are not pictures must come back byte for byte.
            EXPECT_EQ(saved[k], original[k]) << k;
            continue;
        }
        ASSERT_EQ(saved[k].size(), original[k].size()) << k;
        for (std::size_t i = 0; i < saved[k].size(); ++i) {
            // Pictures are compared by colour, not by index, so a pixel may come back as another
            // index of the same colour.
            ASSERT_EQ(palette[saved[k][i]], palette[original[k][i]]) << "chunk " << k << ", byte " << i;
        }
    }
}

} // namespace wolf::graph
