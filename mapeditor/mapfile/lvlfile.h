#pragma once

#include "levelbuffer.h"

#include "common/bytes.h"

#include <filesystem>

namespace wolf::maps {

// A Floedit level file: "FE1.0", 1, 0, width and height bytes (0 for 64),
// then each plane as width × height words in column order.
Bytes exportLevelFile(const LevelBuffer& buffer);

// Reads a level file into the cleared buffer and gives it the file's size;
// reads as many planes as the file holds, at most `maxPlanes`.
void importLevelFile(const Bytes& file, const std::filesystem::path& path, int maxPlanes, LevelBuffer& buffer);

} // namespace wolf::maps
