#pragma once

#include "common/image.h"
#include "common/random.h"

#include <cstdint>
#include <span>

namespace wolf::page {

// The three waveform pictures: the list thumbnail, the 384 × 384 preview and
// the edit panel's preview of an imported sound.
enum class WaveformSize { Thumbnail, Preview, EditPreview };

inline constexpr Rgb waveformBlack{0, 0, 0};
inline constexpr Rgb waveformReplaced{255, 0, 0};
inline constexpr Rgb waveformImported{0, 0x60, 0};

// Draws a sound of `length` bytes as a line over 3 × side − 2 sample points
// (starting at a random offset, once per drawing). `available` holds the
// bytes from the sound's start to the end of its source; a point beyond it
// repeats the previous sample.
RgbImage drawWaveform(std::span<const std::uint8_t> available, std::int64_t length, WaveformSize size, Rgb background,
                      RandomSource& random);

} // namespace wolf::page
