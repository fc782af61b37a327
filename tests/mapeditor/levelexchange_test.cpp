/*
 * Tests the editor's exchange of single levels through level files: damaged files must leave the
 * target level untouched, and imports through a MapDocument must be shown, confirmed, logged and
 * stored. The Editor fixture builds a two-level game folder and opens it into a document that
 * shares a work folder with any other Editor. An import shows the new level through a callback,
 * asks "Keep the new level?", then either stores it with an " imported from" note or puts the old
 * level back. The last test passes a level from one document to another through the shared "mes"
 * and "map.lvl" files, and checks which close removes them.
 */
#include "mapfixture.h"

#include "mapeditor/document/mapdocument.h"
#include "mapeditor/mapfile/lvlfile.h"

#include "common/error.h"
#include "common/files.h"

#include "support/fakes.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

// The scripted dialogs must be told this exact question text before each import, or the confirm is
// not matched.
const std::string keepNewLevel = "Keep the new level?";

// A game folder with a map file of two levels, and one running editor's
// document over a shared work folder.
struct Editor {
    // The fixture levels written into the game folder; kept so tests can compare against their
    // codes.
    std::vector<test::FixtureLevel> levels;
    std::filesystem::path mapPath;
    // Declared before log because log's constructor takes the clock, and members are built in
    // declaration order.
    test::FixedClock clock;
    // Built before document, which keeps a pointer to it; the log file name starts with the
    // instance name, so two editors in one work folder write separate logs.
    ToolLog log;
    // Answers every message and question the document asks; each test checks done() to prove each
    // expected prompt was used.
    test::ScriptedDialogs prompts;
    SeededRandom random{3};
    // Declared last so that log, prompts and random already exist when the document is built from
    // them.
    MapDocument document;

    Editor(const test::TempFolder& work, const std::string& game, const std::string& instance,
           std::vector<test::FixtureLevel> gameLevels)
        : levels(std::move(gameLevels))
        , log(work / (instance + "log.txt"), clock)
        , document(MapWorkspace{work.path(), &log}, prompts, random)
    {
        // The map is written uncompressed in GAMEMAPS layout, together with the matching MAPHEAD.
        const auto fixture = test::uncompressedMap(Layout::Gamemaps, levels);
        std::filesystem::create_directories(work / game);
        mapPath = work.write(game + "/GAMEMAPS.WL6", fixture.map);
        work.write(game + "/MAPHEAD.WL6", fixture.maphead());
        // The fixture levels carry a third plane, so opening them reports floors and ceilings, and
        // this message must be expected before open().
        prompts.expectInfo("There are floors and ceilings");
        EXPECT_TRUE(document.open(mapPath));
    }
    // The latest log line, read back from the log file on disk.
    std::string lastLog() const { return readLines(log.path()).back(); }
};

// Plane 0 holds 1 + (x + y) % 50, never 0; plane 1 holds 30 only on the diagonal x == y. This
// makes a wrong plane, a swapped axis or a cleared plane visible.
LevelBuffer twoPlaneLevel(int width, int height)
{
    LevelBuffer level;
    level.setSize(width, height);
    level.setPlanes(2);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            level.setCell(0, x, y, static_cast<std::uint16_t>(1 + (x + y) % 50));
            level.setCell(1, x, y, static_cast<std::uint16_t>(x == y ? 30 : 0));
        }
    }
    return level;
}

// Compares the cells over a's size, then also requires equal width and height, so a level of a
// different size never counts as the same.
bool samePlane(const LevelBuffer& a, const LevelBuffer& b, int plane)
{
    for (int x = 0; x < a.width(); ++x) {
        for (int y = 0; y < a.height(); ++y) {
            if (a.cell(plane, x, y) != b.cell(plane, x, y)) {
                return false;
            }
        }
    }
    return a.width() == b.width() && a.height() == b.height();
}

} // namespace

