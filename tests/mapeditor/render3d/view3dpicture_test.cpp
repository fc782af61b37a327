/*
 * Checks the 3D view's export: view3DBmp writes a 340 x 170 indexed picture as an 8-bit BMP with
 * its palette, and enlarged scales a picture by a whole factor held to 1..5.
 */
#include "../view/viewfixture.h"

#include "mapeditor/render3d/view3dpicture.h"

#include <gtest/gtest.h>

#include <string>

namespace wolf::maps {

namespace {

// Turns each pair of hex digits into one byte; a trailing odd digit is ignored.
Bytes fromHex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

} // namespace

TEST(View3DPicture, TheBmpHasTheFixedHeaderThePaletteAndRowsBottomUp)
{
    IndexedImage picture(340, 170, 7);
    picture.set(0, 169, 1); // bottom-left
    picture.set(339, 0, 2); // top-right
    const Palette palette = test::distinctPalette();
    const Bytes bmp = view3DBmp(picture, palette);
    // 54 header bytes, 256 four-byte palette entries and 340 x 170 pixel bytes give 54 + 1024 +
    // 57800 = 58878; a 340-byte row needs no padding.
    ASSERT_EQ(bmp.size(), 58878u);
    const Bytes header = fromHex("424DFEE5000000000000360400002800000054010000AA000000010008000000"
                                 "0000C8E10000F00A0000F00A00000001000000010000");
    EXPECT_EQ(Bytes(bmp.begin(), bmp.begin() + 54), header);
    for (const int i : {0, 100, 255}) {
        const Rgb colour = palette[i];
        const auto entry = bmp.begin() + 54 + 4 * i;
        EXPECT_EQ(Bytes(entry, entry + 4), (Bytes{colour.b, colour.g, colour.r, 0}));
    }
    // Pixels start at 1078 = 54 + 1024, bottom row first, so the bottom-left pixel leads and the
    // top-right pixel ends the file.
    EXPECT_EQ(bmp[1078], 1);
    EXPECT_EQ(bmp[1078 + 340 * 170 - 1], 2);
    EXPECT_EQ(bmp[1078 + 1], 7);
}

TEST(View3DPicture, EnlargingCopiesPixelsWithinFactorsOneToFive)
{
    IndexedImage picture(2, 1);
    picture.set(1, 0, 9);
    const IndexedImage three = enlarged(picture, 3);
    ASSERT_EQ(three.width, 6);
    ASSERT_EQ(three.height, 3);
    EXPECT_EQ(three.at(2, 2), 0);
    EXPECT_EQ(three.at(3, 0), 9);
    // Factor 9 is held to 5 and factor 0 to 1, giving widths 10 and 2.
    EXPECT_EQ(enlarged(picture, 9).width, 10);
    EXPECT_EQ(enlarged(picture, 0).width, 2);
}

} // namespace wolf::maps
