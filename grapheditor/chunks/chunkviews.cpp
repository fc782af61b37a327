/*
 * Turns decoded chunk bytes into views. A font chunk becomes a 16 × 16 sheet of glyph cells, and
 * an end screen becomes text-mode cells coloured from a fixed 16-colour table. A demo becomes a
 * one-line summary of its level, steps and play time.
 */
#include "chunkviews.h"

#include "common/error.h"

#include <algorithm>

namespace wolf::graph {

namespace {

constexpr int glyphCount = 256;
// A font chunk starts with a 16-bit height, 256 16-bit glyph offsets and 256 one-byte widths, 770
// bytes in all.
constexpr int fontHeaderSize = 2 + 2 * glyphCount + glyphCount;
constexpr std::uint8_t inkIndex = 15;
// The game plays a demo at a fixed 4 tics of 1/70 s per recorded step.
constexpr int demoTicsPerStep = 4;
constexpr int ticsPerSecond = 70;
// The game copies its end screen to the text screen from byte 7 of the chunk.
constexpr std::size_t endScreenHeader = 7;

int u16At(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8);
}

} // namespace

FontSheet fontSheet(std::span<const std::uint8_t> chunk, const std::filesystem::path& source)
{
    if (chunk.size() < fontHeaderSize) {
        throw FileError(source, "the font chunk is shorter than its header");
    }
    FontSheet font;
    font.glyphHeight = u16At(chunk, 0);
    int widest = 1;
    for (int c = 0; c < glyphCount; ++c) {
        font.widths[static_cast<std::size_t>(c)] = chunk[static_cast<std::size_t>(2 + 2 * glyphCount + c)];
        widest = std::max(widest, font.widths[static_cast<std::size_t>(c)]);
    }
    // Each cell has a pixel of margin on every side. widest starts at 1, so a font whose widths
    // are all zero still gets 3-pixel-wide cells.
    font.cellWidth = widest + 2;
    font.cellHeight = font.glyphHeight + 2;
    font.sheet = IndexedImage(16 * font.cellWidth, 16 * font.cellHeight);
    for (int c = 0; c < glyphCount; ++c) {
        const int width = font.widths[static_cast<std::size_t>(c)];
        const std::size_t offset = static_cast<std::size_t>(u16At(chunk, static_cast<std::size_t>(2 + 2 * c)));
        if (width == 0) {
            continue;
        }
        // A glyph is width × height bytes from its offset, one byte per pixel, row by row; any
        // nonzero byte sets ink index 15.
        if (offset + static_cast<std::size_t>(width * font.glyphHeight) > chunk.size()) {
            throw FileError(source, "glyph " + std::to_string(c) + " of the font lies outside the chunk");
        }
        const int left = (c % 16) * font.cellWidth + 1;
        const int top = (c / 16) * font.cellHeight + 1;
        for (int y = 0; y < font.glyphHeight; ++y) {
            for (int x = 0; x < width; ++x) {
                if (chunk[offset + static_cast<std::size_t>(y * width + x)] != 0) {
                    font.sheet.set(left + x, top + y, inkIndex);
                }
            }
        }
    }
    return font;
}

std::vector<TextCell> textScreen(std::span<const std::uint8_t> chunk)
{
    std::vector<TextCell> cells(static_cast<std::size_t>(textScreenColumns * textScreenRows));
    const std::size_t screenBytes = 2 * cells.size();
    // The 7-byte header is skipped only when the chunk holds it plus a full screen at two bytes
    // per cell. Shorter chunks are read from byte 0, and cells past the end stay default.
    const std::size_t start = chunk.size() >= screenBytes + endScreenHeader ? endScreenHeader : 0;
    for (std::size_t i = 0; i < cells.size() && start + 2 * i + 1 < chunk.size(); ++i) {
        const std::uint8_t attribute = chunk[start + 2 * i + 1];
        // The low four attribute bits give the foreground, the next three the background, and the
        // top bit the flag.
        cells[i] = {chunk[start + 2 * i], static_cast<std::uint8_t>(attribute & 0x0F),
                    static_cast<std::uint8_t>((attribute >> 4) & 0x07), (attribute & 0x80) != 0};
    }
    return cells;
}

Rgb textColour(int index)
{
    static constexpr Rgb colours[16] = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                                        {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                                        {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                                        {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
    // Only the low four bits select a colour, so any index stays inside the table.
    return colours[index & 0x0F];
}

std::string demoSummary(std::span<const std::uint8_t> chunk)
{
    if (chunk.size() < 3) {
        return "Demo of " + std::to_string(chunk.size()) + " bytes: too short for a demo.";
    }
    const int length = u16At(chunk, 1);
    // The 16-bit length at byte 1 is capped at the chunk size, and the 3 header bytes are left out
    // at 3 bytes per step. For example, length 903 gives 300 steps, 1200 tics and about 17
    // seconds.
    const int steps = std::max(0, (std::min<int>(length, static_cast<int>(chunk.size())) - 3) / 3);
    const int tics = steps * demoTicsPerStep;
    return "Demo of level " + std::to_string(chunk[0] + 1) + ": " + std::to_string(steps) + " frames of input, "
           + std::to_string(tics) + " tics (about " + std::to_string((tics + ticsPerSecond / 2) / ticsPerSecond)
           + " seconds), " + std::to_string(length) + " bytes.";
}

} // namespace wolf::graph
