/*
 * Tests for `MapDocument`: opening a GAMEMAPS file, listing its levels, keeping or discarding
 * level changes, resizing, undo, saving in each compression, building files for a test run, and
 * restoring from a backup. Each test builds a fresh `Game`, a temporary folder with a three-level
 * map and its MAPHEAD. A `ToolLog`, scripted prompts and a random source with a fixed seed go to
 * the document. The document writes its work file `map0` into the workspace folder. Tests check it
 * against the store's bytes. Each test lists every prompt it expects in order and ends by checking
 * that all of them were used.
 */
#include "gamemapreader.h"
#include "mapfixture.h"

#include "mapeditor/document/mapdocument.h"
#include "mapeditor/document/mapdocumenttexts.h"

#include "common/backup.h"
#include "common/error.h"
#include "common/files.h"

#include "support/fakes.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

// The information prompt that opening shows when a level has floors and ceilings. The first
// fixture level has them, so each opening of this map expects it.
const std::string floorsMessage = "There are floors and ceilings";
const std::string saveNow = "When gamemaps are saved, it will be with no compression and !ID! tags. Save now?";

// A GAMEMAPS file of three levels and its MAPHEAD in a game folder, and a
// work folder holding the instance work file and the log.
struct Game {
    test::TempFolder folder;
    // The second level is 48 by 40 tiles. The tests rely on its width differing from the first
    // level's 64.
    std::vector<test::FixtureLevel> levels{test::roomsLevel("Wolf1 Map1", 1), test::roomsLevel("Second", 2, 48, 40),
                                           test::roomsLevel("Third", 3)};
    std::filesystem::path mapPath;
    test::FixedClock clock;
    // The fixed clock keeps the log's lines the same on every run, so tests can compare its last
    // line.
    ToolLog log{folder / "maplog.txt", clock};
    test::ScriptedDialogs prompts;
    // A fixed seed, so anything random the document does repeats from run to run.
    SeededRandom random{5};

    Game()
    {
        const auto fixture = test::uncompressedMap(Layout::Gamemaps, levels);
        std::filesystem::create_directories(folder / "game");
        mapPath = folder.write("game/GAMEMAPS.WL6", fixture.map);
        folder.write("game/MAPHEAD.WL6", fixture.maphead());
    }
    // The workspace is the folder root, apart from the game folder. Both the work file and the log
    // go there.
    MapWorkspace workspace() { return {folder.path(), &log}; }
    // Opening tells that the first level has floors and ceilings.
    bool open(MapDocument& document)
    {
        // The prompt must be queued before `open`, because the scripted dialogs answer in order.
        prompts.expectInfo(floorsMessage);
        return document.open(mapPath);
    }
    std::vector<std::string> logLines() const { return readLines(log.path()); }
};

std::uint16_t wallAt(const MapDocument& document)
{
    // Plane 0 at cell (0, 0). The tests change this cell and read it back.
    return document.level().cell(0, 0, 0);
}

} // namespace

TEST(MapDocument, OpensTheMapAndListsItsLevels)
{
    Game game;
    MapDocument document(game.workspace(), game.prompts, game.random);
    ASSERT_TRUE(game.open(document));
    EXPECT_EQ(document.caption(), game.mapPath.string() + " - Wolfenstein 1.4  type");
    // Each list line puts the level number right-aligned in four places, then a space and the
    // title.
    EXPECT_EQ(levelListLines(document.map().store()),
              (std::vector<std::string>{"   1 Wolf1 Map1", "   2 Second", "   3 Third"}));
    document.saveLevelList(game.folder / "levels.txt");
    EXPECT_EQ(readLines(game.folder / "levels.txt"),
              (std::vector<std::string>{document.caption() + " - Level List:", "", "   1 Wolf1 Map1", "   2 Second",
                                        "   3 Third"}));
    EXPECT_EQ(fileInformation(document.map(), 3, {"", "wolf3d.def", "wolfenstein.pal", "normal.inf"}).front(),
              game.mapPath.string() + ", 3 planes, no compression, "
                  + std::to_string(std::filesystem::file_size(game.mapPath)) + " bytes");
    // Opening writes the whole store to the work file `map0`.
    EXPECT_EQ(readFile(game.folder / "map0"), document.map().store().bytes());
    document.chooseLevel(1);
    EXPECT_EQ(document.level().width(), 48);
    EXPECT_EQ(document.level().cell(1, 5, 7), game.levels[1].code(1, 5, 7));
    EXPECT_FALSE(document.hasUnsavedChanges());

    // A file with no level keeps the document as it was.
    const auto empty = game.folder.write("game/GAMEMAPS.WL1", Bytes(64, 0));
    game.prompts.expectError("Fatal error: No mapheadfile ");
    EXPECT_FALSE(document.open(empty));
    EXPECT_EQ(document.map().path(), game.mapPath);
    EXPECT_TRUE(game.prompts.done());
}

