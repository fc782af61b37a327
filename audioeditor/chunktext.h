#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wolf::audio {

// The short readable text the chunk list shows for a chunk's bytes: the
// printable characters found after the sound or music data (where the game's
// own tools left the chunk's name), "<dummy>" for the game's 88-byte
// placeholders, and " < 2+ chunks>" for a large chunk that seems to hold more
// than one.
std::string chunkText(std::span<const std::uint8_t> chunk);

} // namespace wolf::audio
