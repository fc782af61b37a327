#pragma once

#include "common/image.h"
#include "common/palette.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace wolf::page {

// To capture a mod's palette, one wall of the game file itself is turned into
// a "palette wall" showing the 256 indices as a 16 × 16 grid. "vuffil" in the
// work folder keeps the game file as it was, and "vuffil.txt" names the game
// file, so the wall can be taken out again even after a crash.
std::filesystem::path paletteWallCopy(const std::filesystem::path& workFolder);

// Copies the game file to "vuffil" and writes the grid into the wall chunk at
// `wallOffset`: index i as a t × t block (t = S ÷ 64 rounded) in the middle
// of the wall (columns and rows 24t … 40t − 1).
void insertPaletteWall(const std::filesystem::path& gameFile, const std::filesystem::path& workFolder,
                       std::int64_t wallOffset, int side);

// The game file that holds a palette wall, when "vuffil" is there.
std::optional<std::filesystem::path> paletteWallGame(const std::filesystem::path& workFolder);

// Puts "vuffil" back over the game file it came from and deletes it; false
// when there was none.
bool restorePaletteWallCopy(const std::filesystem::path& workFolder);

// The palette tool's grid, 161 × 161: entry r × 16 + c as the 9 × 9 square
// from (10c + 1, 10r + 1) on grey.
RgbImage paletteGrid(const Palette& palette);

} // namespace wolf::page
