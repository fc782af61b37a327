/*
 * Finds the game files that the benchmarks read, once per process. It uses the shareware folder
 * beside the source tree, or the folder named by WOLF_GAMEDATA, when that folder holds VSWAP.WL1.
 * Otherwise it writes a sample game into a temporary folder named after the process id.
 */
#include "bench/benchgame.h"

#include "tools/wolfdata/samplegame.h"

#include "common/files.h"

#include <cstdlib>
#include <unistd.h>

namespace wolf::bench {
namespace {

BenchGame findGame()
{
    std::filesystem::path folder =
        std::filesystem::path(WOLF_BENCH_SOURCE_DIR).parent_path() / "shared" / "gamedata" / "wl1";
    if (const char* given = std::getenv("WOLF_GAMEDATA")) {
        // The variable replaces the default folder; it is not a second place to look.
        folder = given;
    }
    if (fileExists(folder / "VSWAP.WL1")) {
        return {folder, ".WL1"};
    }
    folder = std::filesystem::temp_directory_path() / ("wolfbench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const cli::SampleGameOptions options{folder, false};
    cli::writeSampleAudio(options);
    cli::writeSampleGraphics(options);
    cli::writeSampleVswap(options);
    cli::writeSampleMaps(options);
    return {folder, ".WL6"};
}

} // namespace

std::filesystem::path sourceDataFolder()
{
    return std::filesystem::path(WOLF_BENCH_SOURCE_DIR) / "data";
}

const BenchGame& benchGame()
{
    static const BenchGame game = findGame();
    return game;
}

} // namespace wolf::bench
