#pragma once

#include "common/bytes.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace wolf::page {

// An 8-bit mono WAV of the samples at 6896 Hz: the 44-byte header and the
// samples.
Bytes wavFile(std::span<const std::uint8_t> samples);

// What the importer looks at in a WAV file: the low byte of the block
// alignment (1 for 8-bit mono), the sample rate and where the samples start
// (8 bytes behind the first "data" tag from offset 24 on).
struct WavLayout {
    int blockAlign = 0;
    std::uint32_t rate = 0;
    std::size_t dataStart = 0;
};

// Throws FileError naming `source` when the file is too short for its header
// or has no "data" tag.
WavLayout inspectWav(std::span<const std::uint8_t> wav, const std::filesystem::path& source);

// The samples as they stand, from the data start to the end of the file.
Bytes wavSamples(std::span<const std::uint8_t> wav, const WavLayout& layout);

// Resampled to 6896 Hz by linear interpolation in single precision, rounded
// to the nearest value (halves to even). Stops at 16 MB of output so that an
// absurd rate cannot exhaust the memory; such a sound cannot be stored anyway.
Bytes resampledTo6896(std::span<const std::uint8_t> wav, const WavLayout& layout);

// Seconds as the editor shows them: length × 10 / 6896 truncated, then
// divided by 10 ("0.8", "3", "9.5"), followed by " sec".
std::string soundDuration(std::int64_t length);

} // namespace wolf::page
