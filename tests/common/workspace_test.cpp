/*
 * Tests for the shared workspace pieces: a tool log that writes a dated header line ahead of each
 * run's entries, backups kept beside the files they copy, numbered work copies that several
 * instances share one folder for, a help command read from a launcher file, and the choice of work
 * and data folders. Each test makes its own TempFolder for its files, and FixedClock makes every
 * date in the expected text come from one known time.
 */
#include "common/backup.h"
#include "common/error.h"
#include "common/files.h"
#include "common/helpcommand.h"
#include "common/programfolders.h"
#include "common/toollog.h"
#include "common/workcopies.h"

#include "support/fakes.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf {

// Right after ensureExists the file exists but is empty; the expected text then holds each run's
// header (the fixed time, ": " and the game file) followed by that run's entries, every line
// ending in CRLF.
TEST(ToolLog, RunHeaderPrecedesTheFirstEntryOfEachRun)
{
    test::TempFolder folder;
    const test::FixedClock clock;
    ToolLog log(folder / "audilog.txt", clock);
    log.ensureExists();
    EXPECT_EQ(test::readText(log.path()), "");
    log.startRun("/g/AUDIOT.WL6");
    log.append("   one");
    log.append("   two");
    log.startRun("/g/AUDIOT.SOD");
    log.append("   three");
    const std::string header = formatDateTime(clock.now());
    EXPECT_EQ(test::readText(log.path()),
              header + ": /g/AUDIOT.WL6\r\n   one\r\n   two\r\n" + header + ": /g/AUDIOT.SOD\r\n   three\r\n");
}

TEST(ToolLog, UnwritableLogIsAClearError)
{
    test::TempFolder folder;
    const test::FixedClock clock;
    // The parent folders do not exist, so the first append fails with FileError.
    ToolLog log(folder / "no/such/folder/log.txt", clock);
    EXPECT_THROW(log.append("x"), FileError);
}

TEST(Backup, NamesCopiesRestoresAndDescribes)
{
    test::TempFolder folder;
    const auto maps = folder.write("GAMEMAPS.WL6", {1, 2, 3});
    const auto head = folder.write("maphead.WL6", {4});
    // The backup name is the whole file name with "bk" added, extension included: GAMEMAPS.WL6
    // becomes GAMEMAPS.WL6bk.
    EXPECT_EQ(backupPathOf(maps), folder / "GAMEMAPS.WL6bk");
    // With no backup yet the description is just "backup"; once one exists it carries the backup's
    // modification time.
    EXPECT_EQ(backupDescription(maps), "backup");

    makeBackups({maps, head});
    EXPECT_EQ(readFile(folder / "maphead.WL6bk"), Bytes{4});
    EXPECT_EQ(backupDescription(maps), "backup of " + formatDateTime(modificationTime(folder / "GAMEMAPS.WL6bk")));

    // The file is overwritten with {9} so that the restore below has something to undo and must
    // bring back {1, 2, 3}.
    writeFileAtomic(maps, Bytes{9});
    restoreBackups({maps, head});
    EXPECT_EQ(readFile(maps), (Bytes{1, 2, 3}));
    deleteBackups({maps, head});
    EXPECT_FALSE(hasBackup(maps));
    EXPECT_FALSE(hasBackup(head));
}

TEST(Backup, FailingCopyIsReported)
{
    test::TempFolder folder;
    // A file that cannot be copied makes makeBackups throw FileError.
    EXPECT_THROW(makeBackups({folder / "missing.WL6"}), FileError);
}

WorkCopyNames audioNames()
{
    // Two copies, in this order: index 0 is "auhed", index 1 is "audio"; an instance's number goes
    // after each prefix, as in auhed0 or audio1.
    return {.copies = {{.prefix = "auhed", .undo = "auh"}, {.prefix = "audio", .undo = "aud"}},
            .privateFiles = {"chunk"},
            .exchangeFiles = {"shared.txt"},
            .marker = "audi"};
}

TEST(WorkCopies, LivingInstancesKeepTheirFilesAndEndedOnesLoseThem)
{
    // Number 0 is left with stale copies, a work file and a lock nobody holds, and number 5 with a
    // lone copy.
    test::TempFolder folder;
    // An instance that crashed: its copies and its lock file stay behind,
    // but nobody holds the lock any more.
    for (const char* name : {"audio0", "auhed0", "audio0wk", "audio0.lock", "auhed5"}) {
        folder.write(name, {1});
    }
    WorkCopies first(folder.path(), audioNames());
    // The unheld lock lets this instance take number 0 again, and claiming clears the stale
    // audio0wk and auhed5.
    first.claim();
    EXPECT_EQ(first.number(), 0);
    EXPECT_FALSE(fileExists(folder / "audio0wk"));
    EXPECT_FALSE(fileExists(folder / "auhed5"));
    const auto game = folder.write("AUDIOT.WL6", {1, 2});
    const auto header = folder.write("AUDIOHED.WL6", {0, 0, 0, 0});
    // Files go in the order of the copies, header first, so read(1) below returns the game bytes
    // {1, 2}.
    first.copyIn({header, game});

    WorkCopies second(folder.path(), audioNames());
    second.claim();
    EXPECT_EQ(second.number(), 1);
    second.copyIn({header, game});

    // The first closes while the second lives: the shared files stay for
    // it, and a third instance starting now leaves its files alone.
    folder.write("shared.txt", {7});
    // With another instance still living, removeAll takes only this instance's files; the marker
    // "audi" and the exchange file stay.
    first.removeAll();
    EXPECT_FALSE(fileExists(folder / "auhed0"));
    EXPECT_TRUE(fileExists(folder / "audi"));
    EXPECT_TRUE(fileExists(folder / "shared.txt"));
    WorkCopies third(folder.path(), audioNames());
    third.claim();
    // Number 0 is free again once its owner has removed its files, so the third instance reuses
    // it.
    EXPECT_EQ(third.number(), 0);
    EXPECT_EQ(second.read(1), (Bytes{1, 2}));
    EXPECT_TRUE(fileExists(folder / "auhed1"));

    // The last one to close takes the shared files with it.
    third.removeAll();
    // The second instance still lives, so the exchange file outlives the third one's removeAll.
    EXPECT_TRUE(fileExists(folder / "shared.txt"));
    second.removeAll();
    EXPECT_FALSE(fileExists(folder / "shared.txt"));
    EXPECT_FALSE(fileExists(folder / "audi"));
}

