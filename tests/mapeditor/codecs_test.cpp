/*
 * Pins the map editor's RLEW and Carmack codecs to exact word and byte sequences. wordsToBytes and
 * bytesToWords move between words and bytes, with the low byte first, as the Carmack expectations
 * show. run applies a transform to a whole buffer as one chunk. Grid lays a plane out with the
 * level buffer's fixed stride of 286, so planes narrower than the stride check that the
 * compressors step by the stride and not by the width. The tests cover run building and splitting,
 * the layouts for MAPTEMP and GAMEMAPS, resizing, tag escaping, the game's odd codes and pointer
 * errors.
 */
#include "mapeditor/codecs/carmack.h"
#include "mapeditor/codecs/rlew.h"

#include "common/error.h"

#include <gtest/gtest.h>

#include <vector>

namespace wolf::maps {

namespace {

Bytes wordsToBytes(const std::vector<std::uint16_t>& words)
{
    Bytes bytes;
    for (const std::uint16_t word : words) {
        appendWord(bytes, word);
    }
    return bytes;
}

std::vector<std::uint16_t> bytesToWords(const Bytes& bytes)
{
    std::vector<std::uint16_t> words;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        words.push_back(wordAt(bytes, i));
    }
    return words;
}

using Transform = std::size_t (*)(const ByteReader&, Chunk, Bytes&);

// Treats the whole source as one chunk starting at byte 0 and discards the transform's return
// value.
Bytes run(Transform transform, const Bytes& source)
{
    Bytes target;
    transform(ByteReader(source, "chunk"), Chunk{0, source.size()}, target);
    return target;
}

// A plane of the level buffer laid out with the buffer's stride.
struct Grid {
    std::vector<std::uint16_t> cells;
    std::size_t stride;
    int width;
    int height;
    // Every grid is allocated as 286 × 286 cells whatever its width and height, and cells outside
    // width and height hold fill as well.
    Grid(int w, int h, std::uint16_t fill)
        : cells(static_cast<std::size_t>(286 * 286), fill)
        , stride(286)
        , width(w)
        , height(h)
    {
    }
    // Writes a cell by row and stride, so y selects a row of 286 cells.
    void set(int x, int y, std::uint16_t code) { cells[static_cast<std::size_t>(y) * stride + x] = code; }
    PlaneGrid plane() const { return {cells, stride, width, height}; }
};

} // namespace

TEST(Rlew, UniformPlaneIsOneTripleInBothLayouts)
{
    Grid grid(64, 64, 7);
    Bytes maptemp;
    rlewCompressGrid(grid.plane(), 64, 64, false, maptemp);
    // 8192 is the expanded size in bytes (64 × 64 × 2), followed by one triple: the tag, the count
    // 4096 and the value 7.
    EXPECT_EQ(maptemp, wordsToBytes({8192, 0xABCD, 4096, 7}));
    Bytes gamemaps;
    EXPECT_EQ(rlewCompressGrid(grid.plane(), 64, 64, true, gamemaps), 10u);
    // In the GAMEMAPS layout an extra leading word comes first, which makes five words or 10
    // bytes.
    EXPECT_EQ(gamemaps, wordsToBytes({0, 8192, 0xABCD, 4096, 7})); // L0 is the caller's to fix
    Bytes uniform;
    writeUniformPlane(64, 64, 0, true, uniform);
    // Here L0 is filled in: 8 is the byte length of the four words that follow it.
    EXPECT_EQ(uniform, wordsToBytes({8, 8192, 0xABCD, 4096, 0}));
}

TEST(Rlew, RunsFromTheBufferAndFromAFileDifferAtFour)
{
    Grid grid(8, 1, 0);
    for (int x = 0; x < 4; ++x) {
        grid.set(x, 0, 5);
    }
    grid.set(4, 0, 0xABCD);
    grid.set(5, 0, 1);
    grid.set(6, 0, 2);
    grid.set(7, 0, 0xFFFF);
    Bytes fromBuffer;
    rlewCompressGrid(grid.plane(), 8, 1, false, fromBuffer);
    // 16 is 8 words × 2 bytes. The buffer compressor turns four 5s into a triple, writes the tag
    // word 0xABCD as a run of one, and leaves 1, 2 and 0xFFFF plain.
    EXPECT_EQ(fromBuffer, wordsToBytes({16, 0xABCD, 4, 5, 0xABCD, 1, 0xABCD, 1, 2, 0xFFFF}));

    // The file compressor leaves four equal words plain and packs a run only from five upward.
    EXPECT_EQ(run(rlewCompressFromFile, wordsToBytes({9, 9, 9, 9, 1})), wordsToBytes({9, 9, 9, 9, 1}));
    EXPECT_EQ(run(rlewCompressFromFile, wordsToBytes({9, 9, 9, 9, 9, 1})), wordsToBytes({0xABCD, 5, 9, 1}));
}

