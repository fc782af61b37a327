/*
 * Drives the audio window through its buttons, with scripted dialogs, desktop and player, and
 * checks the files it leaves behind. These are the work copies audio0 and auhed0, the log
 * audilog.txt, the backups, and wt.ini, which other editors share. Most tests open the game pair
 * through startAndOpen, whose first sb1Click takes the remembered folder without a dialog. Edits
 * then change only the work copies: sb7 replaces a chunk, the expert panel inserts and deletes,
 * and sb8 undoes. sb3 saves to the game folder and sb4 restores from a backup.
 */
#include "audioeditor/chunktable.h"
#include "audioeditor/ui/mainform.h"

#include "common/backup.h"
#include "common/files.h"
#include "common/settings.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/logwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>

#include "audiofixtures.h"
#include "audiowindowtest.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace wolf::audio {

namespace {

using fixtures::bytesOf;
using fixtures::headerOf;

// The window on a game folder with a small audio pair.
class AudioWindow : public AudioWindowTest {
protected:
    void SetUp() override
    {
        // 17 bytes with offsets 0, 4, 12, 14 give chunks of 4, 8 and 2 bytes, plus "xyz" as a
        // 3-byte extra line.
        gameAudio = game.write("AUDIOT.WL6", bytesOf("AAAABBBBBBBBCCxyz"));
        gameHeader = game.write("AUDIOHED.WL6", headerOf({0, 4, 12, 14}));
        // hexe.txt holds the command that help runs; the help test later removes it.
        work.writeText("hexe.txt", "xdg-open\r\n");
    }

    // Starts the window with `gameAudio` remembered in wt.ini and opens it.
    void startAndOpen()
    {
        SharedSettings settings;
        settings.setLine(1, (game.path() / "VSWAP.WL6").string());
        settings.setLine(2, "descriptions");
        settings.setLine(4, "palette.pal");
        settings.save(work / "wt.ini");
        startWindow();
        form->sb1Click();
    }

    Bytes workAudio() { return readFile(work / "audio0"); }
    Bytes workHeader() { return readFile(work / "auhed0"); }
    std::vector<std::string> logEntries()
    {
        // The first line of a run names the opened file, so only the entries after it are
        // returned.
        std::vector<std::string> lines = readLines(work / "audilog.txt");
        if (!lines.empty()) {
            lines.erase(lines.begin());
        }
        return lines;
    }
    // Answering Yes shows Panel4, which holds the insert and delete buttons.
    void acceptExperts()
    {
        dialogs.expect(MessageKind::Warning,
                       "Adding or deleting lines may RUIN your mod and is STRICTLY for experts. Continue anyway?",
                       Buttons::YesNo, Answer::Yes);
        click("SpeedButton1");
    }

    std::filesystem::path gameHeader;
};

} // namespace

TEST_F(AudioWindow, OpensTheRememberedGameFileAndListsIt)
{
    // A leftover work file with another number must be gone after the open.
    work.write("audio7", {});
    startAndOpen();
    EXPECT_EQ(form->windowTitle().toStdString(), gameAudio.string());
    EXPECT_EQ(list("lb1")->lines(),
              (std::vector<std::string>{"   0     4 ", "   1     8 ", "   2     2 ", "   3     3 <extra> "}));
    EXPECT_EQ(control<QLabel>("Label2")->text(), "3 Chunks, total size 17 Bytes.");
    EXPECT_EQ(workAudio(), readFile(gameAudio));
    EXPECT_EQ(workHeader(), readFile(gameHeader));
    EXPECT_TRUE(fileExists(work / "audi"));
    EXPECT_FALSE(fileExists(work / "audio7"));
    const SharedSettings settings = SharedSettings::load(work / "wt.ini");
    EXPECT_EQ(settings.line(1), game.path().string());
    EXPECT_EQ(settings.line(2), "descriptions");
    // With no backup of the game file, restore stays disabled.
    EXPECT_FALSE(control<QToolButton>("sb4")->isEnabled());

    // Later opens always ask.
    dialogs.expectOpen(std::nullopt);
    form->sb1Click();
}