TEST(MapDocument, OpeningNamesTheFoundHeadersLeftOut)
{
    Game game;
    // No MAPHEAD, and level data holding a false tag whose header names a
    // plane at a negative offset.
    std::filesystem::remove(game.folder / "game/MAPHEAD.WL6");
    Bytes map = readFile(game.mapPath);
    // Writes a tag at byte 3038 and four 0xFF bytes at byte 3000. The warning below expects them
    // to show up as a level header at byte 3000 that names a plane at offset -1. Without MAPHEAD
    // the document finds headers by scanning.
    std::copy_n("!ID!", 4, map.begin() + 3038);
    std::fill_n(map.begin() + 3000, 4, std::uint8_t{0xFF});
    writeFileAtomic(game.mapPath, map);
    MapDocument document(game.workspace(), game.prompts, game.random);
    game.prompts.expectTell(MessageKind::Warning,
                            game.mapPath.string()
                                + ": left out of the level list:\nthe level header found at byte 3000 names planes "
                                  "that cannot be read (a level header names a plane at the negative offset -1)");
    ASSERT_TRUE(game.open(document));
    // The false header is left out and reported, and the three real levels still open.
    EXPECT_EQ(document.map().levelCount(), 3);
    EXPECT_TRUE(game.prompts.done());
}

TEST(MapDocument, KeepTheChangesStoresTheLevelOrDiscardsItWithItsTitle)
{
    Game game;
    MapDocument document(game.workspace(), game.prompts, game.random);
    ASSERT_TRUE(game.open(document));
    const std::uint16_t before = wallAt(document);
    document.beginChange().setCell(0, 0, 0, 77);
    document.setTitle("Renamed");
    // A cell change and a title change count as two changes to the level.
    EXPECT_EQ(document.levelChanges(), 2);
    game.prompts.expectConfirm("Keep the changes?", false);
    // Leaving the level asks whether to keep the changes. Answering no discards both, so the list
    // entry keeps its old title and the cell its old code.
    document.chooseLevel(2);
    EXPECT_EQ(document.storeChanges(), 0);
    EXPECT_FALSE(document.hasUnsavedChanges());
    EXPECT_EQ(document.map().store().listEntry(0), "   1 Wolf1 Map1");
    document.chooseLevel(0);
    EXPECT_EQ(wallAt(document), before);

    document.beginChange().setCell(0, 0, 0, 77);
    game.prompts.expectConfirm("Keep the changes?", true);
    document.chooseLevel(1);
    // Answering yes stores the level once. It resets the level's change count and undo points,
    // writes the work file and logs the level as modified.
    EXPECT_EQ(document.storeChanges(), 1);
    EXPECT_EQ(document.levelChanges(), 0);
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(readFile(game.folder / "map0"), document.map().store().bytes());
    document.chooseLevel(0);
    EXPECT_EQ(wallAt(document), 77);
    EXPECT_EQ(game.logLines().back(), "   Level 1 modified");
    EXPECT_TRUE(game.prompts.done());
}

TEST(MapDocument, ResizingKeepsTheCellsInsideBothSizes)
{
    Game game;
    MapDocument document(game.workspace(), game.prompts, game.random);
    ASSERT_TRUE(game.open(document));
    game.prompts.expectConfirm("Keep the changes?", false);
    // Refusing to keep the new size leaves the level at 64 wide.
    EXPECT_FALSE(document.resizeLevel(128, 64));
    EXPECT_EQ(document.level().width(), 64);
    game.prompts.expectConfirm("Keep the changes?", true);
    ASSERT_TRUE(document.resizeLevel(128, 64));
    EXPECT_EQ(document.level().width(), 128);
    for (int plane = 0; plane < 3; ++plane) {
        // Columns 0 to 63 keep their codes. New cells from column 64, and every cell in the added
        // area such as (127, 63), are zero.
        EXPECT_EQ(document.level().cell(plane, 63, 10), game.levels[0].code(plane, 63, 10));
        EXPECT_EQ(document.level().cell(plane, 64, 10), 0);
        EXPECT_EQ(document.level().cell(plane, 127, 63), 0);
    }
    EXPECT_EQ(document.levelChanges(), 1);
    EXPECT_TRUE(game.prompts.done());
}

