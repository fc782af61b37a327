/*
 * Checks requireImportFits for each chunk type against a table of files: each case gives either no
 * reason, for a file that must fit, or the exact reason its FileError must carry. The builders
 * make minimal files of each kind: a font with one glyph behind its tables, buffers that start
 * with a BMP or PNG magic, and raw text. refusal also checks that the error names the path it was
 * given.
 */
#include "grapheditor/chunks/importfit.h"

#include "common/bytes.h"
#include "common/error.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace wolf::graph {
namespace {

// A font of height 8 with one glyph of width 4 behind the tables.
Bytes font()
{
    // Layout: a 2-byte height, 256 two-byte offsets and 256 one-byte widths make 2 + 512 + 256 =
    // 770 bytes, so every offset of 770 points just past the tables.
    ByteWriter chunk;
    chunk.u16(8);
    for (int c = 0; c < 256; ++c) {
        chunk.u16(770);
    }
    for (int c = 0; c < 256; ++c) {
        chunk.u8(c == 'A' ? 4 : 0);
    }
    // The only glyph, 'A', is 4 wide and 8 high: 4 × 8 = 32 bytes.
    chunk.append(Bytes(32, 15));
    return chunk.take();
}

Bytes withMagic(const std::string& magic, std::size_t size)
{
    // Only the first bytes carry the magic; the rest is filler of value 7, and size sets the file
    // length, such as 1078 for the BMP.
    Bytes bytes(size, 7);
    std::copy(magic.begin(), magic.end(), bytes.begin());
    return bytes;
}

Bytes textBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// The reason a refused file gives; nothing when it fits.
std::optional<std::string> refusal(ChunkType type, int chunk, const Bytes& bytes)
{
    try {
        // The path is only named in the error; the bytes are judged as given, and no file is read.
        requireImportFits(type, chunk, bytes, "in/file.bin");
        return std::nullopt;
    } catch (const FileError& error) {
        // EXPECT, not ASSERT, because an ASSERT cannot return from a function that returns a
        // value.
        EXPECT_EQ(error.path(), "in/file.bin");
        return error.reason();
    }
}

TEST(ImportFit, EachChunkTypeTakesItsOwnFilesOnly)
{
    const Bytes bmp = withMagic("BM", 1078);
    const Bytes png = withMagic("\x89PNG", 300);
    Bytes truncatedFont = font();
    // 780 bytes keep the 770 bytes of tables but only 10 of the 32 glyph bytes, so the file is
    // refused as data of no chunk type, not as a font.
    truncatedFont.resize(780);
    const Bytes demo{0, 10, 0, 0, 1, 2, 3, 4, 5, 6};
    const struct {
        ChunkType type;
        Bytes file;
        const char* refused; // nullptr: it fits
    } cases[] = {
        {ChunkType::Font, font(), nullptr},
        {ChunkType::Font, bmp, "it is a picture, and chunk 1 is a font: nothing was stored"},
        {ChunkType::Font, truncatedFont, "it is data of no chunk type, and chunk 1 is a font: nothing was stored"},
        {ChunkType::Picture, bmp, nullptr},
        {ChunkType::Picture, png, nullptr},
        {ChunkType::Picture, font(), "it is a font, and chunk 1 is a picture: nothing was stored"},
        {ChunkType::Text, textBytes("Hello\r\n^E\r\n"), nullptr},
        {ChunkType::Text, bmp, "it is a picture, and chunk 1 is a text: nothing was stored"},
        {ChunkType::Text, font(), "it is a font, and chunk 1 is a text: nothing was stored"},
        {ChunkType::Palette, Bytes(768, 20), nullptr},
        {ChunkType::Palette, textBytes("JASC-PAL\r\n0100\r\n256\r\n"), nullptr},
        {ChunkType::Palette, bmp, "it is a picture, and chunk 1 is a palette: nothing was stored"},
        {ChunkType::Demo, demo, nullptr},
        {ChunkType::Demo, bmp, "it is a picture, and chunk 1 is a demo: nothing was stored"},
        {ChunkType::Demo, Bytes{0, 200, 0, 0, 1},
         "it is data of no chunk type, and chunk 1 is a demo: nothing was stored"},
        {ChunkType::Endscreen, Bytes(4000, 0x17), nullptr},
        {ChunkType::Endscreen, bmp, "it is a picture, and chunk 1 is an end screen: nothing was stored"},
        {ChunkType::Tiles, bmp, nullptr},
        {ChunkType::Tiles, Bytes(2240, 3), nullptr},
        {ChunkType::Tiles, font(), "it is a font, and chunk 1 is the 8x8 tiles: nothing was stored"},
        {ChunkType::Null, bmp, nullptr},
    };
    for (const auto& c : cases) {
        // Every case uses chunk 1, which is why each message says "chunk 1".
        const auto found = refusal(c.type, 1, c.file);
        if (c.refused == nullptr) {
            EXPECT_EQ(found, std::nullopt) << chunkTypeWord(c.type);
        } else {
            // value_or("fits") turns a file that was wrongly accepted into a readable mismatch
            // instead of a bad_optional_access.
            EXPECT_EQ(found.value_or("fits"), c.refused) << chunkTypeWord(c.type);
        }
    }
}

} // namespace
} // namespace wolf::graph
