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

// Draws a sprite chunk as the DOS engine's scaler walks it: from column 31
// (column offset 31 - left) right to the right column, then from 30 down to
// the left column; each post (end row × 2, pixel pointer, start row × 2)
// takes the pixel of row r from pixel pointer + r.
IndexedImage drawnByDosScaler(const Bytes& chunk)
{
    IndexedImage picture = blank();
    const int left = wordAt(chunk, 0);
    const int right = wordAt(chunk, 2);
    EXPECT_LE(left, 31);
    EXPECT_GE(right, 31);
    if (left > 31 || right < 31 || right > 63) {
        return picture;
    }
    const auto drawColumn = [&](int x) {
        for (std::size_t post = static_cast<std::size_t>(wordAt(chunk, 4 + 2 * static_cast<std::size_t>(x - left)));
             wordAt(chunk, post) != 0; post += 6) {
            const int pointer = static_cast<std::int16_t>(wordAt(chunk, post + 2));
            for (int row = wordAt(chunk, post + 4) / 2; row < wordAt(chunk, post) / 2; ++row) {
                picture.set(x, row, chunk.at(static_cast<std::size_t>(pointer + row)));
            }
        }
    };
    for (int x = 31; x <= right; ++x) {
        drawColumn(x);
    }
    for (int x = 30; x >= left; --x) {
        drawColumn(x);
    }
    return picture;
}

TEST(SpriteEncoder, OnePixelSpriteIsByteExact)
{
    IndexedImage picture = blank();
    picture.set(31, 20, 42);
    const Bytes expected = {31, 0, 31, 0, 8, 0, 42, 0, 42, 0, 0xF2, 0xFF, 40, 0, 0, 0};
    for (Packing packing : {Packing::Tight, Packing::Light}) {
        EXPECT_EQ(encodeSprite(picture, packing), expected);
    }
}

// Opaque columns that miss column 31 get empty columns up to it, so the DOS
// scaler never reads a column offset from outside the table.
TEST(SpriteEncoder, ColumnRangeAlwaysHoldsColumn31)
{
    std::mt19937 random(3);
    IndexedImage noise = blank();
    for (auto& pixel : noise.pixels) {
        pixel = random() % 3 == 0 ? static_cast<std::uint8_t>(random() % 200) : transparentIndex;
    }
    const auto columnOnly = [](int x) {
        IndexedImage picture = blank();
        for (int y = 0; y < 40; ++y) {
            picture.set(x, y, static_cast<std::uint8_t>(y + 1));
        }
        return picture;
    };
    for (const IndexedImage& picture : {columnOnly(0), columnOnly(63), columnOnly(40), columnOnly(31), noise}) {
        for (Packing packing : {Packing::Tight, Packing::Light}) {
            const Bytes chunk = encodeSprite(picture, packing);
            EXPECT_EQ(drawnByDosScaler(chunk), picture);
            EXPECT_EQ(decoded(chunk).picture, picture);
        }
    }
    // Column 0 alone: columns 0 … 31, the 31 empty ones a zero word each
    // (light) or one shared zero word (tight).
    const Bytes light = encodeSprite(columnOnly(0), Packing::Light);
    EXPECT_EQ(wordAt(light, 0), 0);
    EXPECT_EQ(wordAt(light, 2), 31);
    const std::size_t listsAt = 4 + 2 * 32 + 40;
    EXPECT_EQ(light.size(), listsAt + 8 + 31 * 2);
    EXPECT_EQ(encodeSprite(columnOnly(0), Packing::Tight).size(), listsAt + 8 + 2);
    EXPECT_EQ(wordAt(encodeSprite(columnOnly(40), Packing::Light), 0), 31);
}

TEST(SpriteEncoder, PostsOfAColumnAreListedBottomFirst)
{
    IndexedImage picture = blank();
    picture.set(31, 5, 1);
    picture.set(31, 6, 2);
    picture.set(31, 40, 3);
    const Bytes chunk = encodeSprite(picture, Packing::Light);
    // h = 6, n = 3, lists at 10: the post of row 40 first, then rows 5 … 6.
    const Bytes expected = {31, 0, 31, 0, 10, 0, 3, 1, 2, 0, 82, 0, 0xDE, 0xFF, 80, 0, 14, 0, 2, 0, 10, 0, 0, 0};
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
