/*
 * Tests reading, building and changing page files. buildPageFile lays out walls, sprites and
 * sounds from a PageContents, optionally on 512-byte boundaries. readPageFile parses the result
 * and throws a FileError naming the file when the header, offset table or sound table does not
 * hold. Each replace function returns new file bytes that are parsed again, so tests compare
 * offsets, lengths and contents before and after. Item texts are fixed-width labels naming a wall,
 * sprite or sound.
 */
#include "pageeditor/pagefile/itemtext.h"
#include "pageeditor/pagefile/pagebuilder.h"
#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/replace.h"

#include "common/error.h"

#include <gtest/gtest.h>

namespace wolf::page {
namespace {

Bytes filled(std::size_t size, std::uint8_t value)
{
    return Bytes(size, value);
}

// Six walls with slots 2 and 3 vacant, two sprites whose lengths are no multiple of 512, and two
// sounds: 5000 bytes need two 4096-byte pages and 100 bytes one.
PageContents smallGame(bool align)
{
    PageContents contents;
    contents.walls = {filled(4096, 1), filled(4096, 2), {}, {}, filled(4096, 3), filled(4096, 4)};
    contents.sprites = {filled(300, 5), filled(700, 6)};
    contents.sounds = {filled(5000, 7), filled(100, 8)};
    contents.align512 = align;
    return contents;
}

TEST(PageFile, ReadsTablesSideAndSoundTable)
{
    const PageFile file = readPageFile(buildPageFile(smallGame(true)), "VSWAP.TST");
    // Twelve chunks: 6 walls, 2 sprites, 3 sound pages and the sound info chunk.
    EXPECT_EQ(file.pointerCount, 6 + 2 + 3 + 1);
    EXPECT_EQ(file.firstSprite, 6);
    EXPECT_EQ(file.firstSound, 8);
    // The side is the root of a wall's length: 4096 gives 64.
    EXPECT_EQ(file.side, 64);
    EXPECT_FALSE(file.isUsed(2));
    ASSERT_EQ(file.sounds.size(), 3u);
    // The second sound starts at sound page 2, after the first sound's two pages; the table holds
    // a third entry after the two sounds.
    EXPECT_EQ(file.sounds[1], (SoundEntry{2, 100}));
    EXPECT_EQ(file.lastSoundIndex, 1);
    EXPECT_TRUE(file.spriteAlignment512);
    EXPECT_EQ(file.soundBytes(1)[0], 8);
}

TEST(PageFile, PictureSideIsTheRoundedRootOfPointerOne)
{
    // 4000, whose root is about 63.2, gives 63.
    for (const auto& [length, side] : {std::pair{4096, 64}, {16384, 128}, {4000, 63}}) {
        PageContents contents;
        contents.walls = {filled(static_cast<std::size_t>(length), 1), filled(static_cast<std::size_t>(length), 1)};
        EXPECT_EQ(readPageFile(buildPageFile(contents), "x").side, side) << length;
    }
}

TEST(PageFile, LastSoundIndexFollowsTheTerminatorRule)
{
    // Terminator at entry 0 gives -1; at entry 1 gives 0 and lets a later one decide.
    struct Case {
        std::vector<std::pair<int, int>> entries;
        int last;
    };
    // In the second case the terminator at entry 1 gives 0, then the one at entry 3 gives 2; in
    // the third, length 0xFFFE at entry 2 yields 1.
    for (const Case& c : {Case{{{0, 0}, {1, 5}}, -1}, Case{{{0, 5}, {0, 0}, {1, 5}, {0, 0}}, 2},
                          Case{{{0, 5}, {1, 5}, {0, 0xFFFE}}, 1}}) {
        Bytes data = buildPageFile({{filled(16, 1), filled(16, 1)}, {}, {filled(5, 1), filled(5, 1)}, false, 0});
        const PageFile plain = readPageFile(data, "x");
        // Cuts the file where the built sound table starts, so the entries written below replace
        // it.
        data.resize(static_cast<std::size_t>(plain.soundInfoOffset()));
        ByteWriter table(data);
        for (const auto& [page, length] : c.entries) {
            table.u16(static_cast<std::uint16_t>(page));
            table.u16(static_cast<std::uint16_t>(length));
        }
        table.u8(0xAA); // a stray trailing byte is ignored
        const PageFile file = readPageFile(table.take(), "x");
        EXPECT_EQ(file.lastSoundIndex, c.last);
        // Every whole 4-byte entry is read, terminators included.
        EXPECT_EQ(file.sounds.size(), c.entries.size());
    }
}

TEST(PageFile, BadTablesAreRefusedWithTheFileName)
{
    const Bytes good = buildPageFile(smallGame(true));
    auto expectError = [](Bytes data, const std::string& what) {
        try {
            readPageFile(std::move(data), "BAD.WL6");
            ADD_FAILURE() << what;
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), "BAD.WL6") << what;
        }
    };
    expectError(Bytes(good.begin(), good.begin() + 4), "short header");
    ByteWriter patched(good);
    // Byte 22 holds chunk 4's offset; the file size there puts the chunk past the end.
    patched.putU32(6 + 4 * 4, static_cast<std::uint32_t>(good.size()));
    expectError(patched.take(), "chunk past the end");
    ByteWriter order(good);
    // Byte 2 holds the first sprite chunk; 9 lies behind the first sound at 8.
    order.putU16(2, 9);
    expectError(order.take(), "first sprite behind first sound");
    Bytes manyEntries = good;
    // 600 more zero entries of four bytes at the end, where the sound table is read.
    manyEntries.resize(manyEntries.size() + 4 * 600, 0);
    expectError(manyEntries, "more than 512 sound entries");
}

