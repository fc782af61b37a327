#pragma once

#include <filesystem>

namespace wolf::cli {

// Each writer adds its family of files of the synthetic sample game to `dir`.
struct SampleGameOptions {
    std::filesystem::path dir;
    bool spear = false;
};

void writeSampleAudio(const SampleGameOptions& options);
void writeSampleGraphics(const SampleGameOptions& options);
void writeSampleVswap(const SampleGameOptions& options);
// GAMEMAPS/MAPHEAD (Carmack) in DIR, and a MAPTEMP variant in DIR/maptemp.
void writeSampleMaps(const SampleGameOptions& options);

} // namespace wolf::cli
