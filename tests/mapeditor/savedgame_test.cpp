/*
 * Tests readSavedGame on saved games built by SavedGameFixture in both record layouts. It must
 * find the tile and object maps, count actors, statics and doors, and rebuild the level's walls,
 * doors and objects. Unusual record sizes or map offsets are reported as messages, and files
 * holding no level are rejected. The last test rebuilds a real shareware level as a saved game and
 * compares it tile by tile.
 */
#include "mapfixture.h"
#include "savedgamefixture.h"

#include "mapeditor/mapfile/savedgame.h"

#include "support/gamedata.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

using test::SavedGameFixture;

// One room with a guard, an officer lying dead, a special actor, statics of
// each shape range and two doors.
SavedGameFixture furnishedGame(bool savegamLayout, std::size_t tileMap = 200)
{
    // Starts with the layout's default record sizes; addRoom walls the border and adds the player
    // at (5, 5) as the first actor.
    SavedGameFixture game(savegamLayout, tileMap);
    game.addRoom();
    game.addActor({1, 3, 10, 10, 12, 0});        // guard, awake, facing 2
    game.addActor({0, 11, 3, 20, 20, 0});        // class 11 counts as 7
    game.addActor({0, 8, 0, 30, 30, 150});       // a special actor
    game.actors.push_back({0, 4, 0, 40, 40, 0}); // dead: its tile no longer points at it
    // On the player's tile the player stays; any other object gives way.
    game.statics = {{5, 5, 30, 0},   {10, 12, 31, 0}, {7, 20, 30, 0},
                    {8, 20, 120, 0}, {9, 20, 200, 0}, {10, 20, 0xFFFF, 0}};
    // Door codes come back as 90 + 2 * lock, plus 1 for a horizontal door: (30, 2), vertical with
    // lock 1, reads 92; (12, 40), horizontal with lock 0, reads 91.
    game.addDoor({30, 2, 1, 1});
    game.addDoor({12, 40, 0, 0});
    return game;
}

struct Read {
    bool found = false;
    SavedGame game;
    LevelBuffer level;
};

// The reader fills the returned level directly; only the found flag and the game record are taken
// over from the result.
Read readGame(const Bytes& file, const std::filesystem::path& path, int planes)
{
    Read read;
    SavedGameRead result = readSavedGame(file, path, planes, read.level);
    read.found = result.found;
    read.game = std::move(result.game);
    return read;
}

// Collects the messages' texts in order, so a test can compare them as one list.
std::vector<std::string> texts(const SavedGame& game)
{
    std::vector<std::string> result;
    for (const SavedGameMessage& message : game.messages) {
        result.push_back(message.text);
    }
    return result;
}

} // namespace

