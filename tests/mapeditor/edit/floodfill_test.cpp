/*
 * Checks FloodFill against the ReferenceLevel fill from editreference.h. Each test builds a level
 * from text rows and runs FloodFill::fill, calling FloodFill::acts where it matters. It then
 * compares the whole level with a reference copy on which the same fill, or none, was applied. The
 * returned list of painted tiles is checked for its order, for being empty when nothing is
 * painted, and for its size on the largest level.
 */
#include "editreference.h"

#include "mapeditor/edit/floodfill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wolf::maps {

namespace {

// Plane 0 drawn as text: '#' wall 1, '.' floor 108, ',' floor 109, '0' code 0.
LevelBuffer levelOf(const std::vector<std::string>& rows)
{
    // Width comes from the first row, so rows must be non-empty and each at least as long as the
    // first; any character other than '#', '.' and ',' writes 0, not only '0'.
    LevelBuffer level;
    level.setSize(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const char c = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            level.setCell(0, x, y, c == '#' ? 1 : c == '.' ? 108 : c == ',' ? 109 : 0);
        }
    }
    return level;
}

// The left room (x 1..3, y 1..2) and the bottom row y 3 are all floor 108 and form one region. The
// right room (x 5..6, y 1..2) is floor 109 and touches it only through that row, so a 108 fill
// from (1, 1) stops at the 109 tiles.
const std::vector<std::string> twoRooms{
    "########", "#...#,,#", "#...#,,#", "#......#", "########",
};

} // namespace

