#pragma once

#include "pageeditor/pagefile/pagefile.h"

#include <cstdint>
#include <filesystem>

namespace wolf::page {

// To capture a mod's palette, one wall of the game file itself is turned into
// a "palette wall" showing the 256 indices as a 16 × 16 grid; "vuffil" in the
// work folder keeps the game file as it was until it is put back.
std::filesystem::path paletteWallCopy(const std::filesystem::path& workFolder);

// Copies the game file to "vuffil" and writes the grid into the wall chunk at
// `wallOffset`: index i as a t × t block (t = S ÷ 64 rounded) in the middle
// of the wall (columns and rows 24t … 40t − 1).
void insertPaletteWall(const std::filesystem::path& gameFile, const std::filesystem::path& workFolder,
                       std::int64_t wallOffset, int side);

// Puts "vuffil" back over the game file and deletes it; false when there was
// none.
bool restorePaletteWallCopy(const std::filesystem::path& gameFile, const std::filesystem::path& workFolder);

} // namespace wolf::page
