/*
 * Tests the preview helpers: level labels and ceiling colours, the scaled wall view with and
 * without its frame, and mapping mouse positions back to picture pixels. It also tests writing an
 * index chart into a game file, which keeps a copy of the original in the work folder, and
 * restoring from that copy. A last test covers the Animation stepping order.
 */
#include "pageeditor/items/animation.h"
#include "pageeditor/items/palettewall.h"
#include "pageeditor/media/preview.h"

#include "common/files.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::page {

TEST(Preview, LevelsNameTheirFloorAndCeiling)
{
    EXPECT_EQ(levelLabel(10, false), "1:1");
    EXPECT_EQ(levelLabel(69, false), "6:10");
    EXPECT_EQ(levelLabel(70, true), "1");
    EXPECT_EQ(levelCeiling(19), 191);
    EXPECT_EQ(levelCeiling(55), 215);
    EXPECT_EQ(levelCeiling(90), 220);
}

TEST(Preview, TheBackgroundViewFramesTheWallWithItsNeighboursCeilingAndFloor)
{
    IndexedImage wall(64, 64);
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 64; ++y) {
            wall.set(x, y, static_cast<std::uint8_t>(x));
        }
    }
    // The 64-pixel wall is scaled six times to 384. Pixel x = 6 therefore shows wall column 6 / 6
    // = 1.
    const IndexedImage plain = wallPreview(wall, false, 29);
    EXPECT_EQ(plain.at(0, 0), 0);
    EXPECT_EQ(plain.at(383, 383), 63);
    EXPECT_EQ(plain.at(6, 100), 1);

    // Framed, the wall is scaled four times into 64 … 319. Pixel 319 maps to (319 - 64) / 4 = 63.
    // The ceiling fills the top row and the floor fills the bottom row.
    const IndexedImage framed = wallPreview(wall, true, 191);
    EXPECT_EQ(framed.at(200, 0), 191);
    EXPECT_EQ(framed.at(200, 383), 25);
    EXPECT_EQ(framed.at(64, 64), 0);
    EXPECT_EQ(framed.at(319, 319), 63);
    // The left neighbour starts at column 48, so 0 / 4 + 48 = 48. On the right, (383 - 320) / 4 =
    // 15.
    EXPECT_EQ(framed.at(0, 100), 48);   // the wall's right quarter on the left
    EXPECT_EQ(framed.at(383, 100), 15); // its left quarter on the right
}

TEST(Preview, MouseCoordinatesRoundHalvesToEven)
{
    // At six screen pixels per picture pixel, 383 / 6 is about 63.8, which would round to 64. It
    // yields 63, so the result stays inside the picture.
    EXPECT_EQ(pictureCoordinate(3, 64), 0); // 0.5
    EXPECT_EQ(pictureCoordinate(9, 64), 2); // 1.5
    EXPECT_EQ(pictureCoordinate(383, 64), 63);
}

TEST(PaletteWall, ShowsEveryIndexAndGoesBackFromItsCopy)
{
    test::TempFolder work;
    const Bytes original(10000, 7);
    const auto game = work.write("VSWAP.WL6", original);
    // The wall starts at byte 1000 and is stored column by column, so byte 1000 + column * 64 +
    // row.
    insertPaletteWall(game, work.path(), 1000, 64);
    const Bytes walled = readFile(game);
    // Column 24 + k, row 24 + m of the wall holds index k + 16 m.
    EXPECT_EQ(walled[1000 + 24 * 64 + 24], 0);
    EXPECT_EQ(walled[1000 + 39 * 64 + 39], 255);
    // Column 25, row 24 gives k = 1. Column 24, row 25 gives m = 1, that is index 16.
    EXPECT_EQ(walled[1000 + 25 * 64 + 24], 1);
    EXPECT_EQ(walled[1000 + 24 * 64 + 25], 16);
    // Row 23 lies outside the 16 × 16 chart, so the original byte 7 stays.
    EXPECT_EQ(walled[1000 + 24 * 64 + 23], 7);
    EXPECT_EQ(readFile(paletteWallCopy(work.path())), original);

    EXPECT_EQ(paletteWallGame(work.path()), game);
    // Restoring succeeds once, puts back the original bytes and deletes the copy. A second call
    // finds no copy and returns false.
    EXPECT_TRUE(restorePaletteWallCopy(work.path()));
    EXPECT_EQ(readFile(game), original);
    EXPECT_FALSE(fileExists(paletteWallCopy(work.path())));
    EXPECT_FALSE(restorePaletteWallCopy(work.path()));
}

TEST(PaletteWall, TwiceTheSideGivesTwoByTwoBlocks)
{
    test::TempFolder work;
    const auto game = work.write("VSWAP.WL6", Bytes(128 * 128, 7));
    // With side 128 the chart is 32 × 32 and starts at 48. Each index covers two columns and two
    // rows, so column 80 is already outside it.
    insertPaletteWall(game, work.path(), 0, 128);
    const Bytes walled = readFile(game);
    EXPECT_EQ(walled[48 * 128 + 48], 0);
    EXPECT_EQ(walled[49 * 128 + 49], 0);
    EXPECT_EQ(walled[50 * 128 + 48], 1);
    EXPECT_EQ(walled[79 * 128 + 79], 255);
    EXPECT_EQ(walled[80 * 128 + 79], 7);
}

} // namespace wolf::page

namespace wolf::page {

TEST(Animation, StepsThroughEveryStepthPointerOrTheSelectedItems)
{
    Animation animation;
    // With the default pattern, ticking from 40 visits 48, 56 and 64, then wraps back to 40.
    animation.start(40, {40});
    EXPECT_EQ((std::vector<int>{animation.tick(), animation.tick(), animation.tick(), animation.tick()}),
              (std::vector<int>{48, 56, 64, 40}));
    animation.setPattern(2, 1);
    // With a selection, ticks cycle through the selected items after the start item: 9, 12, then
    // 3.
    animation.start(40, {3, 9, 12});
    EXPECT_EQ((std::vector<int>{animation.tick(), animation.tick(), animation.tick()}), (std::vector<int>{9, 12, 3}));
    animation.stop();
    EXPECT_EQ(animation.step(40, 1), 41);
    EXPECT_EQ(animation.step(40, 1), 40);
    EXPECT_EQ(animation.step(40, -1), 41);
}

} // namespace wolf::page