TEST(PageFile, ItemTextsAreTwelveCharactersAndReadBack)
{
    // A space, the kind, then the number right-aligned, twelve characters in all.
    EXPECT_EQ(itemText(ItemKind::Wall, 7), " wall      7");
    EXPECT_EQ(itemText(ItemKind::Sprite, 123), " sprite  123");
    EXPECT_EQ(itemText(ItemKind::Sound, 12), " sound    12");
    const auto ref = parseItemText(" sprite  123  Guard");
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->kind, ItemKind::Sprite);
    EXPECT_EQ(ref->number, 123);
    // An unknown kind yields no reference.
    EXPECT_FALSE(parseItemText(" thing    12"));
}

TEST(PageFileReplace, SoundOfSameLengthLeavesTheFileUnchanged)
{
    const PageFile file = readPageFile(buildPageFile(smallGame(true)), "x");
    const Bytes same(file.soundBytes(0).begin(), file.soundBytes(0).end());
    // The same length is written in place, and the bytes are the same, so the file is unchanged.
    EXPECT_EQ(replaceSound(file, 0, same), file.data);
}

TEST(PageFileReplace, LongerSoundAddsAPageAndMovesLaterChunks)
{
    const PageFile file = readPageFile(buildPageFile(smallGame(false)), "x");
    const PageFile changed = readPageFile(replaceSound(file, 0, filled(9000, 9)), "x");
    EXPECT_EQ(changed.pointerCount, file.pointerCount + 1);
    const int q = file.firstSound;
    for (int i = 0; i <= q; ++i) {
        if (file.offset(i) != 0) {
            // One more chunk adds a 4-byte offset and a 2-byte length to the header, moving each
            // earlier chunk by 6 bytes.
            EXPECT_EQ(changed.offset(i), file.offset(i) + 6) << i;
        }
    }
    const std::int64_t first = changed.offset(q);
    EXPECT_EQ(changed.offset(q + 1), first + 4096);
    EXPECT_EQ(changed.offset(q + 2), first + 8192);
    // 9000 − 2 × 4096 = 808 bytes are left for the last page.
    EXPECT_EQ(changed.length(q + 2), 808);
    EXPECT_EQ(changed.offset(q + 3), file.offset(q + 2) + 4000 + 6); // the second sound's page
    // The second sound now starts at sound page 3.
    EXPECT_EQ(changed.sounds[1], (SoundEntry{3, 100}));
    EXPECT_EQ(changed.soundBytes(1)[99], 8);
    EXPECT_EQ(changed.soundBytes(0)[8999], 9);
    // And back to a short sound: the page goes again.
    const PageFile back = readPageFile(replaceSound(changed, 0, filled(10, 3)), "x");
    // 10 bytes fit one page, one fewer than the original two.
    EXPECT_EQ(back.pointerCount, file.pointerCount - 1);
    EXPECT_EQ(back.sounds[1], (SoundEntry{1, 100}));
    EXPECT_EQ(back.soundBytes(1)[0], 8);
}

