#include "common/bmpfile.h"
#include "common/bmpreader.h"
#include "common/error.h"

#include <gtest/gtest.h>

namespace wolf {

namespace {

// A 24-bit BMP with rows top first (negative height), 3 x 2 pixels: each row
// padded to 12 bytes.
Bytes topFirst24()
{
    ByteWriter out;
    out.append(std::string("BM"));
    out.u32(54 + 24);
    out.u32(0);
    out.u32(54);
    out.u32(40);
    out.u32(3);
    out.u32(static_cast<std::uint32_t>(-2));
    out.u16(1);
    out.u16(24);
    for (int i = 0; i < 6; ++i) {
        out.u32(0);
    }
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            out.u8(static_cast<std::uint8_t>(x)); // blue
            out.u8(static_cast<std::uint8_t>(y)); // green
            out.u8(200);                          // red
        }
        for (int pad = 0; pad < 3; ++pad) {
            out.u8(0);
        }
    }
    return out.take();
}

} // namespace

TEST(BmpReader, ReadsIndexedAndTrueColourRowsInPlace)
{
    Palette palette;
    palette.set(1, Rgb{10, 20, 30});
    palette.set(2, Rgb{250, 0, 5});
    IndexedImage picture(5, 3, 1); // five pixels wide: rows padded to 8 bytes
    picture.set(4, 0, 2);
    const RgbImage read = readBmp(bmpFile(picture, palette), "x.bmp");
    ASSERT_EQ(read.width, 5);
    ASSERT_EQ(read.height, 3);
    EXPECT_EQ(read.at(4, 0), (Rgb{250, 0, 5}));
    EXPECT_EQ(read.at(4, 2), (Rgb{10, 20, 30}));

    const RgbImage trueColour = readBmp(topFirst24(), "y.bmp");
    EXPECT_EQ(trueColour.at(2, 0), (Rgb{200, 0, 2}));
    EXPECT_EQ(trueColour.at(1, 1), (Rgb{200, 1, 1}));
}

// Picture loaders fill a cut-off pixel block with anything: it is refused
// before them, while compressed pictures are left to the loader.
TEST(BmpReader, APictureCutShortIsRefusedNamingTheFile)
{
    const Bytes whole = topFirst24();
    EXPECT_NO_THROW(checkBmpComplete(whole, "whole.bmp"));
    const Bytes cut(whole.begin(), whole.end() - 1);
    try {
        checkBmpComplete(cut, "cut.bmp");
        ADD_FAILURE() << "accepted";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cut.bmp: the picture is cut short: its pixels need 78 bytes, the file has 77");
    }
    Bytes compressed = cut;
    compressed[30] = 1;
    EXPECT_NO_THROW(checkBmpComplete(compressed, "rle.bmp"));
    EXPECT_NO_THROW(checkBmpComplete(Bytes{'P', 'N', 'G'}, "other.png"));
}

TEST(BmpReader, RefusesWhatItCannotReadNamingTheFile)
{
    Bytes compressed = bmpFile(IndexedImage(4, 4), Palette{});
    compressed[30] = 1; // run-length compression
    Bytes cut = bmpFile(IndexedImage(4, 4), Palette{});
    cut.pop_back();
    for (const Bytes& bytes : {Bytes{'P', 'N', 'G'}, compressed, cut}) {
        try {
            (void)readBmp(bytes, "fig.bmp");
            ADD_FAILURE();
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), "fig.bmp");
        }
    }
}

TEST(BmpReader, ReadsTheTrueColourPicturesTheEditorsWrite)
{
    RgbImage picture(5, 2); // 15 bytes a row, padded to 16
    picture.set(0, 0, Rgb{1, 2, 3});
    picture.set(4, 1, Rgb{250, 128, 7});
    const Bytes file = bmpFile(picture);
    EXPECT_EQ(file.size(), 54u + 16u * 2u);
    EXPECT_EQ(readBmp(file, "z.bmp"), picture);
}

} // namespace wolf
