#include "common/backup.h"
#include "common/error.h"
#include "common/files.h"
#include "common/helpcommand.h"
#include "common/toollog.h"
#include "common/workfiles.h"

#include "support/fakes.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf {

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
    ToolLog log(folder / "no/such/folder/log.txt", clock);
    EXPECT_THROW(log.append("x"), FileError);
}

TEST(Backup, NamesCopiesRestoresAndDescribes)
{
    test::TempFolder folder;
    const auto maps = folder.write("GAMEMAPS.WL6", {1, 2, 3});
    const auto head = folder.write("maphead.WL6", {4});
    EXPECT_EQ(backupPathOf(maps), folder / "GAMEMAPS.WL6bk");
    EXPECT_EQ(backupDescription(maps), "backup");

    makeBackups({maps, head});
    EXPECT_EQ(readFile(folder / "maphead.WL6bk"), Bytes{4});
    EXPECT_EQ(backupDescription(maps), "backup of " + formatDateTime(modificationTime(folder / "GAMEMAPS.WL6bk")));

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
    EXPECT_THROW(makeBackups({folder / "missing.WL6"}), FileError);
}

TEST(WorkFiles, InstancesTakeTheSmallestFreeNumber)
{
    test::TempFolder folder;
    EXPECT_EQ(smallestFreeNumber(folder.path(), "map"), 0);
    folder.write("map0", {});
    folder.write("map2", {});
    EXPECT_EQ(smallestFreeNumber(folder.path(), "map"), 1);
}

TEST(WorkFiles, StaleFilesGoOnlyWhenNoInstanceMarkerExists)
{
    test::TempFolder folder;
    folder.write("audio0", {});
    folder.write("auhed7", {});
    folder.write("audi", {});
    EXPECT_FALSE(removeStaleWorkFiles(folder.path(), "audi", {"audio", "auhed"}));
    EXPECT_TRUE(fileExists(folder / "audio0"));
    removeFileQuietly(folder / "audi");
    EXPECT_TRUE(removeStaleWorkFiles(folder.path(), "audi", {"audio", "auhed"}));
    EXPECT_FALSE(fileExists(folder / "audio0"));
    EXPECT_FALSE(fileExists(folder / "auhed7"));
}

TEST(HelpCommand, FirstLineOfTheLauncherFileAndTheHelpFileAsOneArgument)
{
    test::TempFolder folder;
    EXPECT_THROW(helpCommand(folder.path(), "pavolti.html"), FileError);
    folder.writeText("hexe.txt", "\"/opt/help viewer\" --new-window\r\nignored\r\n");
    const HelpCommand command = helpCommand(folder.path(), "help/pavolti.html");
    EXPECT_EQ(command.program, "/opt/help viewer");
    EXPECT_EQ(command.arguments, (std::vector<std::string>{"--new-window", (folder / "help/pavolti.html").string()}));
    folder.writeText("hexe.txt", "\r\n");
    EXPECT_THROW(helpCommand(folder.path(), "x"), FileError);
}

} // namespace wolf