TEST_F(AudioWindow, BadPairIsRefusedAndTheOpenFileStays)
{
    startAndOpen();
    test::TempFolder other;
    const auto lonely = other.write("AUDIOT.SOD", bytesOf("abc"));
    // A missing header is named in the error, and so are offsets that go backwards.
    dialogs.expectOpen(lonely).expectErrorContaining("AUDIOHED.SOD");
    form->sb1Click();
    const auto broken = other.write("AUDIOT.WL1", bytesOf("abc"));
    other.write("AUDIOHED.WL1", headerOf({0, 2, 1}));
    dialogs.expectOpen(broken).expectErrorContaining("AUDIOHED.WL1: the offsets go backwards at chunk 1");
    form->sb1Click();
    // Both refusals keep the first pair open and its work copy unchanged.
    EXPECT_EQ(form->windowTitle().toStdString(), gameAudio.string());
    EXPECT_EQ(workAudio(), readFile(gameAudio));
}

TEST_F(AudioWindow, ReplaceFromASecondAudioFileAndUndo)
{
    startAndOpen();
    test::TempFolder other;
    const auto second = other.write("AUDIOT.WL6", bytesOf("1234567"));
    other.write("AUDIOHED.WL6", headerOf({0, 3, 7}));
    dialogs.expectOpen(second);
    click("sb5");
    // The second source lists its two chunks in lb2; sb7 waits for a row in each list.
    EXPECT_EQ(list("lb2")->count(), 2);
    EXPECT_FALSE(control<QToolButton>("sb7")->isEnabled());
    list("lb1")->setCurrentRow(1);
    list("lb2")->setCurrentRow(1);
    EXPECT_TRUE(control<QToolButton>("sb7")->isEnabled());
    click("sb7");

    // Chunk 1 (8 bytes) becomes the source's chunk 1 ("4567", offsets 3–7), so the later offsets
    // drop by 4: 12 to 8 and 14 to 10.
    EXPECT_EQ(workAudio(), bytesOf("AAAA4567CCxyz"));
    EXPECT_EQ(workHeader(), headerOf({0, 4, 8, 10}));
    EXPECT_EQ(form->changeCount(), 1);
    EXPECT_EQ(logEntries(), (std::vector<std::string>{"   chunk   1 {chunk   1 " + second.string()}));

    // Undoing the only change restores both work copies and disables sb8.
    click("sb8");
    EXPECT_EQ(workAudio(), readFile(gameAudio));
    EXPECT_EQ(workHeader(), readFile(gameHeader));
    EXPECT_EQ(form->changeCount(), 0);
    EXPECT_FALSE(control<QToolButton>("sb8")->isEnabled());
    EXPECT_EQ(logEntries().back(), "   Change Undone");
}

TEST_F(AudioWindow, ReplaceFromAChunkFileUntilAnAudioFileIsChosen)
{
    startAndOpen();
    test::TempFolder other;
    const auto empty = other.write("empty.imf", {});
    // An empty chunk file is refused with an error that names it.
    dialogs.expectOpen(empty).expectError(empty.string() + ": the chunk file is empty");
    click("sb6");

    const auto chunk = other.write("song.imf", bytesOf("ZZ"));
    dialogs.expectOpen(chunk);
    click("sb6");
    // A chunk file lists as one line with a blank index and its size, 2.
    EXPECT_EQ(list("lb2")->lines(), (std::vector<std::string>{"         2 "}));
    list("lb1")->setCurrentRow(0);
    list("lb2")->setCurrentRow(0);
    click("sb7");
    EXPECT_EQ(workAudio(), bytesOf("ZZBBBBBBBBCCxyz"));
    EXPECT_EQ(logEntries().back(), "   chunk   0 " + chunk.string());

    // The same game file as the second source: its chunk 2, not the chunk file.
    dialogs.expectOpen(gameAudio);
    click("sb5");
    list("lb1")->setCurrentRow(0);
    list("lb2")->setCurrentRow(2);
    click("sb7");
    EXPECT_EQ(workAudio(), bytesOf("CCBBBBBBBBCCxyz"));
}

