/*
 * Checks that drawLevelPlan turns a 3 × 2 level at 8 pixels per tile into a 24 × 16 image, with
 * empty floor, wall and door tiles and an object dot on the player start, each given its own
 * colour.
 */
#include "mapeditor/view/levelplan.h"

#include <gtest/gtest.h>

namespace wolf::maps {

TEST(LevelPlan, DrawsTilesAndObjectDots)
{
    LevelBuffer level;
    level.setSize(3, 2);
    level.setCell(0, 1, 0, 1);  // a wall
    level.setCell(0, 2, 1, 90); // a door
    level.setCell(1, 2, 1, 19); // the player start
    const RgbImage plan = drawLevelPlan(level, 8);
    ASSERT_EQ(plan.width, 24);
    ASSERT_EQ(plan.height, 16);
    EXPECT_EQ(plan.at(3, 3), (Rgb{0, 0, 0}));
    EXPECT_EQ(plan.at(8, 0), (Rgb{117, 133, 119}));
    EXPECT_EQ(plan.at(16, 8), (Rgb{200, 150, 40}));
    EXPECT_EQ(plan.at(20, 12), (Rgb{0, 230, 0}));
}

} // namespace wolf::maps
