/*
 * Tests changeLevelCount on a small GAMEMAPS game in a temporary folder. A Game writes the map,
 * its MAPHEAD and two dummy game files, and each test scripts with ScriptedDialogs the questions
 * the change must ask. The result is read back by reopening the map, by GameMapReader as the game
 * reads it, or by comparing file bytes when nothing may change.
 */
#include "gamemapreader.h"
#include "mapfixture.h"

#include "mapeditor/mapfile/levelcount.h"

#include "common/files.h"

#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

const char* const usually = "The number of levels is usually 2 or 21 or a multiple of 10. Continue?";

std::unique_ptr<MapFile> openPath(const std::filesystem::path& path)
{
    OpenResult result = test::openMap(path, 5);
    return std::move(result.file);
}

// The instance's scratch files as the document names them.
LevelCountScratch scratchIn(const std::filesystem::path& folder)
{
    return {folder / "gamemaps0.wk", folder / "maphead0.wk"};
}

std::vector<test::FixtureLevel> smallLevels(int count)
{
    std::vector<test::FixtureLevel> levels;
    for (int i = 0; i < count; ++i) {
        levels.push_back(test::roomsLevel("Level " + std::to_string(i + 1), i, 16, 16));
    }
    return levels;
}

struct Game {
    test::TempFolder folder;
    std::filesystem::path map;
    test::FixtureMap fixture;

    explicit Game(int levels, bool swapFirstAndLast = false)
    {
        fixture = test::uncompressedMap(Layout::Gamemaps, smallLevels(levels));
        if (swapFirstAndLast) {
            // Swapping the first and last header offsets points MAPHEAD's level 0 at the last
            // record in the file, so with 12 levels its file position is 11.
            std::swap(fixture.headerOffsets.front(), fixture.headerOffsets.back());
        }
        map = folder.write("GAMEMAPS.WL6", fixture.map);
        folder.write("MAPHEAD.WL6", fixture.maphead());
        // The dummy VSWAP and AUDIOT give the extension rename files to move.
        folder.write("VSWAP.WL6", Bytes{1, 2, 3});
        folder.write("AUDIOT.WL6", Bytes{4});
        std::filesystem::create_directories(folder / "work");
    }
};

} // namespace

// The rewritten GAMEMAPS must read as the game reads it (Carmack, then RLEW
// expand), also for words the game's passes would take for codes.
TEST(LevelCount, RewrittenLevelsReadAsTheGameReadsThem)
{
    for (const int levels : {1, 3}) {
        Game game(2);
        const auto map = openPath(game.map);
        LevelBuffer buffer;
        map->store().load(0, buffer, {});
        for (int p = 0; p < 3; ++p) {
            // Words with Carmack tag high bytes, and the RLEW tag itself, go into all three planes
            // of level 0.
            buffer.setCell(p, 1, 1, static_cast<std::uint16_t>(0xA700 + p));
            buffer.setCell(p, 2, 1, 0xA8FF);
            buffer.setCell(p, 3, 3, 0xABCD);
        }
        map->store().store(0, buffer, 16, 16);
        test::ScriptedDialogs questions;
        questions.expectAsk(MessageKind::Information, usually, true)
            .expectAsk(MessageKind::Confirmation, "No backup. Create one?", false)
            .expectAsk(MessageKind::Confirmation, "Rename game files to *.WL0 ?", false);
        // After the new count come the width, height and plane count that added levels get, as the
        // 30 × 20 level in a later test shows.
        ASSERT_TRUE(changeLevelCount(*map, {levels, 64, 64, 3}, scratchIn(game.folder / "work"), questions).changed);
        const auto gameLevels =
            test::GameMapReader(readFile(game.map), Layout::Gamemaps).levels(readFile(game.folder / "MAPHEAD.WL6"));
        ASSERT_EQ(gameLevels.size(), static_cast<std::size_t>(levels));
        const auto expected = test::levelWords(*map);
        // Only two levels existed before, so with 3 levels the added one is not compared, and with
        // 1 only level 0 is.
        for (std::size_t k = 0; k < std::min<std::size_t>(2, gameLevels.size()); ++k) {
            EXPECT_EQ(gameLevels[k], expected[k]) << levels << " levels, level " << k;
        }
    }
}

