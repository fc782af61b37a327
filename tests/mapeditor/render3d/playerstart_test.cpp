/*
 * Tests moving and finding the player start on a small level holding two start objects, and checks
 * which tiles can take a start.
 */
#include "mapeditor/render3d/playerstart.h"

#include <gtest/gtest.h>

namespace wolf::maps {
namespace {

LevelBuffer levelWithTwoStarts()
{
    LevelBuffer level;
    level.setSize(8, 8);
    level.setPlanes(3);
    level.setCell(0, 2, 2, 1);   // a wall
    level.setCell(0, 3, 2, 90);  // a door
    level.setCell(0, 4, 2, 106); // floor
    // Objects 19 and 22 are the two starts, and the move must clear both.
    level.setCell(1, 1, 1, 19);
    level.setCell(1, 6, 6, 22);
    level.setCell(1, 4, 2, 35); // an object on the new start's tile
    return level;
}

TEST(PlayerStart, MovingTheStartLeavesOneFacingTheChosenWay)
{
    LevelBuffer level = levelWithTwoStarts();
    movePlayerStart(level, PlayerStart{{4, 2}, Facing::South});
    const auto start = findPlayerStart(level);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->tile, (MapTile{4, 2}));
    EXPECT_EQ(start->facing, Facing::South);
    // Object 35 on the new tile is replaced by 21, the start found facing south, and both old
    // starts become 0.
    EXPECT_EQ(level.cell(1, 4, 2), 21);
    EXPECT_EQ(level.cell(1, 1, 1), 0);
    EXPECT_EQ(level.cell(1, 6, 6), 0);
}

TEST(PlayerStart, NoStartInAWallADoorOrOffTheLevel)
{
    const LevelBuffer level = levelWithTwoStarts();
    EXPECT_FALSE(canStartOn(level, {2, 2}));
    EXPECT_FALSE(canStartOn(level, {3, 2}));
    // The level is 8 wide, so x 8 is one past the edge.
    EXPECT_FALSE(canStartOn(level, {8, 0}));
    EXPECT_FALSE(canStartOn(level, {-1, 0}));
    EXPECT_TRUE(canStartOn(level, {4, 2}));
    // (5, 5) was never set and still takes a start.
    EXPECT_TRUE(canStartOn(level, {5, 5}));
}

} // namespace
} // namespace wolf::maps
