#pragma once

#include "palette.h"

#include <cstdint>
#include <vector>

namespace wolf {

static_assert(sizeof(Rgb) == 3, "RGB rows are copied as packed bytes");

// Where pixel (x, y) of a picture `width` pixels wide lies in its rows.
constexpr std::size_t pixelIndex(int width, int x, int y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

// Pictures as the cores draw them: rows top first, left to right. The windows
// wrap them into QImages without per-pixel calls.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    IndexedImage() = default;
    IndexedImage(int w, int h, std::uint8_t fill = 0)
        : width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill)
    {
    }
    std::uint8_t at(int x, int y) const { return pixels[pixelIndex(width, x, y)]; }
    void set(int x, int y, std::uint8_t index) { pixels[pixelIndex(width, x, y)] = index; }
    bool operator==(const IndexedImage&) const = default;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    RgbImage() = default;
    RgbImage(int w, int h)
        : width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
    {
    }
    Rgb at(int x, int y) const { return pixels[pixelIndex(width, x, y)]; }
    void set(int x, int y, Rgb colour) { pixels[pixelIndex(width, x, y)] = colour; }
    bool operator==(const RgbImage&) const = default;
};

} // namespace wolf