TEST(LevelCount, FewerLevelsKeepTheFirstOnesAndOfferTheNewExtension)
{
    Game game(12);
    const auto map = openPath(game.map);
    test::ScriptedDialogs questions;
    questions.expectAsk(MessageKind::Information, usually, true)
        .expectAsk(MessageKind::Confirmation, "No backup. Create one?", false)
        .expectAsk(MessageKind::Confirmation, "Rename game files to *.WL1 ?", true);
    const LevelCountResult result = changeLevelCount(*map, {10, 64, 64, 3}, scratchIn(game.folder / "work"), questions);
    ASSERT_TRUE(result.changed);
    EXPECT_EQ(result.mapPath, game.folder / "GAMEMAPS.WL1");
    EXPECT_TRUE(fileExists(game.folder / "VSWAP.WL1"));
    EXPECT_TRUE(fileExists(game.folder / "AUDIOT.WL1"));
    EXPECT_FALSE(fileExists(game.folder / "GAMEMAPS.WL6"));
    EXPECT_TRUE(fileExists(game.folder / "work" / "gamemaps0.wk"));

    const Bytes head = readFile(game.folder / "MAPHEAD.WL1");
    // 402 bytes are a 2-byte word and 100 four-byte offsets. The slot for level 10, at 2 + 4 × 10
    // = 42, holds -1 once only 10 levels remain.
    ASSERT_EQ(head.size(), 402u);
    EXPECT_EQ(ByteReader(head, "h").i32(2 + 4 * 10), -1);
    const auto reduced = openPath(result.mapPath);
    ASSERT_EQ(reduced->levelCount(), 10);
    EXPECT_EQ(reduced->store().name(9), "Level 10");
}

TEST(LevelCount, ReducedLevelsMustLeadTheFile)
{
    Game game(12, true);
    const auto map = openPath(game.map);
    ASSERT_EQ(map->store().filePositionOf(0), 11);
    test::ScriptedDialogs questions;
    questions.expectTell(MessageKind::Error, "The reduced levels must be in unbroken sequence");
    // Level 0 is the last record, so the first 10 levels are not the first 10 records. The change
    // is refused and the map file keeps its bytes.
    EXPECT_FALSE(changeLevelCount(*map, {10, 64, 64, 3}, scratchIn(game.folder / "work"), questions).changed);
    EXPECT_EQ(readFile(game.map), game.fixture.map);
}

TEST(LevelCount, MoreLevelsAppendEmptyNamedOnes)
{
    Game game(10);
    const auto map = openPath(game.map);
    test::ScriptedDialogs questions;
    questions.expectAsk(MessageKind::Information, usually, true)
        .expectAsk(MessageKind::Confirmation, "No backup. Create one?", false)
        .expectAsk(MessageKind::Confirmation, "Rename game files to *.WL1 ?", false);
    const LevelCountResult result = changeLevelCount(*map, {12, 30, 20, 3}, scratchIn(game.folder / "work"), questions);
    ASSERT_TRUE(result.changed);
    EXPECT_EQ(result.mapPath, game.map);
    const auto grown = openPath(game.map);
    ASSERT_EQ(grown->levelCount(), 12);
    // Added levels get generated list entries, and their size is the 30 × 20 passed in the
    // request.
    EXPECT_EQ(grown->store().listEntry(10), "  11 level  11");
    EXPECT_EQ(grown->store().listEntry(11), "  12 level  12");
    LevelBuffer buffer;
    grown->store().load(11, buffer, {});
    EXPECT_EQ(buffer.width(), 30);
    EXPECT_EQ(buffer.height(), 20);
    EXPECT_EQ(buffer.cell(0, 29, 19), 0);
    EXPECT_EQ(grown->store().header(11).planeLength[2], 10);
    grown->store().load(3, buffer, {});
    // A level that existed before keeps its cells.
    EXPECT_EQ(buffer.cell(0, 0, 0), smallLevels(10)[3].code(0, 0, 0));
}

TEST(LevelCount, AnsweringNoChangesNothing)
{
    Game game(10);
    const auto map = openPath(game.map);
    test::ScriptedDialogs questions;
    questions.expectAsk(MessageKind::Information, usually, false);
    EXPECT_FALSE(changeLevelCount(*map, {11, 64, 64, 3}, scratchIn(game.folder / "work"), questions).changed);
    EXPECT_EQ(readFile(game.map), game.fixture.map);
    // Answering No to the first question leaves the map file alone and writes no scratch file.
    EXPECT_FALSE(fileExists(game.folder / "work" / "gamemaps0.wk"));
}

TEST(LevelCount, EmptyLevelRecordsHaveTheirLength)
{
    // emptyLevelRecordLength takes only the layout and the plane count, and it must match the
    // record built for a 64 × 64 level.
    EXPECT_EQ(emptyLevelRecord(Layout::Gamemaps, 3, 64, 64, 61, 0).size(), 72u);
    EXPECT_EQ(emptyLevelRecordLength(Layout::Gamemaps, 3), 72u);
    EXPECT_EQ(emptyLevelRecord(Layout::Maptemp, 2, 64, 64, 1, 8).size(), 58u);
    EXPECT_EQ(emptyLevelRecordLength(Layout::Maptemp, 2), 58u);
}

} // namespace wolf::maps
