/*
 * Times the fast Carmack compressor against the plain reference search, both run on the three
 * planes of one generated 286 × 286 level. The level is built with a fixed seed. Each plane is
 * RLEW-compressed into its work form of 16-bit words, and every iteration compresses all three
 * planes.
 */
#include "carmack_reference.h"

#include "mapeditor/codecs/carmack.h"
#include "mapeditor/codecs/rlew.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace wolf::maps;

constexpr int side = 286;

// The work form (L0, L1, RLEW data) of the three planes of one 286 × 286
// level of mixed content: rooms with walls and doors, scattered objects and
// guards, a noisy cave region, and floor codes in the third plane.
std::vector<std::vector<std::uint16_t>> mixedLevel()
{
    // The fixed seed makes the level, and so the timings, the same on every run.
    std::mt19937 random(286);
    std::vector<std::uint16_t> cells(static_cast<std::size_t>(side) * side * 3);
    const auto at = [&](int plane, int x, int y) -> std::uint16_t& {
        return cells[(static_cast<std::size_t>(plane) * side + y) * side + x];
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Walls fall on every 19th column and every 23rd row, which leaves rooms of 18 × 22
            // floor tiles. Past x 180 and y 150, the cave overrides them with random codes.
            const bool wall = x % 19 == 0 || y % 23 == 0;
            const bool cave = x > 180 && y > 150;
            std::uint16_t ground = static_cast<std::uint16_t>(108 + (x / 19 + y / 23) % 30);
            if (wall) {
                ground = static_cast<std::uint16_t>(1 + (x / 19 * 7 + y / 23) % 40);
            }
            if (cave) {
                ground = random() % 3 == 0 ? static_cast<std::uint16_t>(1 + random() % 8) : std::uint16_t{108};
            }
            // Some wall tiles become code 90; for example, x 19 and y 8 give 27 % 11 = 5.
            if (wall && (x + y) % 11 == 5) {
                ground = 90;
            }
            at(0, x, y) = ground;
            if (!wall && random() % 17 == 0) {
                at(1, x, y) = static_cast<std::uint16_t>(random() % 2 == 0 ? 23 + random() % 50 : 108 + random() % 120);
            }
            // The high byte cycles 0–3 over 8 × 8 blocks and the low byte cycles 1–3 over
            // 16-column stripes. For example, x 20 and y 5 give (2 + 0) % 4 = 2 and 1 + 1 = 2,
            // which is 0x0202.
            at(2, x, y) = static_cast<std::uint16_t>(((x / 8 + y / 8) % 4) << 8 | (1 + (x / 16) % 3));
        }
    }
    std::vector<std::vector<std::uint16_t>> planes;
    for (int plane = 0; plane < 3; ++plane) {
        const PlaneGrid grid{
            std::span<const std::uint16_t>(cells).subspan(static_cast<std::size_t>(plane) * side * side), side, side,
            side};
        wolf::Bytes stored;
        rlewCompressGrid(grid, side, side, true, stored);
        // The first word is set to the byte count that follows it; for example, 1000 stored bytes
        // give 998.
        wolf::maps::putWord(stored, 0, static_cast<std::uint16_t>(stored.size() - 2));
        std::vector<std::uint16_t> words;
        // Pairs of bytes become words; a lone final byte would not be included.
        for (std::size_t i = 0; i + 1 < stored.size(); i += 2) {
            words.push_back(wordAt(stored, i));
        }
        planes.push_back(std::move(words));
    }
    return planes;
}

const std::vector<std::vector<std::uint16_t>>& level()
{
    // Built on the first call only; every later call returns the same planes.
    static const auto planes = mixedLevel();
    return planes;
}

void BM_CarmackCompress_Reference(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& plane : level()) {
            benchmark::DoNotOptimize(reference::carmackCompressPlain(plane));
        }
    }
}
BENCHMARK(BM_CarmackCompress_Reference)->Unit(benchmark::kMillisecond);

void BM_CarmackCompress(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& plane : level()) {
            benchmark::DoNotOptimize(carmackCompressWords(plane));
        }
    }
}
BENCHMARK(BM_CarmackCompress)->Unit(benchmark::kMillisecond);

} // namespace
