#pragma once

#include "common/bytes.h"
#include "common/image.h"
#include "common/palette.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace wolf::graph {

// What the third page shows of chunks that are neither pictures nor texts.

// A font as a sheet of its glyphs: 16 × 16 cells, character c in column
// c mod 16 and row c div 16, each glyph drawn at the top left of its cell
// in index 15 on 0; the window writes the character codes beside it. The
// chunk: height (16 bits), 256 glyph offsets (16 bits), 256 widths, the
// glyphs' pixels row by row. Throws FileError naming `source` when a glyph
// lies outside the chunk.
struct FontSheet {
    IndexedImage sheet;
    int cellWidth = 0;
    int cellHeight = 0;
    int glyphHeight = 0;
    std::array<int, 256> widths{};
};
FontSheet fontSheet(std::span<const std::uint8_t> chunk, const std::filesystem::path& source);

// An end screen: the DOS text screen of 80 × 25 cells, a character byte and
// an attribute byte each (ink in the low four bits, paper in the next three,
// blink in the top bit).
constexpr int textScreenColumns = 80;
constexpr int textScreenRows = 25;
struct TextCell {
    std::uint8_t character = ' ';
    std::uint8_t ink = 7;
    std::uint8_t paper = 0;
    bool blink = false;
};
// A chunk of 4007 bytes or more starts with the 7 bytes of header that the
// game skips. Missing cells of a short chunk stay blank.
std::vector<TextCell> textScreen(std::span<const std::uint8_t> chunk);
// The 16 colours of the text mode.
Rgb textColour(int index);

// "Demo of level 1: 90 frames of input, 360 tics (about 5 seconds), 273 bytes."
// A demo: the level counted from 0, its length in bytes (16 bits, the
// header's 3 bytes included), then 3 bytes for each frame, which the game
// plays at 4 tics of 1/70 s.
std::string demoSummary(std::span<const std::uint8_t> chunk);

} // namespace wolf::graph