TEST_F(AudioWindow, ExpertsInsertAndDeleteWithUndo)
{
    startAndOpen();
    // Answering No keeps the expert panel hidden.
    dialogs.expect(MessageKind::Warning,
                   "Adding or deleting lines may RUIN your mod and is STRICTLY for experts. Continue anyway?",
                   Buttons::YesNo, Answer::No);
    click("SpeedButton1");
    EXPECT_TRUE(control<QWidget>("Panel4")->isHidden());
    acceptExperts();
    EXPECT_FALSE(control<QWidget>("Panel4")->isHidden());

    list("lb1")->setCurrentRow(2);
    // Inserting after row 2 repeats offset 14 and leaves the audio as it was.
    click("SpeedButton3");
    EXPECT_EQ(workHeader(), headerOf({0, 4, 12, 14, 14}));
    EXPECT_EQ(workAudio(), readFile(gameAudio));
    click("sb8");
    EXPECT_EQ(workHeader(), readFile(gameHeader));

    list("lb1")->setCurrentRow(3);
    // Row 3 is the extra line: deleting it changes nothing but still logs 0 lines.
    click("SpeedButton2");
    EXPECT_EQ(workHeader(), readFile(gameHeader));
    list("lb1")->setCurrentRow(1);
    click("SpeedButton2");
    // Deleting chunk 1 drops its 8 bytes, so offsets 12 and 14 become 4 and 6 and a duplicate
    // entry goes.
    EXPECT_EQ(workHeader(), headerOf({0, 4, 6}));
    EXPECT_EQ(workAudio(), bytesOf("AAAACCxyz"));
    EXPECT_EQ(logEntries(), (std::vector<std::string>{"     Inserted 1 lines", "   Change Undone",
                                                      "     Deleted  0 lines", "     Deleted  1 lines"}));
}

TEST_F(AudioWindow, SaveToGameWithAndWithoutBackupThenRestore)
{
    startAndOpen();
    const Bytes originalAudio = readFile(gameAudio);
    list("lb1")->setCurrentRow(0);
    acceptExperts();
    click("SpeedButton2");

    // Declining the save leaves the game file and the change count alone.
    dialogs.expectConfirm("Save AUDIO files?", false);
    click("sb3");
    EXPECT_EQ(readFile(gameAudio), originalAudio);
    EXPECT_EQ(form->changeCount(), 1);

    // The first save finds no backup and offers one, which holds the audio from before the save.
    dialogs.expectConfirm("Save AUDIO files?", true).expectConfirm("No backup. Create one?", true);
    click("sb3");
    EXPECT_EQ(readFile(backupPathOf(gameAudio)), originalAudio);
    EXPECT_EQ(readFile(gameAudio), workAudio());
    EXPECT_EQ(readFile(gameHeader), workHeader());
    EXPECT_EQ(form->changeCount(), 0);
    EXPECT_TRUE(control<QToolButton>("sb4")->isEnabled());

    click("SpeedButton3");
    // A second save finds the backup; refusing to overwrite it keeps the original.
    dialogs.expectConfirm("Save AUDIO files?", true).expectConfirm("Overwrite old backup?", false);
    click("sb3");
    EXPECT_EQ(readFile(backupPathOf(gameAudio)), originalAudio);

    // Restoring resets both the game file and the work copy; deleting the backup disables sb4.
    dialogs.expectConfirm("Restore from backup?", true).expectConfirm("Delete backup?", true);
    click("sb4");
    EXPECT_EQ(readFile(gameAudio), originalAudio);
    EXPECT_EQ(workAudio(), originalAudio);
    EXPECT_FALSE(hasBackup(gameAudio));
    EXPECT_FALSE(control<QToolButton>("sb4")->isEnabled());
    EXPECT_EQ(logEntries(), (std::vector<std::string>{"     Deleted  1 lines", "   AUDIOT.WL6 Saved with backup ",
                                                      "     Inserted 1 lines", "   AUDIOT.WL6 Saved",
                                                      "   AUDIOT.WL6 Restored from backup (deleted)"}));
}

