#include "tools/wolfdata/check/planeexpansion.h"

#include "common/bytes.h"

#include <gtest/gtest.h>

namespace wolf::check {
namespace {

Bytes bytes(std::initializer_list<int> values)
{
    Bytes out;
    for (const int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

TEST(PlaneExpansion, CarmackThenRlewAsTheGame)
{
    // Carmack: 12 bytes out. RLEW length word, a literal 1, the escaped
    // literal 0xA712, a near pointer (2 words, 2 back), a far pointer (1 word
    // from word 1), and a tag triple the RLEW pass spells out.
    const Bytes stored = bytes({14, 0, 16, 0, 1, 0, 0x00, 0xA7, 0x12, 2, 0xA7, 2, 1, 0xA8, 1, 0, 0xCD, 0xAB});
    // The Carmack pass ends at 7 words, so the tag triple lacks its count
    // and value: the RLEW pass runs out.
    EXPECT_EQ(expandGamemapsPlane(stored, 0xABCD, 6).fault, "the RLEW pass runs out of data after 5 of the 6 words "
                                                            "the level needs");

    const Bytes complete =
        bytes({18, 0, 16, 0, 1, 0, 0x00, 0xA7, 0x12, 2, 0xA7, 2, 1, 0xA8, 1, 0, 0xCD, 0xAB, 3, 0, 9, 0});
    const PlaneExpansion plane = expandGamemapsPlane(complete, 0xABCD, 8);
    ASSERT_TRUE(plane.ok()) << plane.fault;
    EXPECT_EQ(plane.words, (std::vector<std::uint16_t>{1, 0xA712, 1, 0xA712, 1, 9, 9, 9}));
}

TEST(PlaneExpansion, FarPointerCopiesWordByWordOverItsOwnOutput)
{
    // Words: length, 5, then 3 words from word 1: 5, 5, 5.
    const Bytes stored = bytes({10, 0, 8, 0, 5, 0, 3, 0xA8, 1, 0});
    const PlaneExpansion plane = expandGamemapsPlane(stored, 0xABCD, 4);
    ASSERT_TRUE(plane.ok()) << plane.fault;
    EXPECT_EQ(plane.words, (std::vector<std::uint16_t>{5, 5, 5, 5}));
}

TEST(PlaneExpansion, FaultsNameThePass)
{
    const struct {
        const char* name;
        Bytes stored;
        const char* fault;
    } cases[] = {
        {"near pointer before the start", bytes({6, 0, 4, 0, 1, 0xA7, 3}), "a near pointer at byte 4 reaches 3 words"},
        {"far pointer beyond the output", bytes({6, 0, 4, 0, 1, 0xA8, 9, 0}),
         "a far pointer at byte 4 copies from word 9"},
        {"copy past the length word", bytes({4, 0, 4, 0, 3, 0xA7, 1}), "copies past the 4 bytes its length word"},
        {"stored plane too short", bytes({8, 0, 4, 0}), "the Carmack pass runs past the end of the stored plane"},
        {"run past the plane", bytes({8, 0, 6, 0, 0xCD, 0xAB, 3, 0, 1, 0}), "the RLEW pass writes 1 words past the 2"},
    };
    for (const auto& c : cases) {
        const PlaneExpansion plane = expandGamemapsPlane(c.stored, 0xABCD, 2);
        EXPECT_NE(plane.fault.find(c.fault), std::string::npos) << c.name << ": " << plane.fault;
    }
}

TEST(PlaneExpansion, MaptempIsRlewOnly)
{
    // A Carmack tag means nothing to MAPTEMP's single pass.
    const Bytes stored = bytes({8, 0, 0xCD, 0xAB, 3, 0, 7, 0, 2, 0xA7});
    const PlaneExpansion plane = expandMaptempPlane(stored, 0xABCD, 4);
    ASSERT_TRUE(plane.ok()) << plane.fault;
    EXPECT_EQ(plane.words, (std::vector<std::uint16_t>{7, 7, 7, 0xA702}));
}

} // namespace
} // namespace wolf::check
