#include "tools/wolfdata/samplegame.h"

#include "pageeditor/items/descriptions.h"
#include "pageeditor/items/itemlist.h"
#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/wallcodec.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/random.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace wolf;
using namespace wolf::page;

// The shareware VSWAP when it lies beside the project (or where
// WOLF_GAMEDATA points), else the sample game's.
std::filesystem::path vswapFile()
{
    std::filesystem::path folder =
        std::filesystem::path(WOLF_BENCH_SOURCE_DIR).parent_path() / "shared" / "gamedata" / "wl1";
    if (const char* given = std::getenv("WOLF_GAMEDATA")) {
        folder = given;
    }
    if (fileExists(folder / "VSWAP.WL1")) {
        return folder / "VSWAP.WL1";
    }
    folder = std::filesystem::temp_directory_path() / ("wolfbench-vswap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    cli::writeSampleVswap({folder, false});
    return folder / "VSWAP.WL6";
}

const std::filesystem::path& vswap()
{
    static const std::filesystem::path found = vswapFile();
    return found;
}

std::filesystem::path dataFolder()
{
    return std::filesystem::path(WOLF_BENCH_SOURCE_DIR) / "data";
}

// Reading the file and decoding every wall and sprite into pixels: the
// least an open can do.
void BM_PageFileOpen_DecodeOnly(benchmark::State& state)
{
    for (auto _ : state) {
        const PageFile file = readPageFile(readFile(vswap()), vswap());
        std::size_t pixels = 0;
        for (int i = 0; i < file.firstSound; ++i) {
            if (!file.isUsed(i)) {
                continue;
            }
            if (i < file.firstSprite) {
                pixels += decodeWall(file.fromOffset(file.offset(i)), file.side).pixels.size();
            } else if (const auto sprite = decodeSprite(file.chunk(i), file.side, {}, file.path)) {
                pixels += sprite->picture.pixels.size();
            }
        }
        benchmark::DoNotOptimize(pixels);
    }
}
BENCHMARK(BM_PageFileOpen_DecodeOnly)->Unit(benchmark::kMillisecond);

// Everything the window's open does before it first paints: the file, the
// thumbnails in the palette, the waveforms and the list lines with their
// descriptions.
void BM_PageFileOpen(benchmark::State& state)
{
    const Palette palette = readPaletteFile(dataFolder() / "palettes" / "wolfenstein.pal");
    const Descriptions descriptions = Descriptions::read(dataFolder() / "SELUNTA" / "wolfenstein.txt");
    for (auto _ : state) {
        const PageFile file = readPageFile(readFile(vswap()), vswap());
        SeededRandom random(1);
        const ItemList list = readItemList(file, palette, {}, random, [](int) { return true; });
        const DescriptionMap map = descriptions.map(file);
        std::size_t characters = 0;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            characters += descriptions.listLine(list.items[i], static_cast<int>(i), map).size();
        }
        benchmark::DoNotOptimize(characters);
    }
}
BENCHMARK(BM_PageFileOpen)->Unit(benchmark::kMillisecond);

} // namespace
