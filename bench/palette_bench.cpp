/*
 * Times one nearest-colour lookup per iteration in a fixed test palette.
 */
#include "common/palette.h"

#include <benchmark/benchmark.h>

namespace {

// Nearest-colour matching runs once per pixel of every imported picture.
void BM_PaletteNearest(benchmark::State& state)
{
    wolf::Palette palette;
    for (int i = 0; i < wolf::Palette::size; ++i) {
        palette.set(
            i, {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13), static_cast<std::uint8_t>(i)});
    }
    std::uint8_t seed = 0;
    for (auto _ : state) {
        // The uint8_t seed wraps after 255, so the queried colour cycles through 256 values.
        benchmark::DoNotOptimize(palette.nearest({seed, static_cast<std::uint8_t>(seed * 3), 17}));
        ++seed;
    }
}
BENCHMARK(BM_PaletteNearest);

} // namespace
