#pragma once

#include "common/image.h"

namespace wolf::maps {

// A sheet is a picture 160 pixels wide of 9 x 9 cells on a 10-pixel pitch,
// 16 cells a row; the tenth row and column of each pitch are gaps.
namespace sheet {
constexpr int width = 160;
constexpr int height = 1140;
constexpr int cellSide = 9;
constexpr int pitch = 10;
constexpr int cellsPerRow = 16;
constexpr int cellCount = cellsPerRow * (height / pitch); // 1824
} // namespace sheet

// Cells and symbols with a fixed meaning.
namespace cell {
constexpr int darkSides = 1040; // + plane-0 code, for codes below 106
constexpr int lastDarkSide = 1145;
constexpr int blank = 1146;
constexpr int generic = 1147; // a defined code without a picture of its own
constexpr int marker = 1151;
constexpr int undefinedSolid = 1152; // + code mod 256
constexpr int undefinedObject = 1408;
constexpr int secondSpecialSymbol = 21;
constexpr int firstFloorSymbol = 106;
constexpr int background = 256;   // the empty background symbol
constexpr int hiddenObject = 257; // keeps an object out of the object picker
} // namespace cell

inline int cellX(int n)
{
    return (n % sheet::cellsPerRow) * sheet::pitch;
}
inline int cellY(int n)
{
    return (n / sheet::cellsPerRow) * sheet::pitch;
}
inline bool isCell(int n)
{
    return n >= 0 && n < sheet::cellCount;
}

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb darkGrey{32, 32, 32};

// Copies a w x h block of `from` at (fx, fy) to (tx, ty) of `to`.
void copyBlock(const RgbImage& from, int fx, int fy, int w, int h, RgbImage& to, int tx, int ty);

// Cell m of one sheet into cell n of another (or the same) sheet.
void copyCell(const RgbImage& from, int m, RgbImage& to, int n);

// Only the pixels of cell m that are not black, so black leaves the target
// visible.
void drawCellOver(const RgbImage& from, int m, RgbImage& to, int n);

// Cell m scaled onto the w x h rectangle at (x, y); each target pixel takes
// the source pixel under its position.
void copyCellScaled(const RgbImage& from, int m, RgbImage& to, int x, int y, int w, int h);

// A whole picture scaled onto a rectangle the same way.
void copyScaled(const RgbImage& from, RgbImage& to, int x, int y, int w, int h);

void fillRect(RgbImage& picture, int x, int y, int w, int h, Rgb colour);

// White where the sheet is black, black elsewhere: AND the mask, then OR the
// picture, and black picture pixels leave what lies beneath.
RgbImage maskOf(const RgbImage& sheetPicture);

} // namespace wolf::maps