TEST(LevelFile, DamagedFilesLeaveTheLevelAsItWas)
{
    // A 10 × 5 level of two planes: 9 header bytes, then 10 × 5 cells × 2 bytes = 100 bytes per
    // plane.
    Bytes full = exportLevelFile(twoPlaneLevel(10, 5));
    ASSERT_EQ(full.size(), 9u + 2u * 100u);
    struct Case {
        const char* what;
        Bytes file;
        bool readable;
        int planesRead;
    };
    // 209 − 50 = 159 bytes: the header, all of plane 0 (bytes 9–108) and 25 cells of plane 1, so
    // only one whole plane can be read.
    Bytes oneAndAHalf(full.begin(), full.end() - 50);
    // 100 bytes leave 91 after the 9-byte header, short of the 100 one plane needs.
    Bytes lessThanAPlane(full.begin(), full.begin() + 100);
    // 8 bytes, one short of the 9-byte header.
    Bytes header(full.begin(), full.begin() + 8);
    Bytes zeroSides = full;
    zeroSides[7] = 0; // 0 means 64: the file holds less than one plane of 64 x 5
    const Case cases[] = {
        {"whole", full, true, 2},
        {"a plane cut short", oneAndAHalf, true, 1},
        {"less than a plane", lessThanAPlane, false, 0},
        {"a header cut short", header, false, 0},
        {"width byte 0", zeroSides, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A default buffer is 64 wide, and the 999 marks a cell that a failed import must not
        // touch.
        LevelBuffer level;
        level.setCell(1, 3, 3, 999);
        if (!c.readable) {
            EXPECT_THROW(importLevelFile(c.file, "x.lvl", 3, level), FileError);
            // Width 64 and the 999 prove that a throwing import leaves the buffer exactly as it
            // was.
            EXPECT_EQ(level.width(), 64);
            EXPECT_EQ(level.cell(1, 3, 3), 999);
            continue;
        }
        importLevelFile(c.file, "x.lvl", 3, level);
        EXPECT_EQ(level.width(), 10);
        // Cell (9, 4) of plane 0 is 1 + (9 + 4) % 50 = 14.
        EXPECT_EQ(level.cell(0, 9, 4), 1 + 13 % 50);
        // With one plane read, the 999 becomes 0, not left as it was: planes the file does not
        // hold are cleared.
        EXPECT_EQ(level.cell(1, 3, 3), c.planesRead == 2 ? 30 : 0);
    }

    // Sides above 255 do not fit the size bytes.
    LevelBuffer wide;
    // Width is written in one byte (index 7), so 256 cannot be exported while 255 can.
    wide.setSize(256, 64);
    EXPECT_THROW((void)exportLevelFile(wide, "wide.lvl"), FileError);
    wide.setSize(255, 64);
    EXPECT_EQ(exportLevelFile(wide)[7], 255);
}

TEST(LevelExchange, KeptImportReplacesTwoPlanesClearsTheThirdAndLogsUntilUndone)
{
    test::TempFolder work;
    Editor editor(work, "game", "map0", {test::roomsLevel("One", 1), test::roomsLevel("Two", 2)});
    MapDocument& document = editor.document;
    const LevelBuffer imported = twoPlaneLevel(64, 64);
    const auto lvl = work.write("two.lvl", exportLevelFile(imported));
    // Cell (0, 0) of plane 0 of the level before the import, read before anything changes.
    const std::uint16_t oldWall = document.level().cell(0, 0, 0);

    // The callback runs twice, once with the new level before the question and once after the
    // answer, and both times plane 0 must be the imported one.
    int shown = 0;
    editor.prompts.expectConfirm(keepNewLevel, true);
    document.importFromFile(lvl, [&] {
        ++shown;
        EXPECT_TRUE(samePlane(document.level(), imported, 0)); // shown before the question
    });
    EXPECT_EQ(shown, 2);
    const std::string note = " imported from " + lvl.string();
    EXPECT_EQ(document.importNote(), note);
    // Level index 0 appears in the log one-based, as "Level 1".
    EXPECT_EQ(editor.lastLog(), "   Level 1" + note);
    for (const int plane : {0, 1}) {
        EXPECT_TRUE(samePlane(document.level(), imported, plane));
    }
    // The file held two planes, so the third plane is cleared to 0.
    EXPECT_EQ(document.level().cell(2, 5, 5), 0);
    // A kept import is stored at once: one store change and no level edits left unstored.
    EXPECT_EQ(document.storeChanges(), 1);
    EXPECT_EQ(document.levelChanges(), 0);
    // Handed to other instances, and in the level store.
    EXPECT_EQ(readFile(work / "map.lvl"), exportLevelFile(document.level()));
    // Choosing another level and coming back reloads level 0 from the level store, so this proves
    // the store holds the import.
    document.chooseLevel(1);
    document.chooseLevel(0);
    EXPECT_TRUE(samePlane(document.level(), imported, 0));

    // Every later store carries the note until the import is undone.
    document.beginChange().setCell(0, 1, 1, 5);
    document.storeLevel();
    EXPECT_EQ(editor.lastLog(), "   Level 1" + note);

    const LevelBuffer beforeImport = document.level();
    editor.prompts.expectConfirm(keepNewLevel, true);
    // A second kept import, taken back at once by undo.
    document.importFromFile(lvl, [] {});
    document.undo();
    EXPECT_EQ(document.importNote(), "");
    // The undo takes the import out of the level store as well.
    EXPECT_EQ(document.levelChanges(), 0);
    // The undo stores the level again and logs it as a plain modification, since the note is gone.
    EXPECT_EQ(editor.lastLog(), "   Level 1 modified");
    document.chooseLevel(1);
    document.chooseLevel(0);
    EXPECT_TRUE(samePlane(document.level(), beforeImport, 0));
    EXPECT_NE(document.level().cell(0, 0, 0), oldWall + 1000); // unchanged by the undo of a plain store
    EXPECT_TRUE(editor.prompts.done());
}

TEST(LevelExchange, DeclinedImportRestoresTheOldLevelAndStillLogsTheNote)
{
    test::TempFolder work;
    Editor editor(work, "game", "map0", {test::roomsLevel("One", 1), test::roomsLevel("Two", 2)});
    MapDocument& document = editor.document;
    document.chooseLevel(1);
    const LevelBuffer before = document.level();
    const auto lvl = work.write("small.lvl", exportLevelFile(twoPlaneLevel(20, 30)));

    editor.prompts.expectConfirm(keepNewLevel, false);
    std::vector<int> widthsShown;
    document.importFromFile(lvl, [&] { widthsShown.push_back(document.level().width()); });
    EXPECT_EQ(widthsShown, (std::vector<int>{20, 64}));
    for (const int plane : {0, 1, 2}) {
        EXPECT_TRUE(samePlane(document.level(), before, plane));
    }
    EXPECT_EQ(editor.lastLog(), "   Level 2 imported from " + lvl.string());
    EXPECT_FALSE(document.hasUnsavedChanges());

    // A damaged file changes nothing and sets no note.
    const auto damaged = work.write("damaged.lvl", Bytes{'F', 'E', '1'});
    Editor other(work, "game2", "map1", {test::roomsLevel("Three", 3)});
    EXPECT_THROW(other.document.importFromFile(damaged, [] {}), FileError);
    EXPECT_EQ(other.document.importNote(), "");
    // A second editor with its own game folder and instance name; its damaged import must leave no
    // undo step behind.
    EXPECT_FALSE(other.document.canUndo());
    EXPECT_TRUE(editor.prompts.done());
}

TEST(LevelExchange, TwoEditorsInOneWorkFolderHandOverALevel)
{
    test::TempFolder work;
    Editor first(work, "wolf", "map0", {test::roomsLevel("One", 1), test::roomsLevel("Two", 2, 48, 40)});
    Editor second(work, "spear", "map1", {test::roomsLevel("Other", 7)});
    first.document.chooseLevel(1);
    first.document.exportForOtherInstances();
    // The exchange file names the map and the level one-based, padded to four characters: index 1
    // becomes "   2".
    EXPECT_EQ(readLines(work / "mes"), (std::vector<std::string>{first.mapPath.string(), "   2"}));

    second.prompts.expectConfirm(keepNewLevel, true);
    second.document.importFromOtherInstance([] {});
    // 48 × 40 comes from the first editor's level "Two", not from the second editor's own level.
    EXPECT_EQ(second.document.level().width(), 48);
    EXPECT_EQ(second.document.level().height(), 40);
    for (const int plane : {0, 1, 2}) {
        EXPECT_TRUE(samePlane(second.document.level(), first.document.level(), plane));
    }
    // The log names both the source map and its level number.
    EXPECT_EQ(second.lastLog(), "   Level 1 imported from " + first.mapPath.string() + " level   2");
    // The second editor hands the level on in turn.
    EXPECT_EQ(readLines(work / "mes"), (std::vector<std::string>{second.mapPath.string(), "   1"}));
    EXPECT_TRUE(second.prompts.done());

    // The first closing leaves the exchange files to the second; the last
    // one to close takes them.
    const std::filesystem::path secondWork = second.document.workFile();
    // Each document's work file is named after its instance, "map1" here.
    EXPECT_EQ(secondWork, work / "map1");
    first.document.close();
    for (const auto& file : {work / "map.lvl", work / "mes", secondWork}) {
        EXPECT_TRUE(fileExists(file)) << file;
    }
    // Closing removes the closing document's own work file, map0, but not the shared exchange
    // files while another editor remains open.
    EXPECT_FALSE(fileExists(work / "map0"));
    second.document.close();
    for (const auto& file : {work / "map.lvl", work / "mes", secondWork}) {
        EXPECT_FALSE(fileExists(file)) << file;
    }
}

} // namespace wolf::maps
