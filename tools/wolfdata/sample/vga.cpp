/*
 * Builds the sample game's graphics chunks and writes them as VGAGRAPH, VGAHEAD and VGADICT. Chunk
 * 0 is the picture-size table, followed by two fonts, four pictures, an 80 × 25 end screen, a
 * palette for the spear option only, an end-art text and a demo. One Huffman dictionary is built
 * from all chunks run together, so its code table covers every byte that occurs. Each chunk is
 * then stored as its decoded length and its encoded bytes. An offset is taken before each chunk
 * and one after the last, and these form the header.
 */
#include "../samplegame.h"

#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/chunks/planarpicture.h"
#include "grapheditor/codec/codetable.h"
#include "grapheditor/codec/huffmanbuilder.h"
#include "grapheditor/codec/huffmanencoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/bytes.h"
#include "common/files.h"
#include "common/image.h"

#include <string>
#include <vector>

namespace wolf::cli {

namespace {

// A proportional font: height, 256 glyph offsets, 256 widths, then the
// glyphs' pixels row by row (0 = clear, 15 = ink).
Bytes font(int height, int width)
{
    ByteWriter chunk;
    chunk.u16(static_cast<std::uint16_t>(height));
    // 2 height bytes, 512 bytes of offsets and 256 of widths make 770; offsets count from the
    // chunk start, so the first glyph, space, sits at 770.
    const int headerSize = 2 + 2 * 256 + 256;
    Bytes pixels;
    std::vector<std::uint16_t> offsets(256, 0);
    std::vector<std::uint8_t> widths(256, 0);
    // Only characters 32 to 127 get glyphs; the rest keep offset 0 and width 0.
    for (int c = 32; c < 128; ++c) {
        offsets[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(headerSize + pixels.size());
        // For font(8, 6), space is 3 wide, so character 33 starts at 770 + 8 × 3 = 794.
        widths[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c == ' ' ? width / 2 : width);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < widths[static_cast<std::size_t>(c)]; ++x) {
                // A box with the character's bits inside: readable enough to
                // tell the glyphs apart.
                const bool edge = x == 0 || y == 0 || y == height - 1;
                // (x + y) % 7 picks which bit of the character code shows, and the last column
                // stays clear as spacing.
                const bool bit = ((c >> ((x + y) % 7)) & 1) != 0 && x < width - 1;
                // Space still has pixels in the data, but they are all clear.
                pixels.push_back(c != ' ' && (edge || bit) ? 15 : 0);
            }
        }
    }
    for (const std::uint16_t offset : offsets) {
        chunk.u16(offset);
    }
    chunk.append(widths);
    chunk.append(pixels);
    return chunk.take();
}

// A picture in the game's planar layout, drawn by `colour(x, y)`.
template <typename Colour> Bytes picture(int width, int height, Colour colour)
{
    IndexedImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.set(x, y, static_cast<std::uint8_t>(colour(x, y)));
        }
    }
    return graph::pictureToPlanar(image);
}

// A text-mode screen of 80 × 25 characters and colours, shown on quitting.
Bytes endScreen()
{
    const std::string lines[] = {"",
                                 "",
                                 "   Thank you for playing this sample game.",
                                 "   It was written by wolfdata to try out the editors.",
                                 "",
                                 "   Every byte of it is our own."};
    Bytes screen;
    for (int row = 0; row < 25; ++row) {
        const std::string text = row < 6 ? lines[row] : "";
        for (int column = 0; column < 80; ++column) {
            // Two bytes per cell, character then attribute, make 4000 bytes in all; rows after the
            // sixth are blank.
            screen.push_back(static_cast<std::uint8_t>(
                column < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(column)] : ' '));
            // The first and last rows take one attribute, and all other rows take another.
            screen.push_back(row == 0 || row == 24 ? 0x4F : 0x1E);
        }
    }
    return screen;
}

Bytes endArtText()
{
    const std::string text = "^P\r\n"
                             "^C0\r\n"
                             "^G24,40,2\r\n"
                             "The sample mission is over.\r\n"
                             "The walls were drawn by a program,\r\n"
                             "and so was this text.\r\n"
                             "^E\r\n";
    return Bytes(text.begin(), text.end());
}

