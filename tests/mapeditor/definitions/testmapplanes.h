#pragma once

// Test helper only: reads the planes of a Carmack + RLEW compressed map file
// (the shareware game's), so the supplied definitions can be checked against
// the codes the real levels use.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace wolf::test {

struct TestLevelPlanes {
    std::vector<std::uint16_t> walls;   // plane 0
    std::vector<std::uint16_t> objects; // plane 1
};

std::vector<TestLevelPlanes> readTestLevelPlanes(const std::filesystem::path& mapHead,
                                                 const std::filesystem::path& gameMaps);

} // namespace wolf::test