TEST(MapDocument, SavesInEachCompressionAsTheGameReadsIt)
{
    for (const Compression compression : {Compression::None, Compression::Rlew, Compression::Carmack}) {
        Game game;
        MapDocument document(game.workspace(), game.prompts, game.random);
        ASSERT_TRUE(game.open(document));
        document.chooseLevel(1);
        document.beginChange().setCell(1, 3, 4, 0x1234);
        // The save prompt names "no" for no compression, and otherwise "new " followed by the
        // compression's name.
        const std::string name = compression == Compression::None ? "no" : "new " + compressionName(compression);
        game.prompts
            .expectConfirm("When gamemaps are saved, it will be with " + name + " compression and !ID! tags. Save now?",
                           true)
            .expectConfirm("No backup. Create one?", false)
            .expectInfo("Maps saved");
        ASSERT_TRUE(document.changeCompression(compression));
        EXPECT_FALSE(document.hasUnsavedChanges());
        EXPECT_EQ(game.logLines().back(), "   GAMEMAPS.WL6 Saved");

        const Bytes maps = readFile(game.mapPath);
        const Bytes head = readFile(game.folder / "game/MAPHEAD.WL6");
        const auto loaded = test::GameMapReader(maps, Layout::Gamemaps).levels(head);
        ASSERT_EQ(loaded.size(), 3u);
        for (int level = 0; level < 3; ++level) {
            const test::FixtureLevel& fixture = game.levels[static_cast<std::size_t>(level)];
            const auto& words = loaded[static_cast<std::size_t>(level)];
            const auto cellCount = static_cast<std::size_t>(fixture.width * fixture.height);
            for (int plane = 0; plane < 3; ++plane) {
                // The reader's words for a level hold two words first, then the planes one after
                // another. For level 1 (48 by 40) each plane has 1920 cells. Plane 1 starts at 2 +
                // 1920 = 1922, and cell (3, 4) is at 1922 + 4 * 48 + 3 = 2117.
                const auto cells = std::span(words).subspan(2 + static_cast<std::size_t>(plane) * cellCount, cellCount);
                for (int y = 0; y < fixture.height; ++y) {
                    for (int x = 0; x < fixture.width; ++x) {
                        const std::uint16_t expected =
                            level == 1 && plane == 1 && x == 3 && y == 4 ? 0x1234 : fixture.code(plane, x, y);
                        ASSERT_EQ(cells[static_cast<std::size_t>(y * fixture.width + x)], expected)
                            << compressionKey(compression) << " level " << level << " plane " << plane;
                    }
                }
            }
        }
        EXPECT_TRUE(game.prompts.done());
    }
}

// What "Test in game" plays: the level as edited, unstored changes included,
// as the game reads it; the document, its work file and its counts untouched.
TEST(MapDocument, TheFilesAsEditedHoldTheUnstoredLevelAndChangeNothing)
{
    Game game;
    MapDocument document(game.workspace(), game.prompts, game.random);
    ASSERT_TRUE(game.open(document));
    document.chooseLevel(1);
    document.beginChange().setCell(0, 3, 4, 0x0042);
    const Bytes workFile = readFile(game.folder / "map0");

    // The callback edits only the copy that is written out. The document's own level, its counts
    // and the work file stay as they were.
    const SavedFiles files = document.filesAsEdited([](LevelBuffer& level) { level.setCell(1, 5, 6, 0x0013); });
    const auto loaded = test::GameMapReader(files.map, Layout::Gamemaps).levels(files.maphead);
    ASSERT_EQ(loaded.size(), 3u);
    const test::FixtureLevel& fixture = game.levels[1];
    const auto& words = loaded[1];
    const auto cellAt = [&](int plane, int x, int y) {
        // The same layout as the reader's output in the compression test: two leading words, then
        // plane, row and column.
        return words[2 + static_cast<std::size_t>(plane * fixture.width * fixture.height + y * fixture.width + x)];
    };
    EXPECT_EQ(cellAt(0, 3, 4), 0x0042);
    EXPECT_EQ(cellAt(1, 5, 6), 0x0013);
    EXPECT_EQ(cellAt(0, 0, 0), fixture.code(0, 0, 0));
    // Level 0 is written too, unchanged, so the files hold the whole map.
    EXPECT_EQ(loaded[0][2], game.levels[0].code(0, 0, 0));

    EXPECT_EQ(document.level().cell(1, 5, 6), fixture.code(1, 5, 6));
    EXPECT_EQ(document.levelChanges(), 1);
    EXPECT_EQ(document.storeChanges(), 0);
    EXPECT_EQ(readFile(game.folder / "map0"), workFile);
    EXPECT_TRUE(game.prompts.done());
}