TEST_F(AudioWindow, FailedSaveLeavesTheGameFilesAsTheyWere)
{
    startAndOpen();
    acceptExperts();
    list("lb1")->setCurrentRow(0);
    click("SpeedButton2");
    // A folder where the audio file's replacement would be staged makes the write fail.
    std::filesystem::create_directory(game / ("AUDIOT.WL6.tmp~" + std::to_string(::getpid())));
    dialogs.expectConfirm("Save AUDIO files?", true)
        .expectConfirm("No backup. Create one?", false)
        .expectErrorContaining("AUDIOT.WL6");
    click("sb3");
    // The header is unchanged as well, not only the audio file whose write failed.
    EXPECT_EQ(readFile(gameAudio), bytesOf("AAAABBBBBBBBCCxyz"));
    EXPECT_EQ(readFile(gameHeader), headerOf({0, 4, 12, 14}));
    EXPECT_EQ(form->changeCount(), 1);
}

TEST_F(AudioWindow, ClosingAsksWhenUnsavedAndCleansUp)
{
    startAndOpen();
    acceptExperts();
    click("SpeedButton3");
    dialogs.expectConfirm("Close without saving?", false);
    // Refusing to close keeps the work copies.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(fileExists(work / "audio0"));

    dialogs.expectConfirm("Close without saving?", true);
    EXPECT_TRUE(form->close());
    // An accepted close removes every work file the window used.
    for (const char* name : {"audio0", "auhed0", "audio0wk", "auhed0wk", "aud0", "auh0", "audi", "chunk0"}) {
        EXPECT_FALSE(fileExists(work / name)) << name;
    }
    const SharedSettings settings = SharedSettings::load(work / "wt.ini");
    EXPECT_EQ(settings.line(1), gameAudio.string());
    EXPECT_EQ(settings.line(2), "descriptions");
    EXPECT_EQ(settings.line(4), "palette.pal");
}

TEST_F(AudioWindow, ClosingForAnotherGameFolderEmptiesTheOtherEditorsLines)
{
    startAndOpen();
    test::TempFolder other;
    const auto second = other.write("AUDIOT.SOD", bytesOf("1234567"));
    other.write("AUDIOHED.SOD", headerOf({0, 3, 7}));
    dialogs.expectOpen(second);
    form->sb1Click();
    EXPECT_TRUE(form->close());
    const SharedSettings settings = SharedSettings::load(work / "wt.ini");
    EXPECT_EQ(settings.line(1), second.string());
    EXPECT_EQ(settings.line(2), "");
    EXPECT_EQ(settings.line(4), "");
}

TEST_F(AudioWindow, ExportSaveListHelpAndGameDirectory)
{
    startAndOpen();
    list("lb1")->setCurrentRow(1);
    dialogs.expectSave(work / "out.imf");
    click("sb2");
    // sb2 writes exactly the selected chunk's bytes.
    EXPECT_EQ(readFile(work / "out.imf"), bytesOf("BBBBBBBB"));

    dialogs.expectSave(work / "list.txt");
    click("sb9");
    // The saved list is the path, a blank line, the heading and then each list line.
    EXPECT_EQ(readLines(work / "list.txt"),
              (std::vector<std::string>{gameAudio.string(), "", " Chunk  Size {Text}", "   0     4 ", "   1     8 ",
                                        "   2     2 ", "   3     3 <extra> "}));

    click("help");
    click("SpeedButton4");
    // Help runs the command from hexe.txt on the help page, started in the work folder;
    // SpeedButton4 opens the game folder.
    EXPECT_EQ(desktop.started, (std::vector<std::string>{"help: xdg-open " + (work / "help/pavolti.html").string()
                                                             + " in " + work.path().string(),
                                                         "folder: " + game.path().string()}));
    // Without hexe.txt, help reports an error naming that file.
    removeFileQuietly(work / "hexe.txt");
    dialogs.expectErrorContaining("hexe.txt");
    click("help");
}

