#pragma once

#include "common/bytes.h"

#include <cstdint>
#include <span>

namespace wolf {

// A mono PCM WAV file: the 44-byte header for `rate` samples a second of
// `bitsPerSample` (8 or 16) bits each, then `samples` as they stand (16-bit
// samples little-endian, as the format wants them).
Bytes monoWavFile(std::uint32_t rate, std::uint16_t bitsPerSample, std::span<const std::uint8_t> samples);

// The same for 16-bit samples given as numbers.
Bytes monoWavFile16(std::uint32_t rate, std::span<const std::int16_t> samples);

} // namespace wolf
