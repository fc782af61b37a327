#pragma once

#include "common/bytes.h"

#include <cstdint>
#include <span>

namespace wolf {

// The 44-byte header of a mono PCM WAV file of `rate` samples a second of
// `bitsPerSample` (8 or 16) bits each, whose sample data is `dataSize` bytes.
Bytes monoWavHeader(std::uint32_t rate, std::uint16_t bitsPerSample, std::uint32_t dataSize);

// A mono PCM WAV file: the header, then `samples` as they stand (16-bit
// samples little-endian, as the format wants them).
Bytes monoWavFile(std::uint32_t rate, std::uint16_t bitsPerSample, std::span<const std::uint8_t> samples);

} // namespace wolf
