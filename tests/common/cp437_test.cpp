/*
 * Tests the code page 437 conversions: the round trip of all 256 bytes, screen glyphs for control
 * bytes, and refusal of characters the code page lacks.
 */
#include "common/cp437.h"

#include <gtest/gtest.h>

namespace wolf {
namespace {

TEST(Cp437, EveryByteComesBackAndTheUpperHalfIsDistinct)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    // Text conversion keeps control bytes as control characters, unlike cp437Glyph below.
    const std::u16string text = cp437ToUnicode(all);
    EXPECT_EQ(unicodeToCp437(text), all);
    EXPECT_EQ(text[0x0D], u'\r');
    EXPECT_EQ(text[0x41], u'A');
    EXPECT_EQ(text[0x81], u'ü');
    EXPECT_EQ(text[0xB0], u'░');
    EXPECT_EQ(text[0xDB], u'█');
    EXPECT_EQ(text[0xE1], u'ß');
    EXPECT_EQ(text[0xFF], u'\u00A0');
}

TEST(Cp437, ScreenGlyphsShowTheControlBytes)
{
    EXPECT_EQ(cp437Glyph(0x00), u' ');
    EXPECT_EQ(cp437Glyph(0x01), u'☺');
    EXPECT_EQ(cp437Glyph(0x0D), u'♪');
    EXPECT_EQ(cp437Glyph(0x7F), u'⌂');
    EXPECT_EQ(cp437Glyph(0xC4), u'─');
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte)
{
    EXPECT_EQ(unicodeToCp437(u'€'), std::nullopt);
    // A single missing character refuses the whole string.
    EXPECT_EQ(unicodeToCp437(u"Preis 5 €"), std::nullopt);
    // The literal is split because a hex escape takes every following hex digit, and "e" would
    // otherwise join \xE1.
    EXPECT_EQ(unicodeToCp437(u"Grüße"), std::optional<std::string>("Gr\x81\xE1"
                                                                   "e"));
}

} // namespace
} // namespace wolf