// A recorded demo: the level, a length, then (buttons, turn, move) triples.
Bytes demo(int level, int steps)
{
    ByteWriter chunk;
    chunk.u8(static_cast<std::uint8_t>(level));
    // The length counts the 3 bytes of level and length plus each triple, so 90 steps give 273.
    chunk.u16(static_cast<std::uint16_t>(3 + 3 * steps));
    const std::uint8_t moves[] = {0, 100, 200, 220, 255};
    for (int i = 0; i < steps; ++i) {
        // Buttons cycle 0 to 3, turn takes the next value each step, and move changes only every
        // third step.
        chunk.u8(static_cast<std::uint8_t>(i % 4));
        chunk.u8(moves[i % 5]);
        chunk.u8(moves[(i / 3) % 5]);
    }
    return chunk.take();
}

// 6-bit colours: a grey ramp, then a cube of reds, greens and blues.
Bytes paletteChunk()
{
    Bytes chunk;
    for (int i = 0; i < 256; ++i) {
        if (i < 64) {
            chunk.insert(chunk.end(),
                         {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)});
        } else {
            const int j = i - 64;
            // The other 192 entries take j % 4, j / 4 % 4 and j / 16 % 4, each times 21, giving
            // levels 0, 21, 42 and 63. The 64-colour cube repeats three times; for example, j = 37
            // gives 21, 21, 42.
            chunk.insert(chunk.end(), {static_cast<std::uint8_t>(j % 4 * 21), static_cast<std::uint8_t>(j / 4 % 4 * 21),
                                       static_cast<std::uint8_t>(j / 16 % 4 * 21)});
        }
    }
    return chunk;
}

} // namespace

void writeSampleGraphics(const SampleGameOptions& options)
{
    // The sizes must match the order and sizes of the four picture chunks below.
    const struct {
        int width;
        int height;
    } sizes[] = {{64, 64}, {320, 40}, {32, 32}, {48, 48}};
    std::vector<Bytes> chunks;
    ByteWriter table;
    for (const auto& size : sizes) {
        table.u16(static_cast<std::uint16_t>(size.width));
        table.u16(static_cast<std::uint16_t>(size.height));
    }
    chunks.push_back(table.take());
    chunks.push_back(font(8, 6));
    chunks.push_back(font(10, 8));
    chunks.push_back(
        picture(64, 64, [](int x, int y) { return x == 0 || y == 0 || x == 63 || y == 63 ? 15 : 1 + (x ^ y) % 8; }));
    chunks.push_back(picture(320, 40, [](int x, int y) { return y < 2 || y > 37 ? 29 : 25 + (x / 40) % 4; }));
    chunks.push_back(
        picture(32, 32, [](int x, int y) { return (x - 16) * (x - 16) + (y - 16) * (y - 16) < 144 ? 40 : 0; }));
    chunks.push_back(picture(48, 48, [](int x, int y) { return (x / 6 + y / 6) % 2 == 0 ? 31 : 24; }));
    chunks.push_back(endScreen());
    // Because the palette is present only for spear, the text and demo chunks sit one number later
    // in that game.
    if (options.spear) {
        chunks.push_back(paletteChunk());
    }
    chunks.push_back(endArtText());
    chunks.push_back(demo(0, 90));

    Bytes all;
    for (const Bytes& chunk : chunks) {
        all.insert(all.end(), chunk.begin(), chunk.end());
    }
    const Bytes dictionary = graph::buildDictionary(all);
    const graph::CodeTable codes(graph::HuffmanTree::fromBytes(dictionary, "VGADICT"));
    ByteWriter graphics;
    std::vector<std::uint32_t> offsets;
    for (const Bytes& chunk : chunks) {
        // Each offset points at the chunk's length field, because it is taken before that field is
        // written.
        offsets.push_back(static_cast<std::uint32_t>(graphics.size()));
        // The stored length is the decoded size, not the encoded one.
        graphics.u32(static_cast<std::uint32_t>(chunk.size()));
        graphics.append(graph::huffmanEncodeChunk(codes, chunk));
    }
    // A final offset marks the end, so the header holds one entry more than there are chunks.
    offsets.push_back(static_cast<std::uint32_t>(graphics.size()));

    const std::string extension = options.spear ? ".SOD" : ".WL6";
    writeFileAtomic(options.dir / ("VGADICT" + extension), dictionary);
    writeFileAtomic(options.dir / ("VGAHEAD" + extension), graph::headerBytes(offsets));
    writeFileAtomic(options.dir / ("VGAGRAPH" + extension), graphics.bytes());
}

} // namespace wolf::cli
