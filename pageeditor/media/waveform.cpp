/*
 * Draws a sound's bytes as a line on a square canvas of one of three sizes. shapeOf gives the side
 * and the height divisor. drawWaveform picks evenly spaced sample points shifted by one random
 * offset. lineTo joins them, carrying the pen from one call to the next.
 */
#include "waveform.h"

#include <algorithm>
#include <cstdlib>

namespace wolf::page {

namespace {

constexpr Rgb pen{0xFE, 0xFE, 0xE0}; // colour value 14745342

struct Shape {
    int side;
    // Byte v is drawn at height (256 − v) × 3 ÷ divisor, which puts 128 in the middle of every
    // size: 16 of 32, 64 of 128, 192 of 384.
    int divisor;
};

Shape shapeOf(WaveformSize size)
{
    switch (size) {
    case WaveformSize::Thumbnail:
        return {32, 24};
    case WaveformSize::Preview:
        return {384, 2};
    case WaveformSize::EditPreview:
        // Falls through to the final return, which also answers any value outside the enum.
        break;
    }
    return {128, 6};
}

void plot(RgbImage& canvas, int x, int y)
{
    // Bytes near 0 reach the side itself (0 gives 32 on the thumbnail), so points off the canvas
    // are dropped.
    if (x >= 0 && y >= 0 && x < canvas.width && y < canvas.height) {
        canvas.set(x, y, pen);
    }
}

// A line from the pen position to (x1, y1), the end point left out, as the
// platform's line drawing does.
void lineTo(RgbImage& canvas, int& x0, int& y0, int x1, int y1)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        plot(canvas, x, y);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    x0 = x1;
    y0 = y1;
}

} // namespace

RgbImage drawWaveform(std::span<const std::uint8_t> available, std::int64_t length, WaveformSize size, Rgb background,
                      RandomSource& random)
{
    const Shape shape = shapeOf(size);
    RgbImage canvas(shape.side, shape.side);
    std::fill(canvas.pixels.begin(), canvas.pixels.end(), background);
    // This is the spacing between sample points, and the random offset comes from random.below of
    // it. A 6896-byte sound on the thumbnail gives 71, and a sound shorter than 3 × side gets
    // offset 0.
    const std::int64_t range = length / shape.side / 3;
    const std::int64_t r = range > 0 ? random.below(static_cast<std::uint32_t>(range)) : 0;
    int x = 0;
    int y = shape.side / 2;
    int sample = 128;
    for (std::int64_t c = 1; c <= 3 * shape.side - 2; ++c) {
        const std::int64_t p = c * length / shape.side / 3 + r;
        if (p >= 0 && p < static_cast<std::int64_t>(available.size())) {
            sample = available[static_cast<std::size_t>(p)];
        }
        // x advances once every three points, so c = 94 on the thumbnail lands in column 31 and
        // neighbouring points share a column.
        lineTo(canvas, x, y, static_cast<int>(c / 3), (256 - sample) * 3 / shape.divisor);
    }
    return canvas;
}

} // namespace wolf::page
