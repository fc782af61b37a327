#pragma once

#include <filesystem>
#include <string>

namespace wolf::bench {

// The game files a benchmark measures: the real shareware set when it lies
// beside the project (or where WOLF_GAMEDATA points), else the sample game
// written once into a temporary folder.
struct BenchGame {
    std::filesystem::path folder;
    std::string extension; // ".WL1" for the shareware set, ".WL6" for the sample game

    std::filesystem::path file(const std::string& stem) const { return folder / (stem + extension); }
    bool real() const { return extension == ".WL1"; }
};

const BenchGame& benchGame();

// The data folder supplied with the source tree (palettes, descriptions, …).
std::filesystem::path sourceDataFolder();

} // namespace wolf::bench
