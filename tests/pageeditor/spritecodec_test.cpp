#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/spriteencoder.h"
#include "pageeditor/pagefile/wallcodec.h"

#include "common/error.h"

#include <gtest/gtest.h>

#include <random>

namespace wolf::page {
namespace {

IndexedImage blank(int side = 64)
{
    return IndexedImage(side, side, transparentIndex);
}

DecodedSprite decoded(const Bytes& chunk, int side = 64)
{
    const auto sprite = decodeSprite(chunk, side, {}, "sprite");
    EXPECT_TRUE(sprite);
    return sprite.value_or(DecodedSprite{});
}

int wordAt(const Bytes& chunk, std::size_t pos)
{
    return chunk.at(pos) | chunk.at(pos + 1) << 8;
}

// What the DOS scaler (ScaleShape; SimpleScaleShape reads alike) puts on the
// screen at scale 1, screen column 32 being the sprite's centre: the left
// half walks the column table down from entry 31 - left while the source
// column runs from 31 down to `left`, drawn at screen column srcx; the right
// half starts at entry 32 - left with column 32 when left < 31, else at
// entry 0 with column `left`, drawn at the centre. Each post (end row × 2,
// pixel pointer, start row × 2) takes the pixel of row r from pointer + r.
struct ScalerDrawing {
    IndexedImage screen = blank();
    bool readOutsideTable = false;
};

ScalerDrawing drawnByDosScaler(const Bytes& chunk)
{
    ScalerDrawing drawing;
    const int left = wordAt(chunk, 0);
    const int right = wordAt(chunk, 2);
    const auto drawColumn = [&](int entry, int screenX) {
        if (entry < 0 || entry > right - left) {
            drawing.readOutsideTable = true;
            return;
        }
        for (auto post = static_cast<std::size_t>(wordAt(chunk, 4 + 2 * static_cast<std::size_t>(entry)));
             wordAt(chunk, post) != 0; post += 6) {
            const int pointer = static_cast<std::int16_t>(wordAt(chunk, post + 2));
            for (int row = wordAt(chunk, post + 4) / 2; row < wordAt(chunk, post) / 2; ++row) {
                drawing.screen.set(screenX, row, chunk.at(static_cast<std::size_t>(pointer + row)));
            }
        }
    };
    for (int srcx = 31, entry = 31 - left; srcx >= left; --srcx, --entry) {
        drawColumn(entry, srcx);
    }
    int srcx = left < 31 ? 32 : left;
    for (int entry = left < 31 ? 32 - left : 0, screenX = 32; srcx <= right && screenX < 64; ++srcx, ++entry) {
        drawColumn(entry, screenX++);
    }
    return drawing;
}

TEST(SpriteEncoder, OnePixelSpriteIsByteExact)
{
    IndexedImage picture = blank();
    picture.set(31, 20, 42);
    // Columns 30 (empty) and 31; the pixel at 8, the lists from 10.
    const Bytes expected = {30, 0, 31, 0, 10, 0, 12, 0, 42, 0, 0, 0, 42, 0, 0xF4, 0xFF, 40, 0, 0, 0};
    for (Packing packing : {Packing::Tight, Packing::Light}) {
        EXPECT_EQ(encodeSprite(picture, packing), expected);
    }
}

// The column range is padded with empty columns to one the DOS scaler draws
// exactly: columns 30 and 31 held, or a start at 32 when nothing lies left
// of it.
TEST(SpriteEncoder, DosScalerDrawsEveryColumnInPlace)
{
    std::mt19937 random(3);
    IndexedImage noise = blank();
    for (auto& pixel : noise.pixels) {
        pixel = random() % 3 == 0 ? static_cast<std::uint8_t>(random() % 200) : transparentIndex;
    }
    const auto columns = [](std::initializer_list<int> xs) {
        IndexedImage picture = blank();
        for (int x : xs) {
            for (int y = 0; y < 40; ++y) {
                picture.set(x, y, static_cast<std::uint8_t>(y + 1));
            }
        }
        return picture;
    };
    const struct {
        IndexedImage picture;
        int left;
        int right;
    } cases[] = {
        {columns({0}), 0, 31},
        {columns({30}), 30, 31},
        {columns({31}), 30, 31},
        {columns({32}), 32, 32},
        {columns({40}), 32, 40},
        {columns({63}), 32, 63},
        {columns({31, 40, 41, 42, 43, 44}), 30, 44},
        {columns({40, 41, 42, 43, 44}), 32, 44},
        {columns({5, 20}), 5, 31},
        {noise, 0, 63},
    };
    for (const auto& c : cases) {
        for (Packing packing : {Packing::Tight, Packing::Light}) {
            const Bytes chunk = encodeSprite(c.picture, packing);
            EXPECT_EQ(wordAt(chunk, 0), c.left);
            EXPECT_EQ(wordAt(chunk, 2), c.right);
            const ScalerDrawing drawing = drawnByDosScaler(chunk);
            EXPECT_FALSE(drawing.readOutsideTable);
            EXPECT_EQ(drawing.screen, c.picture) << c.left << " " << c.right;
            EXPECT_EQ(decoded(chunk).picture, c.picture);
        }
    }
    // Column 0 alone: columns 0 … 31, the 31 empty ones a zero word each
    // (light) or one shared zero word (tight).
    const Bytes light = encodeSprite(columns({0}), Packing::Light);
    const std::size_t listsAt = 4 + 2 * 32 + 40;
    EXPECT_EQ(light.size(), listsAt + 8 + 31 * 2);
    EXPECT_EQ(encodeSprite(columns({0}), Packing::Tight).size(), listsAt + 8 + 2);
}

// The model above is the engine's: it shows the faults of the ranges the
// encoder avoids.
TEST(SpriteEncoder, DosScalerModelShowsTheRangesItDrawsWrongly)
{
    // One opaque column at 31, stored with left = 31: drawn at 31 and 32.
    const Bytes twice = {31, 0, 31, 0, 8, 0, 42, 0, 42, 0, 0xF2, 0xFF, 40, 0, 0, 0};
    const ScalerDrawing drawing = drawnByDosScaler(twice);
    EXPECT_EQ(drawing.screen.at(31, 20), 42);
    EXPECT_EQ(drawing.screen.at(32, 20), 42);
    // The same column stored as left = right = 30 would start past the table.
    const Bytes outside = {30, 0, 30, 0, 8, 0, 42, 0, 42, 0, 0xF2, 0xFF, 40, 0, 0, 0};
    EXPECT_TRUE(drawnByDosScaler(outside).readOutsideTable);
}

TEST(SpriteEncoder, PostsOfAColumnAreListedBottomFirst)
{
    IndexedImage picture = blank();
    picture.set(30, 5, 1);
    picture.set(30, 6, 2);
    picture.set(30, 40, 3);
    const Bytes chunk = encodeSprite(picture, Packing::Light);
    // Columns 30 and 31 (empty), h = 8, n = 3, lists at 12: the post of row
    // 40 first, then rows 5 … 6.
    const Bytes expected = {30,   0,    31, 0, 12, 0, 26, 0, 3,  1, 2, 0, 82, 0,
                            0xE0, 0xFF, 80, 0, 14, 0, 4,  0, 10, 0, 0, 0, 0,  0};
    EXPECT_EQ(chunk, expected);
    EXPECT_EQ(decoded(chunk).picture, picture);
}

TEST(SpriteEncoder, IdenticalColumnsShareOneListWhenTight)
{
    IndexedImage picture = blank();
    for (int x = 28; x < 32; ++x) {
        for (int y = 10; y < 30; ++y) {
            picture.set(x, y, static_cast<std::uint8_t>(y));
        }
    }
    const Bytes tight = encodeSprite(picture, Packing::Tight);
    const Bytes light = encodeSprite(picture, Packing::Light);
    // Tight: the pool's first byte is never reused, so the second column
    // stores the run once more; from then on the columns share its list.
    EXPECT_EQ(tight.size(), 4u + 8 + 40 + 16);
    EXPECT_NE(tight[6], tight[4]);
    EXPECT_EQ(tight[8], tight[6]);
    EXPECT_EQ(tight[10], tight[6]);
    EXPECT_EQ(light.size(), 4u + 8 + 80 + 4 * 8);
    EXPECT_TRUE(decoded(tight).tight());
    EXPECT_FALSE(decoded(light).tight());
    EXPECT_EQ(decoded(tight).picture, picture);
    EXPECT_EQ(decoded(light).picture, picture);
    EXPECT_EQ(decoded(light).usedSize, static_cast<std::int64_t>(light.size()));
}

TEST(SpriteEncoder, RandomPicturesSurviveBothPackings)
{
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        IndexedImage picture = blank();
        const int density = 1 + round % 5;
        for (auto& pixel : picture.pixels) {
            const auto roll = random() % 6;
            pixel = roll < static_cast<unsigned>(density) ? static_cast<std::uint8_t>(random() % 4) : transparentIndex;
        }
        picture.set(5 + round, 7, 1); // at least one opaque pixel
        for (Packing packing : {Packing::Tight, Packing::Light}) {
            const Bytes chunk = encodeSprite(picture, packing);
            EXPECT_EQ(chunk.size() % 2, 0u);
            EXPECT_EQ(decoded(chunk).picture, picture) << round;
        }
    }
}

TEST(SpriteEncoder, EmptyPictureIsRefused)
{
    EXPECT_THROW(encodeSprite(blank(), Packing::Tight), SpriteEncodeError);
}

TEST(SpriteDecoder, ColumnRangesThatCannotBeASpriteAreNotDecoded)
{
    for (const Bytes& chunk : {Bytes{0, 0, 0, 0, 8, 0, 0, 0}, Bytes{5, 0, 4, 0}, Bytes{0, 0, 64, 0}}) {
        EXPECT_FALSE(decodeSprite(chunk, 64, {}, "s"));
    }
}

TEST(SpriteDecoder, ColumnsPointingToOneListDecodeAlike)
{
    // Columns 1 and 2 share the list at 10 drawing row 0 from the pixel at 8.
    const Bytes chunk = {1, 0, 2, 0, 10, 0, 10, 0, 9, 0, 2, 0, 8, 0, 0, 0, 0, 0};
    const DecodedSprite sprite = decoded(chunk);
    EXPECT_EQ(sprite.picture.at(1, 0), 9);
    EXPECT_EQ(sprite.picture.at(2, 0), 9);
    EXPECT_EQ(sprite.picture.at(0, 0), transparentIndex);
}

TEST(SpriteDecoder, PostsOutsideThePictureOrChunkAreErrors)
{
    const std::vector<Bytes> bad = {
        {1, 0, 1, 0, 6, 0, 200, 0, 0, 0, 0, 0, 0, 0},     // ends at row 100
        {1, 0, 1, 0, 6, 0, 2, 0, 0x80, 0, 0, 0, 0, 0},    // pixel pointer past the chunk
        {1, 0, 1, 0, 6, 0, 2, 0, 0xF0, 0xFF, 0, 0, 0, 0}, // pixel pointer before the chunk
        {1, 0, 1, 0, 90, 0},                              // list outside the chunk
        {1, 0, 1, 0, 6, 0, 2, 0, 0, 0, 0, 0},             // list without its zero word
    };
    for (const Bytes& chunk : bad) {
        EXPECT_THROW(decodeSprite(chunk, 64, {}, "s"), FileError);
    }
}

TEST(SpriteDecoder, BackgroundFillsCeilingAndFloor)
{
    IndexedImage picture = blank();
    picture.set(1, 1, 3);
    const auto sprite = decodeSprite(encodeSprite(picture, Packing::Tight), 64, {true, 29}, "s");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->picture.at(0, 31), 29);
    EXPECT_EQ(sprite->picture.at(0, 32), floorIndex);
    EXPECT_EQ(sprite->picture.at(1, 1), 3);
}

TEST(WallCodec, ShortChunkRepeatsItsLastByte)
{
    const IndexedImage wall = decodeWall(Bytes{1, 2, 3}, 4);
    EXPECT_EQ(wall.at(0, 2), 3);
    EXPECT_EQ(wall.at(3, 3), 3);
    EXPECT_EQ(wall.at(0, 1), 2);
    IndexedImage picture(4, 4);
    picture.set(1, 0, 9);
    EXPECT_EQ(wallColumns(picture)[4], 9);
    EXPECT_EQ(decodeWall(wallColumns(picture), 4), picture);
}

} // namespace
} // namespace wolf::page
