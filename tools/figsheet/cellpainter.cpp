/*
 * Paints symbols into single cells of the shared RGB sheet, using coordinates relative to the
 * cell. Every shape method ends in `pixel`, which clips to the 9 x 9 cell, so rectangles, frames,
 * lines and text that run past the edge are cut off rather than reaching a neighbouring cell. Two
 * free helpers, `scaled` and `contrasting`, derive shades and label colours from a base colour.
 */
#include "cellpainter.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace wolf::figsheet {

namespace {

// 3 x 5 glyphs, one row per entry, bit 2 the left column.
struct Glyph {
    char character;
    std::array<std::uint8_t, 5> rows;
};

constexpr Glyph glyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'P', {6, 5, 6, 4, 4}}, {'S', {3, 4, 2, 1, 6}}, {'?', {6, 1, 2, 0, 2}}, {'X', {5, 5, 2, 5, 5}},
    {'H', {5, 5, 7, 5, 5}}, {'G', {3, 4, 5, 5, 3}}, {'T', {7, 2, 2, 2, 2}}, {'W', {5, 5, 5, 7, 5}},
    {'M', {5, 7, 7, 5, 5}}, {'K', {5, 5, 6, 5, 5}}, {'U', {5, 5, 5, 5, 7}}, {'R', {6, 5, 6, 5, 5}},
};

// Linear search through the small table; characters with no glyph give null.
const Glyph* glyphFor(char c)
{
    for (const Glyph& glyph : glyphs) {
        if (glyph.character == c) {
            return &glyph;
        }
    }
    return nullptr;
}

} // namespace

Rgb scaled(Rgb colour, int numerator, int denominator)
{
    const auto channel = [&](std::uint8_t value) {
        // Integer division truncates, for example 128 * 3 / 4 = 96. Only a ratio above one can go
        // past 255, for example 240 * 5 / 4 = 300, which is then clamped to 255.
        const int scaledValue = value * numerator / denominator;
        return static_cast<std::uint8_t>(scaledValue > 255 ? 255 : scaledValue);
    };
    return {channel(colour.r), channel(colour.g), channel(colour.b)};
}

Rgb contrasting(Rgb background)
{
    // A weighted sum of the channels from 0 to 2550. Grey 128 gives 1280, which is under 1300, so
    // it gets white; 232 grey gives 2320 and gets black.
    const int brightness = background.r * 3 + background.g * 6 + background.b;
    return brightness > 1300 ? black : white;
}

CellPainter::CellPainter(RgbImage& sheet, int cell)
    : sheet_(sheet)
    , left_((cell % cellsPerRow) * cellPitch)
    , top_((cell / cellsPerRow) * cellPitch)
{
}

void CellPainter::pixel(int x, int y, Rgb colour)
{
    // Clipping to the cell keeps the one-pixel gap rows and columns between cells untouched, so
    // nothing drawn in a cell can overwrite the ceiling colours kept there.
    if (x >= 0 && x < cellSize && y >= 0 && y < cellSize) {
        sheet_.set(left_ + x, top_ + y, colour);
    }
}

void CellPainter::rect(int x, int y, int width, int height, Rgb colour)
{
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) {
            pixel(col, row, colour);
        }
    }
}

// Four one-pixel strips along the edges; the corners are painted twice.
void CellPainter::frame(Rgb colour)
{
    rect(0, 0, cellSize, 1, colour);
    rect(0, cellSize - 1, cellSize, 1, colour);
    rect(0, 0, 1, cellSize, colour);
    rect(cellSize - 1, 0, 1, cellSize, colour);
}

void CellPainter::line(int x0, int y0, int x1, int y1, Rgb colour)
{
    // Straight and diagonal lines are all the symbols need.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        // Steps along the longer axis, one pixel per step, with the shorter axis moving by
        // truncating division. Going east from (1, 4) to (7, 4) takes 6 steps and paints x = 1..7.
        // A zero-length line paints only its start point.
        const int x = steps == 0 ? x0 : x0 + (x1 - x0) * i / steps;
        const int y = steps == 0 ? y0 : y0 + (y1 - y0) * i / steps;
        pixel(x, y, colour);
    }
}

void CellPainter::text(int x, int y, const std::string& characters, Rgb colour)
{
    for (const char c : characters) {
        if (const Glyph* glyph = glyphFor(c)) {
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 3; ++col) {
                    // `4 >> col` tests bit 2, then bit 1, then bit 0, for columns 0, 1 and 2.
                    if (glyph->rows[static_cast<std::size_t>(row)] & (4 >> col)) {
                        pixel(x + col, y + row, colour);
                    }
                }
            }
        }
        // Advances even past characters with no glyph, so they leave a blank of one character
        // width.
        x += 4;
    }
}

void CellPainter::centredText(const std::string& characters, Rgb colour, int y)
{
    // Three columns per character plus one gap between characters. One character is 3 wide and
    // starts at x = 3; two are 7 wide and start at x = 1. Three would start at x = -1 and be
    // clipped.
    const int width = static_cast<int>(characters.size()) * 4 - 1;
    text((cellSize - width) / 2, y, characters, colour);
}

} // namespace wolf::figsheet
