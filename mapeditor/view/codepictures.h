#pragma once

#include "codepages.h"
#include "pagethumbnails.h"

#include "common/image.h"

namespace wolf::maps {

// The code picture sheet: a working copy of the symbol sheet in which cell n
// pictures entry n (plane-0 codes 0..255, objects 256..895 as plane value +
// 256, dark sides of codes below 106 at 1040 + code, undefined codes at
// 1152 + code mod 256 and 1408 + code mod 256), with the masks that draw
// symbols and code pictures transparently over a tile.
class CodePictures {
public:
    // Builds the code pictures from the symbol sheet and the definitions.
    CodePictures(RgbImage symbols, const CodeContext& context);

    // Draws the wall tiles of the page file into the cells of the wall codes
    // that have no symbol of their own, after reading a page file.
    void drawWallTiles(const PagePictures& pages, const CodeContext& context);

    const RgbImage& symbols() const { return symbols_; }
    const RgbImage& sheet() const { return sheet_; }
    const RgbImage& symbolMask() const { return symbolMask_; }
    const RgbImage& sheetMask() const { return sheetMask_; }

    // Cell n of the code picture sheet as a 9 x 9 picture.
    RgbImage cell(int n) const;

private:
    void blankCells(int first, int last);
    void applyBuiltInSymbols(const CodeContext& context);
    void applyDefinedSymbols(const CodeContext& context);

    RgbImage symbols_;
    RgbImage sheet_;
    RgbImage symbolMask_;
    RgbImage sheetMask_;
};

} // namespace wolf::maps
