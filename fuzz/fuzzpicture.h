#pragma once

#include "common/image.h"
#include "common/palette.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace wolf::fuzz {

// A loaded picture of the given size whose pixels repeat the colours of
// `colours` (three bytes each; grey when there are none). The picture is kept
// from one input to the next: a large one allocated afresh costs more in
// page faults than the whole import.
inline const RgbImage& pictureFrom(int width, int height, std::span<const std::uint8_t> colours)
{
    static RgbImage picture;
    picture.width = width;
    picture.height = height;
    auto& pixels = picture.pixels;
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::size_t count = std::min(colours.size() / 3, pixels.size());
    for (std::size_t i = 0; i < count; ++i) {
        pixels[i] = Rgb{colours[3 * i], colours[3 * i + 1], colours[3 * i + 2]};
    }
    if (count == 0) {
        std::fill(pixels.begin(), pixels.end(), Rgb{128, 128, 128});
        return picture;
    }
    // The rest repeats the colours: copying what is filled doubles it, in
    // whole periods, at a fraction of the cost of a pixel at a time.
    for (std::size_t filled = count; filled < pixels.size(); filled *= 2) {
        const std::size_t copied = std::min(filled, pixels.size() - filled);
        std::copy_n(pixels.begin(), copied, pixels.begin() + static_cast<std::ptrdiff_t>(filled));
    }
    return picture;
}

// A palette of 256 different colours in the game's manner, or one built from
// the input's colours (with the repeats real palettes have).
inline Palette paletteFrom(bool fromColours, std::span<const std::uint8_t> colours)
{
    Palette palette;
    const std::size_t count = colours.size() / 3;
    for (int i = 0; i < Palette::size; ++i) {
        if (fromColours && count > 0) {
            const std::size_t at = 3 * (static_cast<std::size_t>(i) % count);
            palette.set(i, Rgb{colours[at], colours[at + 1], colours[at + 2]});
        } else {
            palette.set(i, Rgb{static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(i * 101),
                               static_cast<std::uint8_t>(i * 5)});
        }
    }
    return palette;
}

} // namespace wolf::fuzz