TEST_F(AudioWindow, ADesktopWithoutProgramsIsToldInAMessage)
{
    startAndOpen();
    desktop.noPrograms = true;
    // Each of the two desktop actions gets its own error naming the path it tried to open.
    dialogs.expectError(game.path().string() + ": the desktop has no program to open it");
    click("SpeedButton4");
    dialogs.expectError((work / "help/pavolti.html").string() + ": the desktop has no program to open it");
    click("help");
    EXPECT_TRUE(desktop.started.empty());
}

TEST_F(AudioWindow, OpensSavesAndRestoresInAFolderWithNonAsciiNames)
{
    const std::filesystem::path folder = game / "Spiele" / "Wölfe";
    std::filesystem::create_directories(folder);
    const auto audio = folder / "AUDIOT.WL6";
    std::filesystem::copy_file(gameAudio, audio);
    std::filesystem::copy_file(gameHeader, folder / "AUDIOHED.WL6");
    startAndOpen();
    dialogs.expectOpen(audio);
    form->sb1Click();
    // The title must show the non-ASCII path decoded from UTF-8.
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(audio.u8string().c_str()));

    acceptExperts();
    list("lb1")->setCurrentRow(0);
    click("SpeedButton2");
    EXPECT_TRUE(control<QToolButton>("sb3")->isEnabled());
    dialogs.expectConfirm("Save AUDIO files?", true).expectConfirm("No backup. Create one?", true);
    click("sb3");
    EXPECT_EQ(readFile(audio), bytesOf("BBBBBBBBCCxyz"));
    EXPECT_FALSE(control<QToolButton>("sb3")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("sb4")->isEnabled());

    dialogs.expectConfirm("Restore from backup?", true).expectConfirm("Delete backup?", false);
    click("sb4");
    EXPECT_EQ(readFile(audio), readFile(gameAudio));
    EXPECT_EQ(readFile(folder / "AUDIOHED.WL6"), readFile(gameHeader));
    EXPECT_TRUE(form->close());
    // wt.ini remembers the non-ASCII audio path as the open file.
    EXPECT_EQ(SharedSettings::load(work / "wt.ini").line(1), audio.string());
}

TEST_F(AudioWindow, RestoreTakesAwayTheUndoOfEditsBeforeIt)
{
    startAndOpen();
    acceptExperts();
    list("lb1")->setCurrentRow(0);
    click("SpeedButton2");
    dialogs.expectConfirm("Save AUDIO files?", true).expectConfirm("No backup. Create one?", true);
    click("sb3");
    // This edit after the save is what the restore must take away from undo.
    click("SpeedButton2");
    EXPECT_TRUE(control<QToolButton>("sb8")->isEnabled());
    dialogs.expectConfirm("Restore from backup?", true).expectConfirm("Delete backup?", false);
    click("sb4");
    EXPECT_FALSE(control<QToolButton>("sb8")->isEnabled());
    EXPECT_EQ(workAudio(), bytesOf("AAAABBBBBBBBCCxyz"));
}

