#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wolf::check {

// One stored map plane expanded the way the game expands it.
struct PlaneExpansion {
    // The plane's codes, row by row; complete only when `fault` is empty.
    std::vector<std::uint16_t> words;
    // What went wrong, as a sentence part; empty when the plane gave exactly
    // the words the level needs.
    std::string fault;

    bool ok() const { return fault.empty(); }
};

// GAMEMAPS: the game runs Carmack expand and then RLEW expand over every
// plane, whatever compression the file was saved with. The stored plane
// starts with the Carmack byte count; the Carmack output starts with the
// RLEW byte count, which the game skips.
PlaneExpansion expandGamemapsPlane(std::span<const std::uint8_t> stored, std::uint16_t rlewTag, std::size_t planeWords);

// MAPTEMP (version 1.0): RLEW expand only, after the stored byte count.
PlaneExpansion expandMaptempPlane(std::span<const std::uint8_t> stored, std::uint16_t rlewTag, std::size_t planeWords);

} // namespace wolf::check
