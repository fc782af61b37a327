/*
 * Brings a loaded RGB picture into the palette in use and writes it for USE. importPicture clips,
 * checks and asks, then maps each pixel to its nearest palette colour and redirects that index
 * through shortestCodeRemap while summing the colour distances. writePictureImport turns the
 * result into planar bytes, and paintPaletteSwatch paints index blocks into a shown picture.
 */
#include "pictureimport.h"

#include "common/nearestcolours.h"
#include "common/numbertext.h"

#include <algorithm>
#include <utility>

namespace wolf::graph {

std::array<std::uint8_t, 256> shortestCodeRemap(const Palette& palette, const CodeTable& codes)
{
    // The indices sorted by colour, then by index: each run of one colour is
    // a group, and every member takes the group's shortest code, the lowest
    // index among equally short ones.
    std::array<std::pair<ColorValue, std::uint8_t>, Palette::size> byColour{};
    for (int i = 0; i < Palette::size; ++i) {
        byColour[static_cast<std::size_t>(i)] = {palette.colorValue(i), static_cast<std::uint8_t>(i)};
    }
    std::sort(byColour.begin(), byColour.end());
    std::array<std::uint8_t, 256> remap{};
    for (std::size_t first = 0; first < byColour.size();) {
        std::uint8_t best = byColour[first].second;
        std::size_t end = first;
        // The run ends at the first different colour, and the loop below moves first to end. For
        // example, if indices 3 and 9 share a colour and their code lengths are 7 and 5, both
        // remap to 9.
        for (; end < byColour.size() && byColour[end].first == byColour[first].first; ++end) {
            if (codes.length(byColour[end].second) < codes.length(best)) {
                best = byColour[end].second;
            }
        }
        for (; first < end; ++first) {
            remap[byColour[first].second] = best;
        }
    }
    return remap;
}

std::optional<PictureImport> importPicture(const RgbImage& loaded, const Palette& palette, const CodeTable& codes,
                                           const std::optional<PictureSize>& selected, Prompts& prompts)
{
    int width = loaded.width;
    int height = loaded.height;
    // Width is cut without asking: 322 becomes 320.
    if (width % 4 != 0) {
        width -= width % 4;
        prompts.tell(MessageKind::Information,
                     "Clipped to" + rightAlignedLast(width, 4) + " x" + rightAlignedLast(height, 4));
    }
    // Height is cut only on Yes, so on No a height of 202 stays 202.
    if (height % 4 != 0
        && prompts.ask(MessageKind::Confirmation, "Clip height to " + rightAlignedLast(width, 4) + " x"
                                                      + rightAlignedLast(height - height % 4, 4) + " ?")) {
        height -= height % 4;
    }
    // The limits are checked after clipping, so a width of 642 becomes 640 and passes.
    if (width > maxPictureWidth || height > maxPictureHeight) {
        prompts.tell(MessageKind::Error, "Picture too large");
        return std::nullopt;
    }
    // 320 × 200 = 64,000 pixels asks nothing, but 320 × 240 = 76,800 asks.
    if (width * height > 65536 && !prompts.ask(MessageKind::Confirmation, largePictureQuestion)) {
        return std::nullopt;
    }
    // The question only comes when replacing a chunk whose table size differs from the clipped
    // size.
    if (selected && !(*selected == PictureSize{width, height})
        && !prompts.ask(MessageKind::Confirmation, "Picture dimensions differ. Continue?")) {
        return std::nullopt;
    }

    PictureImport import;
    import.picture = IndexedImage(width, height);
    import.zoom = zoomFor({width, height});
    import.sizeLabel = std::to_string(width) + "x" + std::to_string(height);
    // The remap only moves an index to one of the same colour, so it shrinks the compressed size
    // without changing what is shown.
    const std::array<std::uint8_t, 256> remap = shortestCodeRemap(palette, codes);
    NearestColours nearest(palette);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const NearestColour found = nearest(loaded.at(x, y));
            import.picture.set(x, y, remap[found.index]);
            import.totalDistance += found.distance;
        }
    }
    return import;
}

Bytes writePictureImport(const PictureImport& import, Prompts& prompts)
{
    Bytes planar = pictureToPlanar(import.picture);
    // The bytes are the same either way; the message only reports that some colours were changed.
    if (import.totalDistance > 0) {
        prompts.tell(MessageKind::Information, "Colors will be adjusted to the palette used");
    }
    return planar;
}

bool paintPaletteSwatch(IndexedImage& shown, Prompts& prompts)
{
    if (shown.width < 48 || shown.height < 48) {
        prompts.tell(MessageKind::Error, "Picture too small");
        return false;
    }
    if (!prompts.ask(MessageKind::Confirmation, "Insert palette here?")) {
        return false;
    }
    // i covers 32 columns by 64 rows from (16, 16). A block's index is 16 × (row pair) + column
    // pair, modulo 256. For example, i = 70 gives x = 22, y = 18 and index 16 + 3 = 19.
    for (int i = 0; i < 2048; ++i) {
        const int x = 16 + i % 32;
        const int y = 16 + i / 32;
        // The width check keeps x at or below 47, but rows up to 79 may pass the height, so those
        // rows are skipped.
        if (y < shown.height) {
            shown.set(x, y, static_cast<std::uint8_t>((16 * (i / 64) + (i / 2) % 16) % 256));
        }
    }
    return true;
}

} // namespace wolf::graph
