/*
 * Times opening the game's page file two ways: decoding its walls and sprites alone, and the full
 * open that also builds the item list and its described lines. Each iteration rereads the file and
 * sums a size from the results into DoNotOptimize, so the decoding cannot be dropped.
 */
#include "bench/benchgame.h"

#include "pageeditor/items/descriptions.h"
#include "pageeditor/items/itemlist.h"
#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/wallcodec.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/random.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace wolf;
using namespace wolf::page;

const std::filesystem::path& vswap()
{
    // Found once, on the first call, then reused by every iteration of both benchmarks.
    static const std::filesystem::path file = bench::benchGame().file("VSWAP");
    return file;
}

// Reading the file and decoding every wall and sprite into pixels: the
// least an open can do.
void BM_PageFileOpen_DecodeOnly(benchmark::State& state)
{
    for (auto _ : state) {
        const PageFile file = readPageFile(readFile(vswap()), vswap());
        std::size_t pixels = 0;
        // Pages below firstSound are pictures: walls below firstSprite and sprites from there on.
        // Unused pages are skipped.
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
    // The palette and descriptions are read once, outside the timed loop.
    const Palette palette = readPaletteFile(bench::sourceDataFolder() / "palettes" / "wolfenstein.pal");
    const Descriptions descriptions = Descriptions::read(bench::sourceDataFolder() / "SELUNTA" / "wolfenstein.txt");
    for (auto _ : state) {
        const PageFile file = readPageFile(readFile(vswap()), vswap());
        // Made anew each iteration with the same seed, so every pass sees the same random
        // sequence.
        SeededRandom random(1);
        // The last argument answers true for every index it is given.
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
