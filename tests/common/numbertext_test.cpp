/*
 * Tests number formatting into right-aligned fields four, six and eight characters wide, and
 * conversion between UTF-8 and single-byte text, in both directions.
 */
#include "common/latin1.h"
#include "common/numbertext.h"

#include <gtest/gtest.h>

namespace wolf {

TEST(NumberText, EachFormPadsAndOverflowsByItsRule)
{
    struct Case {
        std::int64_t value;
        std::string four, six, eight;
    };
    // A value that fits is padded with spaces on the left. A value that is too long is handled
    // differently by each form. The four form keeps every digit. The six form keeps the last six,
    // so 1234567 becomes 234567. The eight form keeps the last eight, so 123456789 becomes
    // 23456789. The eight form also shows zero as blanks.
    const Case cases[] = {
        {7, "   7", "     7", "       7"},          {0, "   0", "     0", "        "},
        {-999, "-999", "  -999", "    -999"},       {-1000, "-1000", " -1000", "   -1000"},
        {9999, "9999", "  9999", "    9999"},       {12345, "12345", " 12345", "   12345"},
        {1234567, "1234567", "234567", " 1234567"}, {123456789, "123456789", "456789", "23456789"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rightAligned4(c.value), c.four) << c.value;
        EXPECT_EQ(rightAligned6(c.value), c.six) << c.value;
        EXPECT_EQ(rightAligned8(c.value), c.eight) << c.value;
    }
}

TEST(Latin1, ConvertsBothWays)
{
    // A sequence that maps to one byte becomes that byte. A bad continuation byte, a lone lead
    // byte or a sequence cut off at the end passes through unchanged.
    EXPECT_EQ(utf8ToLatin1("\xC3\xA9"), "\xE9");
    EXPECT_EQ(utf8ToLatin1("\xC2\xB0"), "\xB0");
    EXPECT_EQ(utf8ToLatin1("\xE2\x82\xAC"), "\x80");
    EXPECT_EQ(utf8ToLatin1("\xC3\x41"), "\xC3\x41");
    EXPECT_EQ(utf8ToLatin1("\xC3"), "\xC3");
    EXPECT_EQ(utf8ToLatin1("ab\xE2\x82"), "ab\xE2\x82");

    EXPECT_EQ(latin1ToUtf8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(latin1ToUtf8("\xB0"), "\xC2\xB0");
    EXPECT_EQ(latin1ToUtf8("\xE9"), "\xC3\xA9");
    EXPECT_EQ(latin1ToUtf8("Level 1"), "Level 1");
    // Every byte from 1 to 255 must survive the trip to UTF-8 and back.
    std::string all;
    for (int c = 1; c < 256; ++c) {
        all += static_cast<char>(c);
    }
    EXPECT_EQ(utf8ToLatin1(latin1ToUtf8(all)), all);
}

} // namespace wolf
