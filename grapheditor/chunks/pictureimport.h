#pragma once

#include "chunkcatalog.h"
#include "common/prompts.h"
#include "planarpicture.h"

#include "grapheditor/codec/codetable.h"

#include "common/bytes.h"
#include "common/image.h"
#include "common/palette.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace wolf::graph {

// A picture brought into the palette in use, waiting for USE.
struct PictureImport {
    IndexedImage picture;
    // The sum of every pixel's squared colour distance; above 0 when colours
    // had to change.
    std::uint64_t totalDistance = 0;
    // The lower preview's zoom and its size label ("64x64").
    Zoom zoom;
    std::string sizeLabel;

    PictureSize size() const { return {picture.width, picture.height}; }
};

// For each index, the index of the same colour whose Huffman code is
// shortest (the lowest on ties), so an imported picture compresses as small
// as it can.
std::array<std::uint8_t, 256> shortestCodeRemap(const Palette& palette, const CodeTable& codes);

// The question asked before importing a picture of more than 65,536 pixels.
inline constexpr const char* largePictureQuestion = "Picture larger than 64 KB. Continue?";

// Clips and checks a loaded picture and matches its colours to the palette.
// `selected` is the picture-table entry of the chunk it shall replace, or
// nothing for a new item. Says "Clipped to …", asks "Clip height to … ?",
// refuses with "Picture too large", asks "Picture larger than 64 KB.
// Continue?" and "Picture dimensions differ. Continue?"; a refused import
// returns nothing.
std::optional<PictureImport> importPicture(const RgbImage& loaded, const Palette& palette, const CodeTable& codes,
                                           const std::optional<PictureSize>& selected, Prompts& prompts);

// The import file's bytes: the picture in planar layout. Says "Colors will
// be adjusted to the palette used" when colours changed. The caller sets the
// chunk's picture-table entry to the import's size.
Bytes writePictureImport(const PictureImport& import, Prompts& prompts);

// Paints 2 × 2 blocks of all 256 indices from (16, 16) on into the shown
// picture (rows 48 to 79 repeat them), after "Picture too small" for a
// picture under 48 × 48 and the question "Insert palette here?". Returns
// whether it painted.
bool paintPaletteSwatch(IndexedImage& shown, Prompts& prompts);

// Said after the game was saved with the swatch, before it is restored.
inline const std::string paletteCaptureMessage =
    "You can start the mod and the Palette Tool now. After having captured a screenshot, please press OK to "
    "restore the mod";

} // namespace wolf::graph
