#pragma once

#include <optional>
#include <string>

namespace wolf::check {

// The numbers version 1.4 of a game (and the SDL port built for it) is
// compiled with: it reads exactly that many graphics and audio chunks, takes
// its sounds and music by fixed chunk numbers and its sprites by fixed sprite
// numbers.
struct EngineCounts {
    int graphicsChunks = 0;
    int audioChunks = 0;
    int sounds = 0; // PC-speaker sounds, then as many AdLib and digitised ones; music follows
    std::optional<int> sprites;

    int firstMusicChunk() const { return 3 * sounds; }
};

// Nothing for a game whose counts are not known.
std::optional<EngineCounts> engineCounts(const std::string& extension);

} // namespace wolf::check
