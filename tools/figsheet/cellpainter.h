#pragma once

#include "common/image.h"

#include <string>

namespace wolf::figsheet {

// The sheet is 16 cells wide on a 10-pixel pitch; each cell is 9 x 9.
constexpr int sheetWidth = 160;
constexpr int sheetHeight = 1140;
constexpr int cellSize = 9;
constexpr int cellPitch = 10;
constexpr int cellsPerRow = 16;

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};

// Colour arithmetic for shading symbols.
Rgb scaled(Rgb colour, int numerator, int denominator);
// Black or white, whichever reads better on `background`.
Rgb contrasting(Rgb background);

// Draws into one cell of the sheet with cell-relative coordinates; anything
// outside the 9 x 9 square is clipped, so a symbol never spills into the gaps.
class CellPainter {
public:
    CellPainter(RgbImage& sheet, int cell);

    void pixel(int x, int y, Rgb colour);
    void fill(Rgb colour) { rect(0, 0, cellSize, cellSize, colour); }
    void rect(int x, int y, int width, int height, Rgb colour);
    void frame(Rgb colour);
    void line(int x0, int y0, int x1, int y1, Rgb colour);
    // Text in the 3 x 5 font (digits, upper-case hex letters and a few more),
    // one blank column between characters.
    void text(int x, int y, const std::string& characters, Rgb colour);
    // A number centred in the cell (up to two characters fit).
    void centredText(const std::string& characters, Rgb colour, int y = 2);

private:
    RgbImage& sheet_;
    int left_;
    int top_;
};

} // namespace wolf::figsheet
