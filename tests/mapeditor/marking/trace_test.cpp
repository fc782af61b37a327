/*
 * Tests Trace, which builds a passability copy of a level on enter, takes region fills on that
 * copy and drops it on leave. Also tests fillPlaneRegion on a level of the largest size.
 */
#include "markingfixture.h"

#include "mapeditor/marking/trace.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

std::vector<std::uint16_t> plane0(const LevelBuffer& level)
{
    std::vector<std::uint16_t> cells;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            cells.push_back(level.cell(0, x, y));
        }
    }
    return cells;
}

} // namespace

TEST(Trace, PassabilityMapAndFillsLeaveTheLevelAlone)
{
    const Definitions definitions = test::markingDefinitions();
    // Two rooms of floor split by a wall, a barrel (blocks) and a lamp (does
    // not) in the left room; a door in the right room.
    const LevelBuffer level =
        test::markingLevel(5, 2, {106, 106, 1, 107, 90, 106, 106, 1, 106, 106}, {40, 23, 0, 0, 0, 0, 0, 0, 0, 0});
    const LevelBuffer before = level;
    Trace trace;
    trace.enter(level, definitions);
    ASSERT_TRUE(trace.active());
    // In the copy, open floor reads 0 while the walls and the door keep their codes. The barrel's
    // tile reads 107, and the lamp tile stays open.
    EXPECT_EQ(plane0(trace.map()), (std::vector<std::uint16_t>{107, 0, 1, 0, 90, 0, 0, 1, 0, 0}));

    // The fill spreads over the connected zeros left of the wall, at (1, 0), (0, 1) and (1, 1),
    // and stops at the wall column, so the right room's zeros stay.
    EXPECT_EQ(trace.fill(1, 0), 106) << "0 turns into the first floor code";
    EXPECT_EQ(plane0(trace.map()), (std::vector<std::uint16_t>{107, 106, 1, 0, 90, 106, 106, 1, 0, 0}));
    EXPECT_EQ(trace.fill(0, 1), 0) << "and back again";
    EXPECT_EQ(plane0(trace.map()), (std::vector<std::uint16_t>{107, 0, 1, 0, 90, 0, 0, 1, 0, 0}));
    EXPECT_FALSE(trace.fill(2, 0)) << "a wall takes no fill";
    EXPECT_FALSE(trace.fill(0, 0)) << "nor a blocking object";
    EXPECT_FALSE(trace.fill(9, 9)) << "outside the level";

    // Fills change only the trace copy, never the level passed to enter.
    EXPECT_EQ(plane0(level), plane0(before));
    trace.leave();
    EXPECT_FALSE(trace.active());
}

TEST(Trace, FillOfTheLargestLevelNeedsNoRecursion)
{
    LevelBuffer level;
    level.setSize(LevelBuffer::maxSide, LevelBuffer::maxSide);
    level.clear();
    // Starting from the centre of a cleared plane, the fill has to reach every cell, corners
    // included.
    fillPlaneRegion(level, 0, 143, 143, 106);
    EXPECT_EQ(level.cell(0, 0, 0), 106);
    EXPECT_EQ(level.cell(0, 285, 285), 106);
    fillPlaneRegion(level, 0, 300, 0, 1); // outside: nothing
    // The earlier fill is left untouched.
    EXPECT_EQ(level.cell(0, 285, 0), 106);
}

} // namespace wolf::maps
