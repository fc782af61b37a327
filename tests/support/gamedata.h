#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace wolf::test {

// The real shareware game files, when they are present beside the project
// (or where WOLF_GAMEDATA points). Tests that need them skip otherwise,
// except under CI=true, where a missing file fails the test:
//   auto file = realGameFile("VSWAP.WL1"); if (!file) GTEST_SKIP() << …;
std::optional<std::filesystem::path> realGameFile(const std::string& name);

// The supplied data folder of the source tree (palettes, templates, …).
std::filesystem::path sourceDataFolder();

} // namespace wolf::test