// What the DOS engine cannot hold: sounds of more than 15 pages (its 16-bit
// page count wraps to 0) and sprites longer than its 4096-byte page buffer.
TEST(PageFileReplace, ItemsTheGameCannotHoldAreRefusedNamingSizeAndLimit)
{
    const PageFile file = readPageFile(buildPageFile(smallGame(true)), "x");
    const auto refusal = [](const auto& replace) {
        try {
            replace();
        } catch (const FileError& error) {
            return std::string(error.what());
        }
        return std::string("accepted");
    };
    EXPECT_NE(refusal([&] { (void)replaceSound(file, 0, filled(61441, 1)); }).find("61441 bytes"), std::string::npos);
    EXPECT_NE(refusal([&] { (void)replaceSound(file, 0, filled(65533, 1)); }).find("at most 61440"), std::string::npos);
    EXPECT_THROW(replaceSound(file, 0, Bytes{}), FileError);
    // 61440 = 15 × 4096 is the largest sound accepted.
    EXPECT_NO_THROW(replaceSound(file, 0, filled(61440, 1)));

    const std::string sprite = refusal([&] { (void)replaceSprite(file, 0, filled(4097, 9)); });
    EXPECT_NE(sprite.find("4097 bytes"), std::string::npos) << sprite;
    EXPECT_NE(sprite.find("at most 4096"), std::string::npos) << sprite;
    EXPECT_NE(sprite.find("transparent"), std::string::npos) << sprite;
    EXPECT_NO_THROW(replaceSprite(file, 0, filled(4096, 9)));
}

TEST(PageFileReplace, AlignedSpriteKeepsLaterChunksOnTheirBoundaries)
{
    const PageFile file = readPageFile(buildPageFile(smallGame(true)), "x");
    // Sprite 0 is chunk 6; aligned, its old 300 bytes took one 512-byte block and 1100 take three,
    // so later chunks move by 1024.
    const PageFile changed = readPageFile(replaceSprite(file, 0, filled(1100, 9)), "x");
    EXPECT_EQ(changed.length(6), 1100); // the old length was no multiple of 512
    for (int i = 7; i < file.pointerCount; ++i) {
        EXPECT_EQ((changed.offset(i) - file.offset(i)) % 512, 0) << i;
        EXPECT_EQ(changed.offset(i) - file.offset(i), 1024) << i;
    }
    EXPECT_EQ(changed.chunk(7)[0], 6);
    EXPECT_EQ(changed.soundBytes(1)[0], 8);
}

TEST(PageFileReplace, WallKeepsEveryOffset)
{
    const PageFile file = readPageFile(buildPageFile(smallGame(true)), "x");
    const PageFile changed = readPageFile(replaceWall(file, 4, filled(4096, 77)), "x");
    // A wall keeps its 4096-byte length, so no offset moves.
    EXPECT_EQ(changed.offsets, file.offsets);
    EXPECT_EQ(changed.chunk(4)[4095], 77);
    EXPECT_EQ(changed.chunk(5)[0], 4);
    EXPECT_THROW(replaceWall(file, 2, filled(4096, 1)), FileError); // vacant
}

} // namespace
} // namespace wolf::page