TEST_F(AudioWindow, SecondRenameFailingLeavesBothGameFilesUntouched)
{
    startAndOpen();
    acceptExperts();
    list("lb1")->setCurrentRow(0);
    click("SpeedButton2");
    // AUDIOHED can be replaced, AUDIOT cannot (a folder with something in it
    // stands in its place by the time of the save).
    std::filesystem::remove(gameAudio);
    std::filesystem::create_directories(gameAudio / "inside");
    dialogs.expectConfirm("Save AUDIO files?", true)
        .expectConfirm("No backup. Create one?", false)
        .expectErrorContaining("AUDIOT.WL6: cannot replace the file");
    click("sb3");
    // The header could be replaced, yet it stays as it was, so the pair is never half saved.
    EXPECT_EQ(readFile(gameHeader), headerOf({0, 4, 12, 14}));
    EXPECT_TRUE(std::filesystem::is_directory(gameAudio));
    EXPECT_EQ(form->changeCount(), 1);
    EXPECT_TRUE(control<QToolButton>("sb3")->isEnabled());
}

TEST_F(AudioWindow, AFailedFirstOpenIsNeitherRetriedNorRemembered)
{
    // No wt.ini exists, so the first open asks; after a failure the next open asks again.
    startWindow();
    test::TempFolder other;
    const auto broken = other.write("AUDIOT.WL1", bytesOf("abc"));
    other.write("AUDIOHED.WL1", headerOf({0, 2, 1}));
    dialogs.expectOpen(broken).expectErrorContaining("AUDIOHED.WL1");
    form->sb1Click();
    dialogs.expectOpen(std::nullopt);
    form->sb1Click();
    EXPECT_TRUE(form->close());
    // A failed open writes no wt.ini on close.
    EXPECT_FALSE(fileExists(work / "wt.ini"));
}

TEST_F(AudioWindow, UndoAfterASaveKeepsTheWorkUnsaved)
{
    startAndOpen();
    acceptExperts();
    list("lb1")->setCurrentRow(0);
    click("SpeedButton2");
    dialogs.expectConfirm("Save AUDIO files?", true).expectConfirm("No backup. Create one?", false);
    click("sb3");
    click("sb8");
    // The work now differs from the saved game files, so it counts as one unsaved change.
    EXPECT_EQ(form->changeCount(), 1);
    EXPECT_TRUE(control<QToolButton>("sb3")->isEnabled());
    dialogs.expectConfirm("Close without saving?", false);
    EXPECT_FALSE(form->close());
}

TEST_F(AudioWindow, TheOpenLogWindowKeepsEveryEntryAndEachOpenStartsARun)
{
    startAndOpen();
    click("log");
    auto* logWindow = form->findChild<LogWindow*>();
    ASSERT_NE(logWindow, nullptr);
    acceptExperts();
    list("lb1")->setCurrentRow(0);
    click("SpeedButton3");
    logWindow->close();
    // The entry reaches the log file while the log window is open.
    EXPECT_EQ(logEntries(), (std::vector<std::string>{"     Inserted 1 lines"}));

    test::TempFolder other;
    const auto second = other.write("AUDIOT.SOD", bytesOf("1234567"));
    other.write("AUDIOHED.SOD", headerOf({0, 3, 7}));
    // Opening over an unsaved change first asks whether to save.
    dialogs.expectConfirm("Save changes first?", false).expectOpen(second);
    click("sb1");
    click("SpeedButton1");
    click("SpeedButton3");
    const std::vector<std::string> lines = readLines(work / "audilog.txt");
    // Each open starts a run with a line ending in ": " and the path, so two runs with one insert
    // each make 4 lines.
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_TRUE(lines[2].ends_with(": " + second.string())) << lines[2];
}

TEST_F(AudioWindow, TheRememberedGameIsTheOpenedOneNotTheSource)
{
    startAndOpen();
    test::TempFolder other;
    const auto source = other.write("AUDIOT.WL6", bytesOf("1234567"));
    other.write("AUDIOHED.WL6", headerOf({0, 3, 7}));
    dialogs.expectOpen(source);
    click("sb5");
    click("SpeedButton4");
    // The folder opened is the game's, not the second source's.
    EXPECT_EQ(desktop.started, (std::vector<std::string>{"folder: " + game.path().string()}));
    EXPECT_TRUE(form->close());
    EXPECT_EQ(SharedSettings::load(work / "wt.ini").line(1), gameAudio.string());
}

