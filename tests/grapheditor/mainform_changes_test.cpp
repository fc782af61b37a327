// The graphics window after changes, undo, restore and another open: what it
// shows must be what the work copies hold.
#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/chunks/planarpicture.h"
#include "grapheditor/ui/chunkpage.h"
#include "grapheditor/ui/picturepreview.h"

#include "common/backup.h"
#include "common/files.h"

#include "gameexpander.h"
#include "graphwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QScreen>

#include <random>

namespace wolf::graph {

namespace {

class GraphWindowChanges : public GraphWindow {
protected:
    // Converted to a QImage so two previews can be compared pixel by pixel.
    QImage preview(const char* name) { return control<PicturePreview>(name)->pixmap().toImage(); }
    std::string status() { return text("Label5").toStdString(); }
    // The status label must equal what chunkStatus computes from the document's file at the moment
    // of the check.
    std::string rebuildStatus(int chunk) { return chunkStatus(form->document().file(), chunk); }
    // Imports a 32 × 16 picture over the 32 × 32 chunk 5: other dimensions.
    void importOtherPicture()
    {
        // The chunk must be selected before the click; the scripted dialogs must then come in this
        // order: the file, then the dimensions question, answered yes.
        select(5);
        dialogs.expectOpen(bmpOf(IndexedImage(32, 16, 9), "wide.bmp"), "Import Picture")
            .expectAsk(MessageKind::Confirmation, "Picture dimensions differ. Continue?", true);
        click("itemin");
    }
    // Chunk k of the work copies as the game expands it.
    Bytes workChunk(int k)
    {
        // Reads the work copies vggrf0 and vghed0 with the game's dictionary, so the bytes are the
        // ones the game would expand, not the window's own decode.
        const GraphicsFile file = GraphicsFile::read(work / "vggrf0", work / "vghed0");
        const HuffmanTree tree = HuffmanTree::readFile(game / "VGADICT.WL6");
        return test::gameChunk(tree, file.bytes(), file.offset(k), file.offset(k + 1));
    }
};

// A font of `height` pixels without glyphs.
Bytes emptyFont(std::uint8_t height)
{
    // 2 + 3 × 256 = 770 bytes, the same table size as a font of 256 characters; all widths are
    // zero, so no glyph data follows.
    Bytes font(2 + 3 * 256, 0);
    font[0] = height;
    return font;
}

} // namespace

TEST_F(GraphWindowChanges, AddWithRearrangeIsOneStepThatOneUndoTakesBack)
{
    startAndOpen();
    const Bytes graph = readFile(work / "vggrf0");
    const Bytes header = readFile(work / "vghed0");
    select(8);
    click("SpeedButton3");
    dialogs
        .expect(MessageKind::Information, "The new item will be added as the last in its category, OK?", Buttons::YesNo,
                Answer::Yes)
        .expectAsk(MessageKind::Warning,
                   "Adding an item may RUIN your mod and is STRICTLY for experts. Continue anyway?", true)
        .expect(MessageKind::Information, "Rearrange chunks?", Buttons::YesNo, Answer::Yes);
    // Choosing entry 2 of cb1 starts the add, which AddNewItemWarnsOnce… logs as a new Text; the
    // three scripted answers come in the order the window asks.
    chooseItem("cb1", 2);
    // The sample has 10 chunks, so one add gives 11, but it counts as a single change.
    EXPECT_EQ(form->document().catalog().chunkCount(), 11);
    EXPECT_EQ(form->document().changeCount(), 1);
    ASSERT_TRUE(enabled("undo"));

    click("undo");
    // One undo brings back both work files byte for byte, the rearrangement included.
    EXPECT_EQ(readFile(work / "vggrf0"), graph);
    EXPECT_EQ(readFile(work / "vghed0"), header);
    EXPECT_EQ(form->document().catalog().chunkCount(), 10);
    EXPECT_EQ(form->document().changeCount(), 0);
    EXPECT_FALSE(enabled("undo"));
}

TEST_F(GraphWindowChanges, UseUndoAndRestoreShowTheRebuildsStatusAndTheChunkAsItIsNow)
{
    startAndOpen();
    select(5);
    // Taken after the selection and before the import, as the reference for undo and restore.
    const QImage original = preview("img3");
    importOtherPicture();
    click("use");
    EXPECT_EQ(status(), rebuildStatus(5));
    const QImage imported = preview("img3");
    // The 32 × 16 picture of index 9 must change what the preview shows.
    EXPECT_NE(imported, original);

    click("undo");
    EXPECT_EQ(status(), rebuildStatus(5));
    EXPECT_EQ(preview("img3"), original);

    // Saved, changed again, then restored from the backup.
    importOtherPicture();
    click("use");
    dialogs.expectConfirm("Save VGA files?", true)
        .expectConfirm("No backup. Create one?", true)
        .expectInfo("File saved.");
    // The save writes the second import into the game and makes a backup of the game as it was
    // opened.
    click("sav");
    dialogs.expectConfirm("Restore from backup?", true)
        .expectConfirm("Delete backup?", true)
        .expectInfo("File restored.");
    click("rest");
    EXPECT_EQ(control<FixedPitchList>("lb1")->selectedRow(), 5);
    EXPECT_EQ(status(), rebuildStatus(5));
    // The backup holds the game from before the save, so restore brings back the original picture,
    // and the list keeps row 5 selected.
    EXPECT_EQ(preview("img3"), original);
}

TEST_F(GraphWindowChanges, UseOnAFontShowsTheNewFont)
{
    startAndOpen();
    select(1);
    auto* page3 = control<ChunkPage>("page3");
    EXPECT_EQ(page3->summaryText(), "Font, 8 pixels high: character code (hexadecimal) = row + column");
    dialogs.expectOpen(game.write("tall.wsf", emptyFont(5)), "Open wsf font file");
    click("itemin");
    click("use");
    EXPECT_EQ(page3->summaryText(), "Font, 5 pixels high: character code (hexadecimal) = row + column");
    EXPECT_EQ(text("Label13").toStdString(), form->document().catalog().line(1));
    EXPECT_EQ(status(), rebuildStatus(1));
}

TEST_F(GraphWindowChanges, OpeningAnotherFileLeavesNothingOfThePreviousOnesChunks)
{
    startAndOpen();
    select(9);
    ASSERT_NE(control<ChunkPage>("page3")->summaryText().indexOf("Demo"), -1);
    const wolf::test::TempFolder otherGame;
    cli::writeSampleGraphics({otherGame.path(), false});
    // Any open after the first asks for the file and then the palette; cancelling the palette
    // dialog keeps the palette in use.
    dialogs.expectOpen(otherGame / "VGAGRAPH.WL6", "Open VGAGRAPH file").expectOpen(std::nullopt, "Load palette");
    click("open");
    ASSERT_EQ(form->document().gameGraph(), otherGame / "VGAGRAPH.WL6");
    EXPECT_EQ(control<ChunkPage>("page3")->summaryText().indexOf("Demo"), -1);
    EXPECT_FALSE(control<ChunkPage>("page3")->showsPicture());
    EXPECT_TRUE(text("Label13").isEmpty());
    EXPECT_TRUE(text("otherNumber").isEmpty());
    // Nothing of chunk 9 may remain: the preview must be all black at 320 × 200.
    QImage black(320, 200, QImage::Format_RGB32);
    black.fill(Qt::black);
    // Converted to RGB32 first, so only the pixels count, not the pixmap's format.
    EXPECT_EQ(preview("img3").convertToFormat(QImage::Format_RGB32), black);
}

TEST_F(GraphWindowChanges, AHeaderOfPartialEntriesIsRefusedNamingIt)
{
    startAndOpen();
    const wolf::test::TempFolder otherGame;
    cli::writeSampleGraphics({otherGame.path(), false});
    Bytes header = readFile(otherGame / "VGAHEAD.WL6");
    // One byte fewer makes the header size no longer a multiple of 3.
    header.pop_back();
    otherGame.write("VGAHEAD.WL6", header);
    dialogs.expectOpen(otherGame / "VGAGRAPH.WL6")
        .expectErrorContaining((otherGame / "VGAHEAD.WL6").string() + ": not a graphics header: its size of "
                               + std::to_string(header.size()) + " bytes is not a whole number of 3-byte offsets");
    click("open");
    // The refused open leaves the first game open.
    EXPECT_EQ(form->document().gameGraph(), gameGraph);
}

TEST_F(GraphWindowChanges, ATruncatedPictureIsRefused)
{
    startAndOpen();
    select(5);
    Bytes bmp = readFile(bmpOf(IndexedImage(32, 32, 9), "whole.bmp"));
    // Cutting 100 bytes from the end leaves a valid header but too few pixel bytes.
    bmp.erase(bmp.end() - 100, bmp.end());
    dialogs.expectOpen(game.write("cut.bmp", bmp), "Import Picture")
        .expectErrorContaining("cut.bmp: the picture is cut short");
    click("itemin");
    EXPECT_FALSE(enabled("use"));
}

TEST_F(GraphWindowChanges, ALongImportPathGivesWayInsteadOfWideningTheWindow)
{
    startAndOpen();
    form->show();
    // A folder name of 180 characters makes the import path far wider than the window.
    const std::filesystem::path folder = game / std::string(180, 'd');
    std::filesystem::create_directories(folder);
    const auto bmp = folder / "own.bmp";
    writeFileAtomic(bmp, pictureToBmp(IndexedImage(32, 32, 7), form->paletteInUse()));
    select(5);
    dialogs.expectOpen(bmp, "Import Picture");
    click("itemin");
    // Lets the layout settle before the sizes are measured.
    QApplication::processEvents();
    // Neither the minimum size hint nor the width may grow past 1366 pixels; the full path is
    // still reachable in the tooltips.
    EXPECT_LE(form->minimumSizeHint().width(), 1366);
    EXPECT_LE(form->width(), 1366);
    EXPECT_EQ(control<QLabel>("Label14")->toolTip().toStdString(), bmp.string());
    EXPECT_EQ(control<QLabel>("Label11")->toolTip().toStdString(), "Import: " + bmp.string());
}

TEST_F(GraphWindowChanges, InsertPaletteNotSavedAsksNothingMoreAndChangesNothing)
{
    startAndOpen();
    const Bytes graph = readFile(work / "vggrf0");
    const Bytes gameBytes = readFile(gameGraph);
    select(6);
    // Declining the save ends the insert before anything is written.
    dialogs.expectAsk(MessageKind::Confirmation, "Insert palette here?", true).expectConfirm("Save VGA files?", false);
    click("inspal");
    EXPECT_EQ(readFile(work / "vggrf0"), graph);
    EXPECT_EQ(readFile(gameGraph), gameBytes);
    // No backup file may be created either.
    EXPECT_FALSE(fileExists(backupPathOf(gameGraph)));
    EXPECT_EQ(form->document().changeCount(), 0);
    EXPECT_FALSE(enabled("undo"));
}

// A USE declined at its question stores nothing: the next USE, of another
// chunk, changes that chunk alone and the picture table keeps every size.
TEST_F(GraphWindowChanges, UseDeclinedAndThenAnotherUseStoresOnlyTheSecond)
{
    startAndOpen();
    const ChunkCatalog before = form->document().catalog();
    const Bytes pictureBefore = workChunk(5);
    const Bytes tableBefore = workChunk(0);

    // A full-screen picture of noise compresses to more than 64 KB.
    IndexedImage noise(640, 400);
    // A fixed seed gives the same noise in every run, so the compressed size stays above the
    // limit.
    std::mt19937 random(7);
    for (std::uint8_t& pixel : noise.pixels) {
        pixel = static_cast<std::uint8_t>(random() % 256);
    }
    select(5);
    // The large picture question comes before the dimensions question, since 640 × 400 differs
    // from 32 × 32.
    dialogs.expectOpen(bmpOf(noise, "noise.bmp"), "Import Picture")
        .expectAsk(MessageKind::Confirmation, largePictureQuestion, true)
        .expectAsk(MessageKind::Confirmation, "Picture dimensions differ. Continue?", true);
    click("itemin");
    // Declining the size error at USE must store nothing and log nothing.
    dialogs.expectAskContaining(MessageKind::Error, "more than 65536. Continue?", false);
    click("use");
    // done confirms that every scripted dialog was shown, none left over.
    ASSERT_TRUE(dialogs.done());
    EXPECT_EQ(form->document().changeCount(), 0);
    EXPECT_TRUE(logEntries().empty());
    EXPECT_EQ(workChunk(5), pictureBefore);

    select(1);
    dialogs.expectOpen(game.write("tall.wsf", emptyFont(5)), "Open wsf font file");
    click("itemin");
    click("use");
    ASSERT_TRUE(dialogs.done());
    EXPECT_EQ(form->document().changeCount(), 1);
    // The font is stored as given, with no change to chunk 0 or chunk 5.
    EXPECT_EQ(workChunk(1), emptyFont(5));
    EXPECT_EQ(workChunk(0), tableBefore);
    EXPECT_EQ(workChunk(5), pictureBefore);
    // The picture table must still list every picture at its old size, the declined 640 × 400
    // included in none of them.
    EXPECT_EQ(form->document().catalog().pictures(), before.pictures());
    const std::vector<std::string> log = logEntries();
    ASSERT_EQ(log.size(), 1U);
    // The single log entry names the font file and never the declined picture.
    EXPECT_NE(log[0].find("tall.wsf"), std::string::npos) << log[0];
    EXPECT_EQ(log[0].find("noise.bmp"), std::string::npos) << log[0];
}

} // namespace wolf::graph