TEST(WorkCopies, ChangesPassThroughTheWkFilesAndUndoOneStep)
{
    test::TempFolder folder;
    WorkCopies copies(folder.path(), audioNames());
    copies.claim();
    copies.copyIn({folder.write("AUDIOHED.WL6", {4}), folder.write("AUDIOT.WL6", {1})});
    copies.setUndoPoint();
    // nullopt leaves copy 1 unchanged: only auhed0wk is written and no audio0wk appears.
    copies.commit({Bytes{5}, std::nullopt});
    EXPECT_EQ(readFile(folder / "auhed0wk"), Bytes{5});
    EXPECT_FALSE(fileExists(folder / "audio0wk"));
    EXPECT_EQ(copies.read(0), Bytes{5});
    ASSERT_TRUE(copies.hasUndo());
    // Undo goes back exactly one step, to the bytes at the undo point, and leaves no further undo.
    copies.undo();
    EXPECT_EQ(copies.read(0), Bytes{4});
    EXPECT_FALSE(copies.hasUndo());

    // A private file gets the instance number before its extension: sound.wav becomes sound0.wav.
    EXPECT_EQ(copies.privateFile("sound.wav"), folder / "sound0.wav");
    folder.write("chunk0", {});
    copies.removeAll();
    // As the only instance, removeAll takes its copies, work file, lock, private files and the
    // marker too.
    for (const char* name : {"auhed0", "audio0", "auhed0wk", "auhed0.lock", "chunk0", "audi"}) {
        EXPECT_FALSE(fileExists(folder / name)) << name;
    }
}

TEST(HelpCommand, FirstLineOfTheLauncherFileAndTheHelpFileAsOneArgument)
{
    test::TempFolder work;
    test::TempFolder data;
    const ProgramFolders folders{work.path(), data.path()};
    // No hexe.txt in either folder: FileError.
    EXPECT_THROW(helpCommand(folders, "pavolti.html"), FileError);
    data.writeText("hexe.txt", "\"/opt/help viewer\" --new-window\r\nignored\r\n");
    // Only the first line counts; the quoted program keeps its space, the other words become
    // arguments, and the help file, resolved in the data folder, is added as one more argument.
    const HelpCommand command = helpCommand(folders, "help/pavolti.html");
    EXPECT_EQ(command.program, "/opt/help viewer");
    EXPECT_EQ(command.arguments, (std::vector<std::string>{"--new-window", (data / "help/pavolti.html").string()}));
    // A launcher of the user's own in the work folder wins over the supplied one.
    work.writeText("hexe.txt", "firefox\r\n");
    EXPECT_EQ(helpCommand(folders, "help/pavolti.html").program, "firefox");
    work.writeText("hexe.txt", "\r\n");
    // A launcher file whose first line is empty is an error too.
    EXPECT_THROW(helpCommand(folders, "x"), FileError);
}

TEST(ProgramFolders, BuildFolderHoldsEverythingInstalledEditorsWorkInTheUserFolder)
{
    test::TempFolder prefix;
    test::TempFolder user;
    // A build folder: the supplied data lies beside the programs.
    prefix.writeText("build/bin/hexe.txt", "xdg-open\n");
    const std::filesystem::path build = prefix / "build/bin";
    // The launcher file beside the programs marks a build folder: work and data are both that
    // folder and the user folder is not made.
    const ProgramFolders built = programFolders(build, user / "wolf-editors");
    EXPECT_EQ(built.work, build);
    EXPECT_EQ(built.data, build);
    EXPECT_FALSE(std::filesystem::exists(user / "wolf-editors"));

    // Installed: programs in bin, the data in share; the user folder is made.
    prefix.writeText("share/wolf-editors/hexe.txt", "xdg-open\n");
    std::filesystem::create_directories(prefix / "bin");
    // The programs' folder has a sibling share/wolf-editors that holds hexe.txt, so data comes
    // from there and work is the user folder, which gets created.
    const ProgramFolders installed = programFolders(prefix / "bin", user / "wolf-editors");
    EXPECT_EQ(installed.work, user / "wolf-editors");
    EXPECT_EQ(installed.data, prefix / "share/wolf-editors");
    EXPECT_TRUE(std::filesystem::is_directory(user / "wolf-editors"));
    EXPECT_EQ(suppliedDataFolder(prefix / "bin"), prefix / "share/wolf-editors");

    // A work folder chosen on the command line is made and used either way.
    EXPECT_EQ(programFolders(build, user / "wolf-editors", user / "chosen").work, user / "chosen");
    EXPECT_TRUE(std::filesystem::is_directory(user / "chosen"));

    // No data anywhere: the program folder stays the place to look.
    EXPECT_EQ(suppliedDataFolder(prefix.path()), prefix.path());
}

} // namespace wolf
