/*
 * Checks that countCodes reduces a plane's cells to one CodeUse per distinct nonzero code, with
 * its count, whether a definition line names it and that name. It also checks that every code in
 * each level of the shareware map file is defined by the supplied shareware definitions.
 * planeCells flattens one plane of a loaded LevelBuffer into the word list countCodes takes. The
 * second test opens the map with a seeded random source, loads each level from the store's file
 * position and runs both planes through countCodes. It is skipped when the game files are absent.
 */
#include "deflines.h"

#include "mapeditor/definitions/codeusage.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "mapeditor/mapfile/levelbuffer.h"
#include "mapeditor/mapfile/mapfile.h"

#include "common/random.h"

#include "support/gamedata.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

// Reads row by row, x fastest, so in a level 3 tiles wide cell (1, 2) lands at index 7.
std::vector<std::uint16_t> planeCells(const LevelBuffer& buffer, int plane)
{
    std::vector<std::uint16_t> cells;
    for (int y = 0; y < buffer.height(); ++y) {
        for (int x = 0; x < buffer.width(); ++x) {
            cells.push_back(buffer.cell(plane, x, y));
        }
    }
    return cells;
}

} // namespace

TEST(CodeUsage, CountsEachCodeOnceAndNamesTheUndefined)
{
    const Definitions definitions({"QT2  0 header", test::defLine(1, ' ', "Grey stone"),
                                   test::defLine(19 + 256, '_', "Player start"), test::defLine(2 + 256, '_', "Ghost")});
    // Zero is not counted, so five cells give two entries: code 1 three times, and 77 once, which
    // no line defines and which therefore carries notInListText.
    const std::vector<std::uint16_t> walls{1, 1, 0, 77, 1};
    const auto wallUses = countCodes(walls, false, definitions);
    ASSERT_EQ(wallUses.size(), 2U);
    EXPECT_EQ(wallUses[0].code, 1);
    EXPECT_EQ(wallUses[0].count, 3);
    EXPECT_TRUE(wallUses[0].defined);
    EXPECT_EQ(wallUses[0].name.substr(0, 10), "Grey stone");
    EXPECT_EQ(wallUses[1], (CodeUse{77, 1, notInListText, false}));

    // A plane-1 code is looked up as an object (+ 256), never as a wall.
    const std::vector<std::uint16_t> objects{19, 1};
    const auto objectUses = countCodes(objects, true, definitions);
    // Both codes are looked up with 256 added: 1 becomes 257, which is undefined, and 19 becomes
    // 275, the player start. The entry still reports the plane value 1, not 257.
    EXPECT_EQ(objectUses[0], (CodeUse{1, 1, notInListText, false}));
    EXPECT_TRUE(objectUses[1].defined);
}

TEST(SharewareMaps, EveryUsedCodeHasADefinition)
{
    const auto maps = wolf::test::realGameFile("GAMEMAPS.WL1");
    if (!maps) {
        GTEST_SKIP() << "the shareware map files are not present";
    }
    SeededRandom random(1);
    OpenHooks hooks{random, {}, {}};
    OpenResult opened = MapFile::open(*maps, hooks);
    ASSERT_TRUE(opened.file) << opened.fatalMessage;
    const MapFile& map = *opened.file;
    // The shareware map file holds ten levels; the loop below relies on that count.
    ASSERT_EQ(map.levelCount(), 10);
    const Definitions definitions(
        readDefinitionsFile(wolf::test::sourceDataFolder() / "BRAKMIR" / "wolfensteinSW.txt").lines);
    for (int list = 0; list < map.levelCount(); ++list) {
        LevelBuffer buffer;
        map.store().load(map.store().filePositionOf(list), buffer, {});
        for (const int plane : {0, 1}) {
            for (const CodeUse& use : countCodes(planeCells(buffer, plane), plane == 1, definitions)) {
                // Levels are reported from 1 in the message although list counts from 0.
                EXPECT_TRUE(use.defined) << "level " << list + 1 << " plane " << plane << " code " << use.code;
            }
        }
    }
}

} // namespace wolf::maps