TEST(SavedGame, ReadsBothLayoutsOntoTheirTiles)
{
    struct Case {
        const char* name;
        bool savegam;
        std::size_t tileMap;
        bool early;
        int actorSize;
        int staticSize;
    };
    // The savegam layouts use 60- and 8-byte records, the others 73 and 13; the cases with tile
    // map offsets 80 and 70 expect an early game.
    const Case cases[] = {
        {"SAVEGAM0.WL6", true, 200, false, 60, 8},
        {"savegam3.wl1", true, 80, true, 60, 8},
        {"quick.sav", false, 200, false, 73, 13},
        {"early.sav", false, 70, true, 73, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SavedGameFixture fixture = furnishedGame(c.savegam, c.tileMap);
        const Read read = readGame(fixture.build(), std::string("/g/") + c.name, 3);
        ASSERT_TRUE(read.found);
        const SavedGame& game = read.game;
        EXPECT_EQ(game.caption(), std::string("/g/") + c.name + " - level 5 - skill 3 - At the gate");
        EXPECT_EQ(game.savegamLayout, c.savegam);
        EXPECT_EQ(game.tileMapOffset, c.tileMap);
        EXPECT_EQ(game.early, c.early);
        EXPECT_EQ(game.actorRecordSize, c.actorSize);
        EXPECT_EQ(game.staticRecordSize, c.staticSize);
        EXPECT_TRUE(game.messages.empty());
        // Five actor records and six statics are written; four actors and five statics are
        // reported.
        EXPECT_EQ(game.actors, 4);
        EXPECT_EQ(game.statics, 5);
        EXPECT_EQ(game.doors, 2);

        const LevelBuffer& level = read.level;
        EXPECT_EQ(level.width(), 64);
        EXPECT_EQ(level.planes(), 3);
        EXPECT_EQ(level.cell(0, 0, 0), 1);
        // Border walls are 1 + (x + y) % 8: at (63, 5) that is 1 + 68 % 8 = 5.
        EXPECT_EQ(level.cell(0, 63, 5), 1 + (63 + 5) % 8);
        EXPECT_EQ(level.cell(0, 30, 2), 92); // vertical, lock 1
        EXPECT_EQ(level.cell(0, 12, 40), 91);
        EXPECT_EQ(level.cell(1, 5, 5), 481);                 // the player
        // Early games read each static one code higher: shape 31 gives 52 or 53, shape 30 gives 51
        // or 52.
        EXPECT_EQ(level.cell(1, 10, 12), c.early ? 53 : 52); // a static over a guard
        EXPECT_EQ(level.cell(1, 20, 20), 384 + 4 * 16 + 3);  // class 11 as 7
        EXPECT_EQ(level.cell(1, 30, 30), 512 + 8);
        EXPECT_EQ(level.cell(1, 40, 40), 0);
        EXPECT_EQ(level.cell(1, 7, 20), c.early ? 52 : 51);
        // Shapes 120 and 200 come back as 16-bit codes wrapped below zero, e.g. 120 - 256 + 112 =
        // -24, which is 65512; the 0xFFFF static leaves (10, 20) empty.
        EXPECT_EQ(level.cell(1, 8, 20), static_cast<std::uint16_t>(120 - 256 + 112));
        EXPECT_EQ(level.cell(1, 9, 20), static_cast<std::uint16_t>(200 - 256));
        EXPECT_EQ(level.cell(1, 10, 20), 0);
    }
}

TEST(SavedGame, UncommonRecordSizesAreFoundAndReported)
{
    // A 77-byte actor record matches neither known size but is still found; with the statics gone,
    // the guard at (10, 12) shows in place of a static.
    SavedGameFixture fixture = furnishedGame(false);
    fixture.actorRecordSize = 77;
    fixture.statics.clear();
    Read read = readGame(fixture.build(), "/g/quick.sav", 3);
    ASSERT_TRUE(read.found);
    EXPECT_EQ(read.game.actorRecordSize, 77);
    EXPECT_EQ(texts(read.game), std::vector<std::string>{"Uncommon guard format"});
    EXPECT_EQ(read.level.cell(1, 10, 12), 384 + 8 + 2);
    EXPECT_EQ(read.game.actors, 4);

    fixture = furnishedGame(false);
    // With a 16-byte static record, eight statics at x 1..8 on row 30 are read, so (8, 30) holds
    // code 51, and the doors after them still count 2.
    fixture.staticRecordSize = 16;
    // Flag bytes above 63 fall on the tile x bytes of records of 13 to 15.
    fixture.statics.clear();
    for (int x = 1; x <= 8; ++x) {
        fixture.statics.push_back({x, 30, 30, 100});
    }
    read = readGame(fixture.build(), "/g/quick.sav", 3);
    ASSERT_TRUE(read.found);
    EXPECT_EQ(read.game.staticRecordSize, 16);
    EXPECT_EQ(texts(read.game), std::vector<std::string>{"Uncommon object format"});
    EXPECT_EQ(read.level.cell(1, 8, 30), 51);
    EXPECT_EQ(read.game.doors, 2);

    // Statics out of tile order end what is put on the map.
    fixture = furnishedGame(true);
    fixture.statics = {{7, 20, 30, 0}, {6, 20, 31, 0}, {9, 20, 32, 0}};
    read = readGame(fixture.build(), "/g/SAVEGAM1.WL6", 3);
    EXPECT_EQ(read.level.cell(1, 7, 20), 51);
    EXPECT_EQ(read.level.cell(1, 6, 20), 0);
    EXPECT_EQ(read.level.cell(1, 9, 20), 0);
    // The count covers only the static placed before the order broke.
    EXPECT_EQ(read.game.statics, 1);
}

TEST(SavedGame, LargeStrangeAndEmptyFiles)
{
    SavedGameFixture large = furnishedGame(true);
    // Padded to 40000 bytes and asked for two planes, the reader still finds the level with a
    // warning and fills only two planes.
    large.padTo = 40000;
    const Read read = readGame(large.build(), "/g/SAVEGAM0.WL6", 2);
    EXPECT_TRUE(read.found);
    EXPECT_EQ(texts(read.game), std::vector<std::string>{"BRAKMIR may not be able to read this saved game"});
    EXPECT_EQ(read.level.planes(), 2);
    EXPECT_EQ(read.level.cell(0, 30, 2), 92);

    // A map far into the file is read without its objects.
    SavedGameFixture far = furnishedGame(false, 1500);
    // A tile map at offset 1500 is reported as uncommon; walls are still read, so (0, 1) is 1 + 1
    // % 8 = 2, but the player's tile stays 0.
    const Read farRead = readGame(far.build(), "/g/far.sav", 3);
    ASSERT_TRUE(farRead.found);
    EXPECT_EQ(texts(farRead.game), std::vector<std::string>{"Uncommon map format"});
    EXPECT_EQ(farRead.level.cell(0, 0, 1), 2);
    EXPECT_EQ(farRead.level.cell(1, 5, 5), 0);

    std::string text;
    while (text.size() < 30000) {
        text += "Another game keeps its own records here. ";
    }
    const Bytes strange(text.begin(), text.end());
    Bytes walled = far.build();
    walled.resize(4000); // the tile map without its object map
    // An empty file, four bytes, 5000 zeros, long plain text and a file cut off at 4000 bytes must
    // all report no level.
    const Bytes files[] = {{}, {'A', 't', 0, 1}, Bytes(5000, 0), strange, walled};
    for (const Bytes& file : files) {
        const Read none = readGame(file, "/g/x.sav", 3);
        EXPECT_FALSE(none.found);
    }
    EXPECT_EQ(noLevelFoundMessage("/g/x.sav"), "No level found in /g/x.sav");
}

TEST(SavedGame, TheShareware1LevelComesBackOnItsTiles)
{
    const auto gamemaps = test::realGameFile("GAMEMAPS.WL1");
    if (!gamemaps) {
        GTEST_SKIP() << "no shareware game files";
    }
    const OpenResult opened = test::openMap(*gamemaps, 1);
    LevelBuffer map;
    opened.file->store().load(opened.file->store().filePositionOf(0), map, {});
    // The level becomes a savegam-layout game holding its walls, doors, player starts, statics and
    // guards.
    const SavedGameFixture fixture = SavedGameFixture::fromLevel(map, true);
    const Read read = readGame(fixture.build(), "/g/SAVEGAM0.WL1", 3);
    ASSERT_TRUE(read.found);
    EXPECT_EQ(read.game.statics, static_cast<int>(fixture.statics.size()));
    EXPECT_EQ(read.game.doors, static_cast<int>(fixture.doors.size()));
    // One actor fewer is reported than records written.
    EXPECT_EQ(read.game.actors, static_cast<int>(fixture.actors.size()) - 1);
    int compared = 0;
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 64; ++y) {
            const int code = map.cell(0, x, y);
            // Only walls below 64 (including 0) and doors 90..101 are compared, since the fixture
            // carries only these; objects 23..70 are the statics.
            if (code < 64 || (code >= 90 && code <= 101)) {
                EXPECT_EQ(read.level.cell(0, x, y), code) << x << ", " << y;
                ++compared;
            }
            const int object = map.cell(1, x, y);
            if (object >= 23 && object <= 70) {
                EXPECT_EQ(read.level.cell(1, x, y), object) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

} // namespace wolf::maps
