#pragma once

#include <array>
#include <cstdint>

namespace wolf {

// A colour as the platform stores it: red in bits 0–7, green in 8–15, blue in
// 16–23.
using ColorValue = std::uint32_t;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

ColorValue toColorValue(Rgb colour);
Rgb fromColorValue(ColorValue value);

// The game's palette data holds 6-bit components; 8-bit is 4 × that.
std::uint8_t sixBitToEightBit(std::uint8_t sixBit);
std::uint8_t eightBitToSixBit(std::uint8_t eightBit);

struct NearestColour {
    std::uint8_t index = 0;
    std::uint32_t distance = 0;
};

// 256 entries of 8-bit red, green and blue.
class Palette {
public:
    static constexpr int size = 256;

    Rgb operator[](int index) const { return entries_[static_cast<std::size_t>(index)]; }
    void set(int index, Rgb colour) { entries_[static_cast<std::size_t>(index)] = colour; }
    ColorValue colorValue(int index) const { return toColorValue((*this)[index]); }

    // Clears the two low bits of every component (colour value AND 0xFCFCFC).
    void roundToMultiplesOf4();

    // The entry with the smallest squared distance; the lowest index on ties.
    NearestColour nearest(Rgb colour) const;

    bool operator==(const Palette&) const = default;

private:
    std::array<Rgb, size> entries_{};
};

} // namespace wolf
