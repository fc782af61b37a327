#pragma once

#include "common/image.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace wolf {

// Reads an uncompressed BMP of 4, 8, 24 or 32 bits per pixel (rows bottom
// first or top first) as RGB. Throws FileError naming `source` for anything
// else: another format, compression, or a header that does not fit the bytes.
RgbImage readBmp(std::span<const std::uint8_t> bytes, const std::filesystem::path& source);

// Throws FileError naming `source` when `bytes` are an uncompressed BMP whose
// pixels run past the end of the file (a truncated picture, which picture
// loaders fill with whatever they like). Anything else passes.
void checkBmpComplete(std::span<const std::uint8_t> bytes, const std::filesystem::path& source);

} // namespace wolf
