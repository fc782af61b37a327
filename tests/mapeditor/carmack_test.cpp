/*
 * Checks that the fast Carmack compressor produces, byte for byte, what the plain reference search
 * produces, and that its output expands back to the same words. expectSameAsReference is the
 * single check, applied to random planes, to a plane built so that the candidate chain is forced
 * to give way to the suffix array, to an empty plane and a one-word plane, and to every plane of
 * the shareware maps when those files are present.
 */
#include "bench/carmack_reference.h"

#include "mapeditor/codecs/carmack.h"

#include "common/files.h"

#include "support/gamedata.h"

#include <gtest/gtest.h>

#include <random>

namespace wolf::maps {

namespace {

// Expands the whole buffer as one chunk starting at 0 and pairs the output bytes into words; a
// trailing odd byte is dropped.
std::vector<std::uint16_t> expandWords(const Bytes& packed)
{
    Bytes target;
    carmackExpand(ByteReader(packed, "packed"), Chunk{0, packed.size()}, target);
    std::vector<std::uint16_t> words;
    for (std::size_t i = 0; i + 1 < target.size(); i += 2) {
        words.push_back(wordAt(target, i));
    }
    return words;
}

void expectSameAsReference(const std::vector<std::uint16_t>& words, const std::string& what)
{
    const Bytes fast = carmackCompressWords(words);
    // ASSERT stops at the first differing plane, and the label names which one it was.
    ASSERT_EQ(fast, reference::carmackCompressPlain(words)) << what;
    ASSERT_EQ(expandWords(fast), words) << what;
}

} // namespace

// Random planes over alphabets from one value to many, with repeats near and
// far, runs, periodic stretches and the tag values among the codes.
TEST(CarmackCompressor, EqualsThePlainSearchOnRandomPlanes)
{
    // A fixed seed makes every round the same on each run.
    std::mt19937 random(1234);
    // Several of these words carry the tag bytes 0xA7 or 0xA8 in their high or low byte, so
    // escaping is exercised.
    const std::vector<std::uint16_t> alphabet{0, 1, 2, 0xABCD, 0xA7A7, 0xA801, 90, 108, 0x00A7};
    for (int round = 0; round < 60; ++round) {
        const std::size_t length = 1 + random() % 3000;
        // The alphabet grows with the round, cycling from 1 to 9 symbols, so round 0 uses only the
        // word 0.
        const std::size_t symbols = 1 + round % alphabet.size();
        std::vector<std::uint16_t> words;
        while (words.size() < length) {
            const unsigned kind = random() % 4;
            if (kind == 0 && words.size() > 2) {
                // Repeat an earlier stretch, near or far.
                const std::size_t from = 1 + random() % (words.size() - 1);
                const std::size_t count = 1 + random() % 400;
                for (std::size_t i = 0; i < count && words.size() < length; ++i) {
                    // Each push grows the divisor by one, so the index is simply from + i. A count
                    // longer than the stretch therefore copies words this loop has just written,
                    // which makes an overlapping, periodic repeat.
                    words.push_back(words[from + i % (words.size() - from)]);
                }
            } else if (kind == 1) {
                const std::uint16_t value = alphabet[random() % symbols];
                for (std::size_t i = random() % 300; i > 0 && words.size() < length; --i) {
                    words.push_back(value);
                }
            } else {
                words.push_back(alphabet[random() % symbols]);
            }
        }
        expectSameAsReference(words, "round " + std::to_string(round));
    }
    // The same four words before hundreds of different continuations: the
    // search leaves its chain of candidates for the suffix array.
    std::vector<std::uint16_t> prefixed;
    for (int i = 0; i < 1500; ++i) {
        for (const std::uint16_t word : {7, 8, 9, 10}) {
            prefixed.push_back(word);
        }
        prefixed.push_back(static_cast<std::uint16_t>(random() % 700));
        prefixed.push_back(static_cast<std::uint16_t>(random() % 3));
    }
    expectSameAsReference(prefixed, "shared prefixes");
    expectSameAsReference({}, "empty");
    expectSameAsReference({5}, "one word");
}

TEST(CarmackCompressor, EqualsThePlainSearchOnEveryPlaneOfTheRealMaps)
{
    const auto mapsPath = test::realGameFile("GAMEMAPS.WL1");
    const auto headPath = test::realGameFile("MAPHEAD.WL1");
    if (!mapsPath || !headPath) {
        GTEST_SKIP() << "the shareware game data is not present";
    }
    const Bytes mapBytes = readFile(*mapsPath);
    const Bytes headBytes = readFile(*headPath);
    const ByteReader maps(mapBytes, *mapsPath);
    const ByteReader head(headBytes, *headPath);
    int planes = 0;
    // MAPHEAD starts with a two-byte word, followed by four-byte offsets to the level headers; an
    // offset of zero or less means there is no level.
    for (std::size_t entry = 2; entry + 4 <= head.size(); entry += 4) {
        const std::int32_t header = head.i32(entry);
        if (header <= 0) {
            continue;
        }
        for (std::size_t p = 0; p < 3; ++p) {
            // A level header holds the three plane offsets as 32-bit values, followed at byte 12
            // by their three 16-bit lengths.
            const auto offset = static_cast<std::size_t>(maps.i32(static_cast<std::size_t>(header) + 4 * p));
            const std::size_t length = maps.u16(static_cast<std::size_t>(header) + 12 + 2 * p);
            Bytes work;
            carmackExpand(maps, Chunk{offset, length}, work);
            std::vector<std::uint16_t> words;
            for (std::size_t i = 0; i + 1 < work.size(); i += 2) {
                words.push_back(wordAt(work, i));
            }
            expectSameAsReference(words, "level at " + std::to_string(header) + " plane " + std::to_string(p));
            ++planes;
        }
    }
    // 30 planes means 10 levels with three planes each.
    EXPECT_EQ(planes, 30);
}

} // namespace wolf::maps
