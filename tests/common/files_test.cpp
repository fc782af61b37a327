/*
 * Tests the file helpers in a temporary folder. They cover single and multi-file atomic writes
 * that leave either the old or the new contents and no temporaries, backups restored all or
 * nothing, line reading and writing, and case-insensitive lookup of game files.
 */
#include "common/backup.h"
#include "common/error.h"
#include "common/files.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf {

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporary)
{
    test::TempFolder folder;
    const auto file = folder.write("GAMEMAPS.WL6", {1, 2, 3});
    writeFileAtomic(file, Bytes{9});
    EXPECT_EQ(readFile(file), Bytes{9});
    // A single entry means the temporary was renamed into place rather than left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(Files, AFileWrittenInPiecesAppearsOnlyWhenCommitted)
{
    test::TempFolder folder;
    const auto file = folder.write("out.wav", {1, 2});
    {
        // Writes go to a temporary, and the target changes only on commit.
        AtomicFileWriter writer(file);
        writer.write(Bytes{7, 8});
        EXPECT_EQ(readFile(file), (Bytes{1, 2}));
    } // abandoned: the old file stays, the temporary goes
    EXPECT_EQ(readFile(file), (Bytes{1, 2}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    AtomicFileWriter writer(file);
    writer.write(Bytes{7});
    writer.write(Bytes{8, 9});
    writer.commit();
    EXPECT_EQ(readFile(file), (Bytes{7, 8, 9}));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(Files, FailedWriteKeepsTheOldFile)
{
    test::TempFolder folder;
    const auto file = folder.write("x", {1, 2});
    // Both a missing parent folder and a target that is a folder must throw without touching the
    // existing file.
    EXPECT_THROW(writeFileAtomic(folder / "missing-folder/x", Bytes{1}), FileError);
    fs::create_directory(folder / "dir");
    EXPECT_THROW(writeFileAtomic(folder / "dir", Bytes{7}), FileError);
    EXPECT_EQ(readFile(file), (Bytes{1, 2}));
}

TEST(Files, FilesThatBelongTogetherAreWrittenAllOrNothing)
{
    test::TempFolder folder;
    const auto audio = folder.write("AUDIOT.WL6", {1});
    const auto header = folder.write("AUDIOHED.WL6", {2});
    writeFilesAtomic({{audio, {3}}, {header, {4}}});
    EXPECT_EQ(readFile(audio), Bytes{3});
    EXPECT_EQ(readFile(header), Bytes{4});

    // The second target's folder is missing, so the first file keeps its earlier contents and no
    // temporary remains, leaving two entries.
    EXPECT_THROW(writeFilesAtomic({{audio, {5}}, {folder / "gone/AUDIOHED.WL6", {6}}}), FileError);
    EXPECT_EQ(readFile(audio), Bytes{3});
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(Files, AFailingSecondRenamePutsTheFirstFileBack)
{
    test::TempFolder folder;
    const auto header = folder.write("AUDIOHED.WL6", {1});
    // The audio file's place is taken by a folder that is not empty, so its
    // rename fails after the header's has succeeded.
    fs::create_directories(folder / "AUDIOT.WL6" / "inside");
    // The header's rename comes first and succeeds, the audio rename then fails, and the header's
    // old contents must be put back.
    EXPECT_THROW(writeFilesAtomic({{header, {2}}, {folder / "AUDIOT.WL6", {3}}}), FileError);
    EXPECT_EQ(readFile(header), Bytes{1});
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);

    // A file that did not exist before is taken away again.
    EXPECT_THROW(writeFilesAtomic({{folder / "NEW.WL6", {2}}, {folder / "AUDIOT.WL6", {3}}}), FileError);
    // A target that had no earlier file is removed on rollback rather than left with the new
    // contents.
    EXPECT_FALSE(fileExists(folder / "NEW.WL6"));
}

TEST(Files, RestoringBackupsIsAllOrNothingToo)
{
    test::TempFolder folder;
    const auto header = folder.write("AUDIOHED.WL6", {1});
    folder.write("AUDIOHED.WL6bk", {7});
    fs::create_directories(folder / "AUDIOT.WL6" / "inside");
    folder.write("AUDIOT.WL6bk", {8});
    // The audio backup cannot replace a non-empty folder, so the header must not take its backup's
    // {7} either.
    EXPECT_THROW(restoreBackups({header, folder / "AUDIOT.WL6"}), FileError);
    EXPECT_EQ(readFile(header), Bytes{1});
}

TEST(Files, LinesAcceptCrLfAndLf)
{
    test::TempFolder folder;
    // Mixed endings, with an empty line between "\n" and "\r\n".
    const auto file = folder.writeText("t.txt", "one\r\ntwo\n\r\nlast");
    EXPECT_EQ(readLines(file), (std::vector<std::string>{"one", "two", "", "last"}));
    writeLinesAtomic(file, {"a", ""});
    // Each line is written with a CRLF after it, the last one included.
    EXPECT_EQ(test::readText(file), "a\r\n\r\n");
    EXPECT_THROW(readLines(folder / "none.txt"), FileError);
}

TEST(Files, ResolvesGameFilesIgnoringCase)
{
    test::TempFolder folder;
    folder.write("MAPHEAD.WL6", {});
    EXPECT_EQ(resolveCaseInsensitive(folder.path(), "maphead.wl6"), folder / "MAPHEAD.WL6");
    // With no match, the name is joined to the folder as given.
    EXPECT_EQ(resolveCaseInsensitive(folder.path(), "gamemaps.wl6"), folder / "gamemaps.wl6");
}

} // namespace wolf
