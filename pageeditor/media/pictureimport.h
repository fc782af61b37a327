#pragma once

#include "common/prompts.h"

#include "common/image.h"
#include "common/palette.h"

#include <string>

namespace wolf::page {

std::string pictureSizeQuestion(int width, int height, int side);
inline const std::string coloursAdjustedQuestion = "Colors adjusted to game palette. Disable this message?)";

struct ImportedPicture {
    IndexedImage picture; // S × S palette indices
    bool resized = false;
    bool coloursAdjusted = false;
};

// Brings a loaded picture (any size, RGB) to S × S in the palette: sampled
// at the centres of the source cells, each pixel the nearest palette colour.
// The two messages are run-time switches: answering Yes switches one off for
// the rest of the run; the flags are set regardless.
class PictureImporter {
public:
    ImportedPicture import(const RgbImage& loaded, int side, const Palette& palette, Prompts& prompts);

private:
    bool sizeMessageOn_ = true;
    bool colourMessageOn_ = true;
};

// Scaling and matching without questions: returns the picture and whether it
// was resized and colour-adjusted.
ImportedPicture matchPicture(const RgbImage& loaded, int side, const Palette& palette);

} // namespace wolf::page