TEST(FloodFill, PaintsTheRegionInTheOrderOfTheChainAndThePendingList)
{
    LevelBuffer level = levelOf({"...", "...", "..."});
    FloodFill fill;
    const auto& order = fill.fill(level, EditLayer::FloorCodes, {1, 1}, ToolItems{110, 0, false, true});
    // Up, right, down, left from each newest tile: a spiral from the seed.
    const std::vector<TilePos> spiral{{1, 1}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    EXPECT_EQ(order, spiral);
}

TEST(FloodFill, FillsExactlyTheRegionTheRuleDescribes)
{
    struct Case {
        const char* name;
        EditLayer layer;
        TilePos seed;
        ToolItems items;
        std::uint16_t objectAt33; // an object in the corridor tile (3, 3)
    };
    const Case cases[] = {
        {"one room through the corridor", EditLayer::FloorCodes, {1, 1}, {120, 0, false, true}, 0},
        {"right side", EditLayer::FloorCodes, {5, 1}, {0, 121, false, false}, 0},
        {"the connected walls", EditLayer::Walls, {0, 0}, {7, 0, false, true}, 0},
        {"alternating checkerboard", EditLayer::FloorCodes, {2, 2}, {110, 111, true, true}, 0},
        {"alternating with an item 0", EditLayer::FloorCodes, {2, 2}, {0, 111, true, true}, 0},
        {"objects stop where plane 0 changes", EditLayer::Objects, {1, 1}, {23, 0, false, true}, 0},
        {"objects only of the same object", EditLayer::Objects, {1, 1}, {23, 0, false, true}, 40},
        {"alternating objects, no clearing", EditLayer::Objects, {1, 1}, {23, 24, true, true}, 0},
        {"floors keep the ceiling byte", EditLayer::Floors, {1, 1}, {5, 0, false, true}, 0},
        {"alternating ceilings", EditLayer::Ceilings, {2, 1}, {3, 4, true, true}, 0},
    };
    for (const Case& c : cases) {
        LevelBuffer level = levelOf(twoRooms);
        for (int y = 0; y < level.height(); ++y) {
            for (int x = 0; x < level.width(); ++x) {
                // Plane 2 gets high byte 0x09 everywhere and low byte 1 for x < 4 and 2 from x =
                // 4. A layer that reads one byte sees one region across the level, and a layer
                // that reads the other byte sees the level split at column 4.
                level.setCell(2, x, y, static_cast<std::uint16_t>(0x0900 + (x < 4 ? 1 : 2)));
            }
        }
        // Only the case with objectAt33 = 40 puts an object in the corridor, which splits the
        // object region at (3, 3); the other cases write 0 there.
        level.setCell(1, 3, 3, c.objectAt33);
        auto expected = test::ReferenceLevel::of(level);
        expected.fill(c.layer, c.seed.x, c.seed.y, c.items.left, c.items.right, c.items.alternating, c.items.leftSide);
        FloodFill fill;
        ASSERT_TRUE(FloodFill::acts(level, c.layer, c.seed, c.items)) << c.name;
        const auto& painted = fill.fill(level, c.layer, c.seed, c.items);
        EXPECT_EQ(test::ReferenceLevel::of(level), expected) << c.name;
        EXPECT_FALSE(painted.empty()) << c.name;
    }
}

TEST(FloodFill, DoesNothingWhenTheTargetIsAlreadyAnItemOrTheSeedOutside)
{
    // The first two cases choose the target's own value 108, once as the left item and once as the
    // right. The next two put the seed one column left of the level and one past its last column
    // 7. The last fills Floors with item 0 on a level whose plane 2 levelOf never writes.
    const struct {
        EditLayer layer;
        TilePos seed;
        ToolItems items;
    } cases[] = {
        {EditLayer::FloorCodes, {1, 1}, {108, 0, false, true}}, {EditLayer::FloorCodes, {1, 1}, {0, 108, false, false}},
        {EditLayer::FloorCodes, {-1, 2}, {5, 0, false, true}},  {EditLayer::FloorCodes, {8, 2}, {5, 0, false, true}},
        {EditLayer::Floors, {1, 1}, {0, 0, false, true}},
    };
    for (const auto& c : cases) {
        LevelBuffer level = levelOf(twoRooms);
        const auto before = test::ReferenceLevel::of(level);
        FloodFill fill;
        // acts and fill must agree: when acts is false, the painted list is empty and the level is
        // unchanged.
        const bool acts = FloodFill::acts(level, c.layer, c.seed, c.items);
        const auto& painted = fill.fill(level, c.layer, c.seed, c.items);
        EXPECT_FALSE(acts);
        EXPECT_TRUE(painted.empty());
        EXPECT_EQ(test::ReferenceLevel::of(level), before);
    }
}

TEST(FloodFill, AlternatingFillOfAZeroRegionWithAnItemZeroDoesNothing)
{
    LevelBuffer level = levelOf({"#00#", "#00#"});
    const auto before = test::ReferenceLevel::of(level);
    FloodFill fill;
    EXPECT_TRUE(fill.fill(level, EditLayer::FloorCodes, {1, 0}, ToolItems{0, 110, true, true}).empty());
    EXPECT_EQ(test::ReferenceLevel::of(level), before);
}

TEST(FloodFill, AlternatingFillClearsTheRegionFirstAndSoTakesInTheZerosBeside)
{
    // The 108 region, (1..3, 0) and (1..2, 1), has 5 tiles, and the block of zeros beside it at x
    // 4..5 has 4. The size 9 and the 7 at (5, 1) show that the zeros were painted too.
    LevelBuffer level = levelOf({"#...00#", "#..#00#", "#######"});
    auto expected = test::ReferenceLevel::of(level);
    expected.fill(EditLayer::Walls, 1, 0, 7, 8, true, true);
    FloodFill fill;
    EXPECT_EQ(fill.fill(level, EditLayer::Walls, {1, 0}, ToolItems{7, 8, true, true}).size(), 9u);
    EXPECT_EQ(test::ReferenceLevel::of(level), expected);
    EXPECT_EQ(level.cell(0, 5, 1), 7);
}

TEST(FloodFill, FillsTheLargestLevelOfOneValue)
{
    LevelBuffer level;
    level.setSize(LevelBuffer::maxSide, LevelBuffer::maxSide);
    FloodFill fill;
    // (0, 0) and (285, 285), whose x + y differ by 570, get the left item 3, and (285, 0), 285
    // away, gets the right item 4. Plane 1 at (10, 10) stays 0 under a Walls fill.
    const auto& painted = fill.fill(level, EditLayer::Walls, {143, 143}, ToolItems{3, 4, true, true});
    EXPECT_EQ(painted.size(), std::size_t{LevelBuffer::maxSide * LevelBuffer::maxSide});
    EXPECT_EQ(level.cell(0, 0, 0), 3);
    EXPECT_EQ(level.cell(0, 285, 0), 4);
    EXPECT_EQ(level.cell(0, 285, 285), 3);
    EXPECT_EQ(level.cell(1, 10, 10), 0);
}

} // namespace wolf::maps
