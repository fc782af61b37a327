#include "common/files.h"
#include "common/settings.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf {

TEST(SharedSettings, MissingAndShortFilesGiveEmptyLines)
{
    test::TempFolder folder;
    const SharedSettings none = SharedSettings::load(folder / "wt.ini");
    EXPECT_FALSE(none.existed());
    // Lines past the end of a missing or short file read as empty.
    EXPECT_EQ(none.line(6), "");

    folder.writeText("wt.ini", "/games/wolf/GAMEMAPS.WL6\r\ndesc.txt\r\n");
    const SharedSettings shortFile = SharedSettings::load(folder / "wt.ini");
    EXPECT_TRUE(shortFile.existed());
    EXPECT_EQ(shortFile.line(2), "desc.txt");
    EXPECT_EQ(shortFile.line(3), "");
    EXPECT_EQ(shortFile.gameFolder(), "/games/wolf");
    EXPECT_EQ(shortFile.gameExtension(), ".WL6");
}

TEST(SharedSettings, StaleFileNamingAMissingGameFileIsDropped)
{
    test::TempFolder folder;
    const auto game = folder.write("GAMEMAPS.WL6", {});
    folder.writeText("wt.ini", game.string() + "\r\n\r\ndefs.txt\r\n");
    EXPECT_EQ(SharedSettings::loadDroppingStale(folder / "wt.ini").line(3), "defs.txt");
    fs::remove(game);
    // Once the named game file is gone, the settings count as stale: they load as not existing,
    // and the file is deleted from disk.
    EXPECT_FALSE(SharedSettings::loadDroppingStale(folder / "wt.ini").existed());
    EXPECT_FALSE(fileExists(folder / "wt.ini"));
}

TEST(SharedSettings, LineWithoutExtensionIsTheGameFolder)
{
    SharedSettings settings;
    settings.setLine(1, "/games/wolf");
    EXPECT_EQ(settings.gameFolder(), "/games/wolf");
    EXPECT_EQ(settings.gameExtension(), "");
}

TEST(SharedSettings, EachEditorEmptiesItsLinesOnlyWhenTheGameFolderChanged)
{
    SharedSettings read;
    read.setLine(1, "/games/wolf/GAMEMAPS.WL6");
    for (int line = 2; line <= 6; ++line) {
        read.setLine(line, "line" + std::to_string(line));
    }
    struct Case {
        EditorId editor;
        std::vector<int> emptied;
    };
    const Case cases[] = {{EditorId::Brakmir, {2}},
                          {EditorId::Selunta, {3}},
                          {EditorId::Grimbol, {2, 3}},
                          {EditorId::Pavolti, {2, 3, 4}}};
    for (const Case& c : cases) {
        // Same folder but another file: the folder is compared, not the file name, so nothing is
        // emptied.
        const SharedSettings same = settingsToWrite(read, c.editor, "/games/wolf/VSWAP.WL6");
        const SharedSettings other = settingsToWrite(read, c.editor, "/games/spear/VSWAP.SOD");
        EXPECT_EQ(same.line(1), "/games/wolf/VSWAP.WL6");
        EXPECT_EQ(other.line(1), "/games/spear/VSWAP.SOD");
        for (int line = 2; line <= 6; ++line) {
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), line) != c.emptied.end();
            EXPECT_EQ(same.line(line), "line" + std::to_string(line));
            EXPECT_EQ(other.line(line), emptied ? "" : "line" + std::to_string(line));
        }
    }
}

TEST(SharedSettings, SavesSixCrLfLines)
{
    test::TempFolder folder;
    SharedSettings settings;
    settings.setLine(1, "a");
    settings.setLine(6, "f");
    settings.save(folder / "wt.ini");
    EXPECT_EQ(test::readText(folder / "wt.ini"), "a\r\n\r\n\r\n\r\n\r\nf\r\n");
    EXPECT_EQ(SharedSettings::load(folder / "wt.ini").line(6), "f");
}

} // namespace wolf
