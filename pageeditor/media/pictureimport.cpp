/*
 * Converts a loaded RGB picture into a side × side picture of palette indices, with two optional
 * questions around it. matchPicture samples and colour-matches without asking.
 * PictureImporter::import asks about resizing before matching and about adjusted colours after it.
 * Each question stays off for the rest of that importer's life once answered Yes.
 */
#include "pictureimport.h"

#include "common/nearestcolours.h"

#include <algorithm>

namespace wolf::page {

std::string pictureSizeQuestion(int width, int height, int side)
{
    return "Picture is " + std::to_string(width) + "x" + std::to_string(height) + " pixels and will be transformed into"
           + " " + std::to_string(side) + "x" + std::to_string(side) + " pixels" + " Disable this message?";
}

ImportedPicture matchPicture(const RgbImage& loaded, int side, const Palette& palette)
{
    // The result is always side × side, even for an empty picture, which returns it unfilled with
    // resized already set.
    ImportedPicture result{IndexedImage(side, side)};
    result.resized = loaded.width != side || loaded.height != side;
    if (loaded.width <= 0 || loaded.height <= 0) {
        return result;
    }
    // Single precision, as the source cells have always been computed.
    const float fx = static_cast<float>(loaded.width) / static_cast<float>(side);
    const float fy = static_cast<float>(loaded.height) / static_cast<float>(side);
    std::uint64_t total = 0;
    NearestColours nearestTo(palette);
    for (int y = 0; y < side; ++y) {
        // The min keeps a centre that rounds past the last row inside the picture.
        const int sy = std::min(static_cast<int>(static_cast<float>(y) * fy + fy / 2.0f), loaded.height - 1);
        for (int x = 0; x < side; ++x) {
            const int sx = std::min(static_cast<int>(static_cast<float>(x) * fx + fx / 2.0f), loaded.width - 1);
            const NearestColour nearest = nearestTo(loaded.at(sx, sy));
            result.picture.set(x, y, nearest.index);
            total += nearest.distance;
        }
    }
    // Any pixel that did not match its palette colour exactly makes the sum nonzero.
    result.coloursAdjusted = total > 0;
    return result;
}

ImportedPicture PictureImporter::import(const RgbImage& loaded, int side, const Palette& palette, Prompts& prompts)
{
    const bool resized = loaded.width != side || loaded.height != side;
    // The question is asked only for a resized picture while the switch is on; matching runs
    // whatever the answer.
    if (resized && sizeMessageOn_
        && prompts.ask(MessageKind::Information, pictureSizeQuestion(loaded.width, loaded.height, side))) {
        sizeMessageOn_ = false;
    }
    ImportedPicture result = matchPicture(loaded, side, palette);
    if (result.coloursAdjusted && colourMessageOn_ && prompts.ask(MessageKind::Information, coloursAdjustedQuestion)) {
        colourMessageOn_ = false;
    }
    return result;
}

} // namespace wolf::page
