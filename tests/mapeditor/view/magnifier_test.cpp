#include "mapeditor/view/magnifier.h"
#include "mapeditor/view/sheetcells.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

constexpr Rgb grey{128, 128, 128};

// A picture whose every pixel tells where it is.
RgbImage coordinates(int width, int height)
{
    RgbImage picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.set(x, y, Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
        }
    }
    return picture;
}

TEST(Magnifier, ScalesTheSquareAroundThePointTwoAndAHalfTimes)
{
    const RgbImage source = coordinates(200, 200);
    const RgbImage picture = magnify(source, 100, 90, grey);
    ASSERT_EQ(picture.width, magnifierSide);
    ASSERT_EQ(picture.height, magnifierSide);
    EXPECT_EQ(picture.at(0, 0), source.at(48, 38));
    EXPECT_EQ(picture.at(254, 254), source.at(48 + 103, 38 + 103));
    // 2.5 screen pixels a source pixel: pixel 5 of the picture is source pixel 2.
    EXPECT_EQ(picture.at(5, 0), source.at(50, 38));
}

TEST(Magnifier, FillsWhatLiesOutsideAndDrawsTheCross)
{
    const RgbImage picture = magnify(coordinates(20, 20), 0, 0, grey);
    EXPECT_EQ(picture.at(0, 0), grey);
    EXPECT_EQ(picture.at(200, 200), grey);
    EXPECT_EQ(picture.at(104, 128), black);
    EXPECT_EQ(picture.at(128, 151), black);
    EXPECT_EQ(picture.at(151, 129), white);
    EXPECT_EQ(picture.at(129, 104), white);
    EXPECT_EQ(picture.at(152, 128), (Rgb{9, 0, 7})); // the line ends before 152
}

} // namespace

} // namespace wolf::maps
