/*
 * Tests the 256-entry Palette: packing a colour into one number, converting between six- and
 * eight-bit steps, rounding channels to multiples of 4, and finding the nearest entry. It then
 * tests reading and writing palette files as JASC text or as a 768-byte colour table, with the
 * format chosen by extension, and checks the palettes supplied with the data.
 */
#include "common/error.h"
#include "common/files.h"
#include "common/palettefile.h"

#include "support/gamedata.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf {

namespace {

// Entry i is (i, 255 - i, i / 2), so every channel differs from entry to entry and a swapped
// channel or index shows up in a round trip.
Palette rampPalette()
{
    Palette palette;
    for (int i = 0; i < Palette::size; ++i) {
        palette.set(
            i, {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i / 2)});
    }
    return palette;
}

} // namespace

TEST(Palette, ColourValueLayoutAndSixBitConversion)
{
    // Red sits in the low byte and blue in the high byte.
    EXPECT_EQ(toColorValue({0x11, 0x22, 0x33}), 0x332211u);
    EXPECT_EQ(fromColorValue(0x332211u), (Rgb{0x11, 0x22, 0x33}));
    EXPECT_EQ(eightBitToSixBit(255), 63);
    // 255 becomes 63 in six bits and 63 times 4, which is 252, on the way back, so the two low
    // bits are lost.
    EXPECT_EQ(sixBitToEightBit(eightBitToSixBit(255)), 252);
}

TEST(Palette, MultiplesOf4ClearsTheLowBits)
{
    Palette palette;
    // Each channel loses its two low bits: 255, 130 and 7 become 252, 128 and 4.
    palette.set(3, {255, 130, 7});
    palette.roundToMultiplesOf4();
    EXPECT_EQ(palette[3], (Rgb{252, 128, 4}));
}

TEST(Palette, NearestTakesTheLowestIndexOnTies)
{
    // Distance is the squared difference. 15 lies 5 from both 10 and 20, which gives 25 each, so
    // the tie goes to index 5 over index 9. Index 200 holds the same colour as index 5 and loses
    // because its index is higher.
    Palette palette;
    palette.set(0, {200, 200, 200});
    palette.set(5, {10, 0, 0});
    palette.set(9, {20, 0, 0});
    palette.set(200, {10, 0, 0});
    EXPECT_EQ(palette.nearest({15, 0, 0}).index, 5);
    EXPECT_EQ(palette.nearest({15, 0, 0}).distance, 25u);
    EXPECT_EQ(palette.nearest({10, 0, 0}).index, 5);
    EXPECT_EQ(palette.nearest({10, 0, 0}).distance, 0u);
    // 19 is nearer to 20 than to 10, so index 9 wins.
    EXPECT_EQ(palette.nearest({19, 0, 0}).index, 9);
}

TEST(PaletteFile, BothFormatsRoundTripAndTheExtensionRuleIsExact)
{
    test::TempFolder folder;
    const Palette palette = rampPalette();
    writePaletteFile(folder / "a.pal", palette, PaletteFormat::JascPal);
    writePaletteFile(folder / "a.act", palette, PaletteFormat::ColourTable);
    EXPECT_EQ(readPaletteFile(folder / "a.pal"), palette);
    EXPECT_EQ(readPaletteFile(folder / "a.act"), palette);
    // The colour table has three bytes for each of the 256 entries.
    EXPECT_EQ(readFile(folder / "a.act").size(), 768u);
    // The text form uses CRLF lines: header, version and count, then one line per colour. Entry 0
    // of the ramp is 0 255 0.
    EXPECT_EQ(test::readText(folder / "a.pal").substr(0, 30), "JASC-PAL\r\n0100\r\n256\r\n0 255 0\r\n");

    // Only a lower-case ".pal" means JASC text; any other name, even ".PAL", is read as a colour
    // table.
    EXPECT_EQ(paletteFormatFor("x.pal"), PaletteFormat::JascPal);
    EXPECT_EQ(paletteFormatFor("x.PAL"), PaletteFormat::ColourTable);
    EXPECT_EQ(paletteFormatFor("x.act"), PaletteFormat::ColourTable);
    // Text in a ".PAL" file is read as a colour table of its bytes.
    fs::copy_file(folder / "a.pal", folder / "b.PAL");
    EXPECT_EQ(readPaletteFile(folder / "b.PAL")[0], (Rgb{'J', 'A', 'S'}));
}

TEST(PaletteFile, JascHeaderIsNotCheckedButBadFilesFailClearly)
{
    test::TempFolder folder;
    // The header lines and the count are not checked. Each colour is read from its three numbers,
    // here split over two lines, and the words after the third number are passed over, so entry
    // 255 is 255 1 2.
    std::string text = "something\nelse\n16\n";
    for (int i = 0; i < 256; ++i) {
        text += "  " + std::to_string(i) + "\n 1 2 extra words\n";
    }
    folder.writeText("odd.pal", text);
    const Palette palette = readPaletteFile(folder / "odd.pal");
    EXPECT_EQ(palette[255], (Rgb{255, 1, 2}));

    // Too few colours, words where numbers belong, a colour table one byte short and a missing
    // file must each raise FileError.
    folder.writeText("short.pal", "JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n");
    folder.writeText("words.pal", "JASC-PAL\r\n0100\r\n256\r\nred green blue\r\n");
    folder.write("short.act", Bytes(767));
    for (const char* name : {"short.pal", "words.pal", "short.act", "missing.pal"}) {
        EXPECT_THROW(readPaletteFile(folder / name), FileError) << name;
    }
}

TEST(PaletteFile, SuppliedGamePalettesHoldTheGameColours)
{
    const Palette wolf = readPaletteFile(test::sourceDataFolder() / "palettes/wolfenstein.pal");
    EXPECT_EQ(wolf[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(wolf[1], (Rgb{0, 0, 168}));
    EXPECT_EQ(wolf[15], (Rgb{252, 252, 252}));
    EXPECT_EQ(wolf[25], (Rgb{112, 112, 112}));
    EXPECT_EQ(wolf[29], (Rgb{56, 56, 56}));
    EXPECT_EQ(wolf[255], (Rgb{152, 0, 136}));
    const Palette spear = readPaletteFile(test::sourceDataFolder() / "palettes/spear.pal");
    // The two palettes differ, and each already lies on multiples of 4, so rounding leaves both
    // unchanged.
    EXPECT_NE(spear, wolf);
    for (const Palette& palette : {wolf, spear}) {
        Palette rounded = palette;
        rounded.roundToMultiplesOf4();
        EXPECT_EQ(rounded, palette);
    }
}

} // namespace wolf