TEST(Rlew, CompressFromFileNeverCountsBeyondTheChunk)
{
    const Bytes file = wordsToBytes({3, 3, 3, 3, 3, 3, 3, 3});
    Bytes target;
    rlewCompressFromFile(ByteReader(file, "f"), Chunk{0, 8}, target);
    // An 8-byte chunk covers four of the eight words, and four equal words stay plain.
    EXPECT_EQ(target, wordsToBytes({3, 3, 3, 3}));
}

TEST(Rlew, ExpandSpellsOutTriplesAndSkipsEmptyOnes)
{
    // The first word is copied as it stands, the triple yields three 4s, and a triple with count 0
    // yields nothing for its value 9.
    EXPECT_EQ(run(rlewExpand, wordsToBytes({8, 0xABCD, 3, 4, 0xABCD, 0, 9, 1})), wordsToBytes({8, 4, 4, 4, 1}));
    const Bytes truncated = wordsToBytes({1, 0xABCD, 3});
    // The triple breaks off after its count, so there is no value word to repeat.
    EXPECT_THROW(run(rlewExpand, truncated), FileError);
}

// The expanders copy the plain words between tags in one go; where such a
// stretch stops matters: at a tag, at the word limit, at the chunk's end.
TEST(Rlew, PlainWordsStopAtTagsLimitsAndTheChunksEnd)
{
    const Bytes plain = wordsToBytes({1, 2, 3, 4, 5});
    Bytes limited;
    // The word limit of 3 stops the plain copy in the middle of the chunk.
    rlewExpand(ByteReader(plain, "f"), Chunk{0, plain.size()}, 3, limited);
    EXPECT_EQ(limited, wordsToBytes({1, 2, 3}));
    Bytes oddChunk;
    // Starting at byte 2 with 5 bytes, the output is words 2 and 3 plus the word in which the
    // chunk's last byte lies.
    rlewExpand(ByteReader(plain, "f"), Chunk{2, 5}, oddChunk);
    EXPECT_EQ(oddChunk, wordsToBytes({2, 3, 4}));

    // For the game: L0 kept, L1 the plane's size, tag words kept as runs.
    const Bytes stored = wordsToBytes({30, 99, 5, 0xABCD, 2, 0xABCD, 6, 9, 0xABCD, 3, 7});
    Bytes forGame;
    rlewExpandForGame(ByteReader(stored, "f"), Chunk{0, stored.size()}, 2, 6, forGame);
    // L1 becomes 12, the first triple stays a tag triple, and the closing run of 7 adds only the
    // one word still needed.
    EXPECT_EQ(forGame, wordsToBytes({30, 12, 5, 0xABCD, 2, 0xABCD, 6, 9, 7}));
}

TEST(Rlew, ResizingKeepsTheOldCellsAndAddsZeros)
{
    Grid grid(64, 64, 0);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            grid.set(x, y, static_cast<std::uint16_t>(1 + (x + y) % 3));
        }
    }
    Bytes taller;
    // The same 64x64 content is stored first as 64x128 and then as 128x64.
    rlewCompressGrid(grid.plane(), 64, 128, false, taller);
    Bytes wider;
    rlewCompressGrid(grid.plane(), 128, 64, false, wider);
    // Cells are read row by row at the new width; every cell outside the old 64x64 corner must be
    // 0.
    for (const auto& [stored, width] : {std::pair{taller, 64}, std::pair{wider, 128}}) {
        const auto cells = bytesToWords(run(rlewExpand, stored));
        ASSERT_EQ(cells.size(), 1u + 64u * 128u);
        // 64 × 128 × 2 = 16384 bytes in the leading length word.
        EXPECT_EQ(cells[0], static_cast<std::uint16_t>(64 * 128 * 2));
        for (std::size_t i = 0; i < 64u * 128u; ++i) {
            const int x = static_cast<int>(i) % width;
            const int y = static_cast<int>(i) / width;
            const std::uint16_t expected = x < 64 && y < 64 ? static_cast<std::uint16_t>(1 + (x + y) % 3) : 0;
            ASSERT_EQ(cells[i + 1], expected) << x << "," << y;
        }
    }
}

TEST(Rlew, RunsLongerThanACountWordAreSplit)
{
    Grid grid(286, 286, 3);
    Bytes stored;
    rlewCompressGrid(grid.plane(), 286, 286, false, stored);
    // 286 × 286 = 81796 words, which is more than the largest count, 0xFFFF. The run therefore
    // splits into 65535 and 16261 words, and the byte length wraps to 16 bits in the first word.
    EXPECT_EQ(stored, wordsToBytes({static_cast<std::uint16_t>(286 * 286 * 2), 0xABCD, 0xFFFF, 3, 0xABCD,
                                    static_cast<std::uint16_t>(286 * 286 - 0xFFFF), 3}));
}

