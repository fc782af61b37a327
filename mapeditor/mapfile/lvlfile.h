#pragma once

#include "levelbuffer.h"

#include "common/bytes.h"

#include <filesystem>

namespace wolf::maps {

// The size bytes of a Floedit level file hold sides up to 255 tiles.
constexpr int maxLevelFileSide = 255;
constexpr std::size_t levelFileHeaderSize = 9;

// A Floedit level file: "FE1.0", 1, 0, width and height bytes (0 for 64),
// then each plane as width × height words in column order. A level wider or
// higher than 255 tiles does not fit the size bytes: FileError naming `path`.
Bytes exportLevelFile(const LevelBuffer& buffer, const std::filesystem::path& path = {});

// Reads a level file into the cleared buffer and gives it the file's size;
// reads as many whole planes as the file holds, at most `maxPlanes`. A file
// without its header or without one whole plane is a FileError, and the
// buffer is left as it was.
void importLevelFile(const Bytes& file, const std::filesystem::path& path, int maxPlanes, LevelBuffer& buffer);

} // namespace wolf::maps