TEST_F(AudioWindow, WithTheUpperLineDeselectedTheCommandsActAsWithoutSelection)
{
    startAndOpen();
    acceptExperts();
    dialogs.expectOpen(gameAudio);
    click("sb5");
    list("lb1")->setCurrentRow(1);
    list("lb2")->setCurrentRow(1);
    EXPECT_TRUE(control<QToolButton>("sb7")->isEnabled());
    // A current row that is not selected counts as no selection, so sb7 turns off.
    list("lb1")->currentItem()->setSelected(false);
    EXPECT_FALSE(control<QToolButton>("sb7")->isEnabled());
    click("sb2"); // no save dialog: nothing to export
    click("SpeedButton2");
    EXPECT_EQ(workHeader(), readFile(gameHeader));
    // With no selection the insert adds a leading 0, so the empty chunk is first.
    click("SpeedButton3"); // no selection: the empty chunk goes first
    EXPECT_EQ(workHeader(), headerOf({0, 0, 4, 12, 14}));
}

TEST_F(AudioWindow, ARefusedChunkFileLeavesNoSourceBehind)
{
    startAndOpen();
    test::TempFolder other;
    dialogs.expectOpen(other.write("song.imf", bytesOf("ZZ")));
    click("sb6");
    // Label3 shows the source path; a refused chunk file clears it and empties lb2.
    EXPECT_EQ(control<QLabel>("Label3")->text().toStdString(), (other / "song.imf").string());
    const auto empty = other.write("empty.imf", {});
    dialogs.expectOpen(empty).expectError(empty.string() + ": the chunk file is empty");
    click("sb6");
    EXPECT_EQ(list("lb2")->count(), 0);
    EXPECT_TRUE(control<QLabel>("Label3")->text().isEmpty());
    list("lb1")->setCurrentRow(0);
    EXPECT_FALSE(control<QToolButton>("sb7")->isEnabled());
}

TEST_F(AudioWindow, NoCaptionIsCutAtTheMinimumWidth)
{
    startAndOpen();
    acceptExperts();
    form->show();
    // At the minimum size, no visible button may be narrower than its caption needs.
    form->resize(form->minimumSize());
    QApplication::processEvents();
    for (QToolButton* button : form->findChildren<QToolButton*>()) {
        if (button->isVisible()) {
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
        }
    }
}

TEST_F(AudioWindow, EnlargingSharesTheNewHeightBetweenTheLists)
{
    startAndOpen();
    form->show();
    QApplication::processEvents();
    const int upper = list("lb1")->height();
    const int lower = list("lb2")->height();
    // The 400 extra pixels must go to both lists, not to one of them only.
    form->resize(form->width(), form->height() + 400);
    QApplication::processEvents();
    EXPECT_GT(list("lb1")->height(), upper + 100);
    EXPECT_GT(list("lb2")->height(), lower + 50);
}

TEST_F(AudioWindow, EveryFileDialogShowsAFilterAndStartsInTheGameFolder)
{
    startAndOpen();
    // sb6 shows an open dialog, and sb2 and sb9 show save dialogs; each is answered with no path.
    dialogs.expectOpen(std::nullopt).expectSave(std::nullopt).expectSave(std::nullopt);
    click("sb6");
    list("lb1")->setCurrentRow(0);
    click("sb2");
    click("sb9");
    for (const FileDialogOptions& shown : dialogs.fileDialogsShown()) {
        EXPECT_FALSE(shown.filter.empty());
        EXPECT_EQ(shown.initialFolder, game.path());
    }
}

} // namespace wolf::audio
