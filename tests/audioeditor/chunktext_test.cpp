/*
 * Tests chunkText, which derives a display name from a chunk's bytes. A table of cases covers the
 * first word read as a length, the chunk size, text after the data, a music trailer, and zero
 * bytes ending the text. A second test checks that only printable bytes are kept.
 */
#include "audioeditor/chunktext.h"

#include "common/bytes.h"

#include <gtest/gtest.h>

namespace wolf::audio {

namespace {

// A chunk whose first word is `length`, `size` bytes long, with `tail` at the end.
Bytes chunkOf(std::uint16_t length, std::size_t size, const std::string& tail = {}, std::uint8_t fill = 1)
{
    // Needs size ≥ 2 and ≥ tail.size(). The length is stored little-endian in bytes 0 and 1, and
    // the tail overwrites the last bytes of the fill.
    Bytes chunk(size, fill);
    chunk[0] = static_cast<std::uint8_t>(length);
    chunk[1] = static_cast<std::uint8_t>(length >> 8);
    std::copy(tail.begin(), tail.end(), chunk.end() - static_cast<std::ptrdiff_t>(tail.size()));
    return chunk;
}

} // namespace

TEST(ChunkText, FollowsTheListRules)
{
    struct Case {
        const char* what;
        Bytes chunk;
        std::string text;
    };
    const Case cases[] = {
        {"shorter than 5 bytes", Bytes{1, 0, 'a', 'b'}, ""},
        {"88 bytes, first word 13", chunkOf(13, 88, "Name"), "<dummy>"},
        {"88 bytes, first word 14", chunkOf(14, 88, "Name"), "Name"},
        {"2000 bytes, first word 100", chunkOf(100, 2000, "Theme"), "Theme < 2+ chunks>"},
        {"fewer than 5 bytes after the data", chunkOf(10, 17, "Name"), ""},
        {"text after the data", chunkOf(4, 20, std::string("Door") + '\0'), "Door"},
        {"music trailer of 30 to 34 bytes skips 21 more", chunkOf(2, 37, "SONG", 'x'), "xxxxxxxSONG"},
        {"second zero ends the text", chunkOf(0, 60, std::string("One") + '\0' + "Two" + '\0' + "Three"), "OneTwo"},
        {"zeros count only past 40 bytes", chunkOf(0, 20, std::string("A") + '\0' + "B" + '\0' + "C", 0), "ABC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chunkText(c.chunk), c.text) << c.what;
    }
}

TEST(ChunkText, KeepsPrintableBytesOnly)
{
    Bytes chunk = chunkOf(0, 12);
    // The tab and both bytes of the UTF-8 "é" are dropped, while "~" and 0x7F stay.
    const std::string text = "a\tb\xC3\xA9~\x7F";
    std::copy(text.begin(), text.end(), chunk.begin() + 3);
    EXPECT_EQ(chunkText(chunk), "ab~\x7F");
}

} // namespace wolf::audio
