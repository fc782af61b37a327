/*
 * Packs and unpacks colour values, converts between 6-bit and 8-bit components, and searches a
 * palette for the entry nearest a colour by squared RGB distance.
 */
#include "palette.h"

namespace wolf {

ColorValue toColorValue(Rgb colour)
{
    return static_cast<ColorValue>(colour.r) | (static_cast<ColorValue>(colour.g) << 8)
           | (static_cast<ColorValue>(colour.b) << 16);
}

Rgb fromColorValue(ColorValue value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16)};
}

std::uint8_t sixBitToEightBit(std::uint8_t sixBit)
{
    // 63 gives 252; inputs above 63 wrap in 8 bits, e.g. 64 gives 0.
    return static_cast<std::uint8_t>(sixBit * 4);
}

std::uint8_t eightBitToSixBit(std::uint8_t eightBit)
{
    // Integer division drops the two low bits, so both 252 and 255 give 63.
    return static_cast<std::uint8_t>(eightBit / 4);
}

void Palette::roundToMultiplesOf4()
{
    for (Rgb& entry : entries_) {
        // The mask clears the two low bits of each byte, e.g. r 0xFF, g 0x07, b 0x01 (value
        // 0x0107FF) become 0xFC, 0x04, 0x00.
        entry = fromColorValue(toColorValue(entry) & 0xFCFCFCu);
    }
}

NearestColour Palette::nearest(Rgb colour) const
{
    // Starts above any real distance (at most 3 × 255² = 195075), so entry 0 always replaces it.
    NearestColour best{0, UINT32_MAX};
    for (int i = 0; i < size; ++i) {
        const Rgb entry = (*this)[i];
        const int db = colour.b - entry.b;
        const int dr = colour.r - entry.r;
        const int dg = colour.g - entry.g;
        const auto distance = static_cast<std::uint32_t>(db * db + dr * dr + dg * dg);
        // Strict less-than keeps the lowest index when distances tie.
        if (distance < best.distance) {
            best = {static_cast<std::uint8_t>(i), distance};
            if (distance == 0) {
                break; // no later entry comes nearer than the first exact one
            }
        }
    }
    return best;
}

} // namespace wolf
