#include "mapeditor/edit/floodfill.h"
#include "mapeditor/mapfile/levelbuffer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wolf::maps;

constexpr int levelSide = LevelBuffer::maxSide;

LevelBuffer largestLevel()
{
    LevelBuffer level;
    level.setSize(levelSide, levelSide);
    for (int y = 0; y < levelSide; ++y) {
        for (int x = 0; x < levelSide; ++x) {
            level.setCell(0, x, y, 108);
            level.setCell(2, x, y, 0x0101);
        }
    }
    return level;
}

// A corridor winding through the whole level: every odd row is a wall with
// one gap, at the right end and the left end in turn.
LevelBuffer mazeLevel()
{
    LevelBuffer level = largestLevel();
    for (int y = 1; y < levelSide; y += 2) {
        const int gap = (y / 2) % 2 == 0 ? levelSide - 1 : 0;
        for (int x = 0; x < levelSide; ++x) {
            if (x != gap) {
                level.setCell(0, x, y, 1);
            }
        }
    }
    return level;
}

// Fills the seed's region with two codes in turn, so every round fills it
// again.
void fillRounds(benchmark::State& state, LevelBuffer level, EditLayer layer)
{
    FloodFill fill;
    std::uint16_t code = 109;
    std::size_t tiles = 0;
    for (auto _ : state) {
        code = code == 109 ? 110 : 109;
        tiles = fill.fill(level, layer, {0, 0}, ToolItems{code, 0, false, true}).size();
        benchmark::DoNotOptimize(level.cell(0, 0, 0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tiles));
    state.counters["tiles"] = static_cast<double>(tiles);
}

// The whole 286 x 286 level of one floor code.
void BM_FloodFill_WholeLevel(benchmark::State& state)
{
    fillRounds(state, largestLevel(), EditLayer::FloorCodes);
}
BENCHMARK(BM_FloodFill_WholeLevel)->Unit(benchmark::kMicrosecond);

// The floor bytes of the whole level.
void BM_FloodFill_WholeLevelFloors(benchmark::State& state)
{
    fillRounds(state, largestLevel(), EditLayer::Floors);
}
BENCHMARK(BM_FloodFill_WholeLevelFloors)->Unit(benchmark::kMicrosecond);

// The winding corridor: one tile wide, 41 000 tiles long.
void BM_FloodFill_Maze(benchmark::State& state)
{
    fillRounds(state, mazeLevel(), EditLayer::FloorCodes);
}
BENCHMARK(BM_FloodFill_Maze)->Unit(benchmark::kMicrosecond);

// What the fill is measured against: copying the three planes of the level.
void BM_LevelPlanes_Copy(benchmark::State& state)
{
    const LevelBuffer level = largestLevel();
    LevelBuffer copy;
    for (auto _ : state) {
        copy = level;
        benchmark::DoNotOptimize(copy.cell(0, 0, 0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * levelSide * levelSide);
}
BENCHMARK(BM_LevelPlanes_Copy)->Unit(benchmark::kMicrosecond);

} // namespace