TEST(Carmack, TagBytesSurviveAsEscapedLiterals)
{
    const std::vector<std::uint16_t> words{4, 0xA712, 0xA8FF, 0x00A7, 0x12A8};
    const Bytes packed = carmackCompressWords(words);
    // Only words whose high byte is 0xA7 or 0xA8 are escaped, as a zero count, the tag and the low
    // byte; 0x00A7 and 0x12A8 have the tag in their low byte and stay plain.
    EXPECT_EQ(packed, (Bytes{4, 0, 0, 0xA7, 0x12, 0, 0xA8, 0xFF, 0xA7, 0, 0xA8, 0x12}));
    EXPECT_EQ(bytesToWords(run(carmackExpand, packed)), words);
}

TEST(Carmack, TheGamesPassOverAPlainPlaneEscapesOnlyTagWords)
{
    // L0 (rewritten), then the words the game's Carmack pass gives back.
    const std::vector<std::uint16_t> words{0, 0x0102, 0xA712, 0x0304, 0x0506, 0xA8FF, 0x0708};
    Bytes escaped;
    appendForCarmackPass(wordsToBytes(words), escaped);
    // The leading 12 is the byte length of the six words after L0, and the same escaping rule
    // applies to those words.
    EXPECT_EQ(escaped, (Bytes{12, 0, 2, 1, 0, 0xA7, 0x12, 4, 3, 6, 5, 0, 0xA8, 0xFF, 8, 7}));
    // Skipping the two length bytes leaves a stream that expands to the words after L0.
    EXPECT_EQ(bytesToWords(run(carmackExpand, Bytes(escaped.begin() + 2, escaped.end()))),
              std::vector<std::uint16_t>(words.begin() + 1, words.end()));
}

TEST(Carmack, ExpandReadsTheOddCodesAsTheGameDoes)
{
    // Near pointers with distance 0 or 1 are literals 0xA700 / 0xA701 (count dropped).
    EXPECT_EQ(run(carmackExpand, Bytes{5, 0, 9, 0xA7, 0, 3, 0xA7, 1}), wordsToBytes({5, 0xA700, 0xA701}));
    // A far pointer with count 0 is the literal 0xA8 o1; o2 starts the next code.
    EXPECT_EQ(run(carmackExpand, Bytes{1, 0, 0, 0xA8, 0x34, 0x56, 0x12}), wordsToBytes({1, 0xA834, 0x1256}));
    // An overlapping near copy repeats what it writes.
    EXPECT_EQ(run(carmackExpand, Bytes{1, 0, 2, 0, 3, 0, 5, 0xA7, 2}), wordsToBytes({1, 2, 3, 2, 3, 2, 3, 2}));
    // Far offsets count from the word after the first.
    EXPECT_EQ(run(carmackExpand, Bytes{9, 0, 2, 0, 3, 0, 4, 0, 3, 0xA8, 0, 0}), wordsToBytes({9, 2, 3, 4, 2, 3, 4}));
}

TEST(Carmack, PointersOutsideTheOutputAreErrors)
{
    // A near distance of 9 reaches before the start of the output; a far offset of 7 lies beyond
    // it; and the last far pointer lacks its offset bytes.
    EXPECT_THROW(run(carmackExpand, Bytes{1, 0, 4, 0xA7, 9}), FileError);
    EXPECT_THROW(run(carmackExpand, Bytes{1, 0, 4, 0xA8, 7, 0}), FileError);
    EXPECT_THROW(run(carmackExpand, Bytes{1, 0, 4, 0xA8}), FileError);
}

TEST(Carmack, MatchesNeverStartAtTheFirstWord)
{
    // Words 0 to 2 repeat at 3 to 5, but word 0 is the length the game strips.
    const std::vector<std::uint16_t> words{7, 8, 9, 7, 8, 9};
    // The copy of 7, 8, 9 could only point at word 0, so 7 is written plain and a near pointer
    // with count 2 and distance 3 covers 8 and 9.
    EXPECT_EQ(carmackCompressWords(words), (Bytes{7, 0, 8, 0, 9, 0, 7, 0, 2, 0xA7, 3}));
}

TEST(Carmack, FarPointersAndTheLaterOfEqualMatches)
{
    // 300 different words follow the first, putting the repeated 1000 to 1002 more than 255 words
    // back, too far for a near pointer.
    std::vector<std::uint16_t> words{1};
    for (int i = 0; i < 300; ++i) {
        words.push_back(static_cast<std::uint16_t>(1000 + i));
    }
    words.push_back(1000);
    words.push_back(1001);
    words.push_back(1002);
    const Bytes packed = carmackCompressWords(words);
    // The last three words name word 1 through a far pointer with offset 0.
    EXPECT_EQ(Bytes(packed.end() - 4, packed.end()), (Bytes{3, 0xA8, 0, 0}));
    EXPECT_EQ(bytesToWords(run(carmackExpand, packed)), words);
}

} // namespace wolf::maps