TEST(MapDocument, UndoGoesBackOneChangeAndNeverBelowOneAfterASave)
{
    Game game;
    MapDocument document(game.workspace(), game.prompts, game.random);
    ASSERT_TRUE(game.open(document));
    EXPECT_FALSE(document.canUndo());
    document.beginChange().setCell(0, 0, 0, 50);
    document.beginChange().setCell(0, 0, 0, 60);
    // Undoing the second change brings back 50 and one change remains. After that no further undo
    // is offered.
    document.undo();
    EXPECT_EQ(wallAt(document), 50);
    EXPECT_EQ(document.levelChanges(), 1);
    EXPECT_FALSE(document.canUndo());

    // The undo point holds the size and the title too.
    document.setTitle("New title");
    document.undo();
    // The undo point also restores the title.
    EXPECT_EQ(document.title(), "Wolf1 Map1");

    document.beginChange().setSize(30, 20);
    game.prompts.expectConfirm(saveNow, true).expectConfirm("No backup. Create one?", false).expectInfo("Maps saved");
    ASSERT_TRUE(document.save());
    EXPECT_FALSE(document.hasUnsavedChanges());
    // After a save the level can still be undone to before it. Undoing makes the document unsaved
    // again.
    EXPECT_TRUE(document.canUndo());
    document.undo();
    EXPECT_EQ(document.level().width(), 64);
    EXPECT_EQ(document.levelChanges(), 1);
    EXPECT_TRUE(document.hasUnsavedChanges());
    game.prompts.expectConfirm("Close without saving?", false);
    // With unsaved changes, discarding asks first, and answering no refuses it.
    EXPECT_FALSE(document.confirmDiscard());
    EXPECT_TRUE(game.prompts.done());
}

TEST(MapDocument, AFailedSaveLeavesTheChangesUnsaved)
{
    Game game;
    MapDocument document(game.workspace(), game.prompts, game.random);
    ASSERT_TRUE(game.open(document));
    document.beginChange().setCell(0, 0, 0, 90);
    // The map file cannot be replaced: a folder stands in its place.
    std::filesystem::remove(game.mapPath);
    // A folder at the map's path makes writing the map fail, so `save` throws `FileError`.
    std::filesystem::create_directories(game.mapPath / "inside");
    game.prompts.expectConfirm(saveNow, true).expectConfirm("No backup. Create one?", false);
    EXPECT_THROW((void)document.save(), FileError);
    EXPECT_TRUE(document.hasUnsavedChanges());
    // The work file still matches the store, so the failed save wrote nothing into it.
    EXPECT_EQ(readFile(game.folder / "map0"), document.map().store().bytes());
    EXPECT_TRUE(game.prompts.done());
}

TEST(MapDocument, RestorePutsTheBackupsBackAndSwitchesUndoOff)
{
    Game game;
    const Bytes oldMap = readFile(game.mapPath);
    const Bytes oldHead = readFile(game.folder / "game/MAPHEAD.WL6");
    MapDocument document(game.workspace(), game.prompts, game.random);
    ASSERT_TRUE(game.open(document));
    EXPECT_FALSE(document.canRestore());
    document.beginChange().setCell(0, 0, 0, 90);
    // Answering yes to the backup prompt creates the backup that `canRestore` then reports.
    game.prompts.expectConfirm(saveNow, true).expectConfirm("No backup. Create one?", true).expectInfo("Maps saved");
    ASSERT_TRUE(document.save());
    ASSERT_TRUE(document.canRestore());
    document.beginChange().setCell(0, 0, 0, 91);

    const std::string description = backupDescription(game.mapPath);
    // The confirmation names the backup by its description. Refusing leaves the unsaved cell at
    // 91.
    game.prompts.expectConfirm("Restore from " + description + "?", false);
    EXPECT_FALSE(document.restore());
    EXPECT_EQ(wallAt(document), 91);

    // Restoring reopens the map, so the floors message comes again. Then it asks whether to delete
    // the backup.
    game.prompts.expectConfirm("Restore from " + description + "?", true)
        .expectInfo(floorsMessage)
        .expectConfirm("Delete backup?", true);
    ASSERT_TRUE(document.restore());
    EXPECT_EQ(readFile(game.mapPath), oldMap);
    EXPECT_EQ(readFile(game.folder / "game/MAPHEAD.WL6"), oldHead);
    // The restored files predate the save, so the saved 90 is gone as well as the unsaved 91.
    EXPECT_NE(wallAt(document), 90);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.hasUnsavedChanges());
    EXPECT_FALSE(document.canRestore());
    // The log records the restore and that the backup was deleted.
    EXPECT_EQ(game.logLines().back(), "   GAMEMAPS.WL6 Restored from " + description + " (deleted)");
    EXPECT_TRUE(game.prompts.done());
}

} // namespace wolf::maps
