#pragma once

#include "palette.h"

#include <filesystem>

namespace wolf {

enum class PaletteFormat { JascPal, ColourTable };

// ".pal" exactly (lower case) is JASC-PAL text; every other extension, ".act"
// and ".PAL" included, is a 768-byte colour table.
PaletteFormat paletteFormatFor(const std::filesystem::path& path);

// Reads either format by the extension rule. Values are taken as they stand.
// A short or malformed file throws FileError naming the file.
Palette readPaletteFile(const std::filesystem::path& path);

void writePaletteFile(const std::filesystem::path& path, const Palette& palette, PaletteFormat format);

} // namespace wolf
