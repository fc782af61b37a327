#pragma once

#include "common/bytes.h"

#include <cstdint>
#include <vector>

namespace wolf::test {

// Reads one plane of a GAMEMAPS level the way the game does: the header
// through MAPHEAD, then Carmack expand (far copies count from the word after
// the expanded length) and RLEW expand of width × height words, whatever
// compression the file was saved with.
std::vector<std::uint16_t> gameLoadPlane(const Bytes& gamemaps, const Bytes& maphead, int level, int plane);

} // namespace wolf::test
