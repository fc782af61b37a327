#include "bench/benchgame.h"

#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/classtest.h"
#include "mapeditor/definitions/definitionschoice.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "mapeditor/mapfile/mapfile.h"
#include "mapeditor/stats/gamestatistics.h"

#include "common/random.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace wolf;
using namespace wolf::maps;

// The map file of the bench game, opened as the editor opens it, and the
// definitions the editor would choose for it.
struct BenchMaps {
    std::unique_ptr<MapFile> file;
    Definitions definitions;
    Classes classes;
};

const BenchMaps& benchMaps()
{
    static const BenchMaps maps = [] {
        SeededRandom random(7);
        OpenHooks hooks{random, {}, {}};
        BenchMaps opened;
        opened.file = MapFile::open(bench::benchGame().file("GAMEMAPS"), hooks).file;
        const std::filesystem::path folder = bench::sourceDataFolder() / definitionsFolderName;
        const DefinitionsSuggestion suggestion = suggestDefinitions(opened.file->levelCount(), false);
        opened.definitions = Definitions(readDefinitionsFile(folder / suggestion.fileName).lines);
        opened.classes = readClassesFile(folder / defaultClassesFile);
        return opened;
    }();
    return maps;
}

// The floor of the whole-game statistics: every level decoded once.
void BM_DecodeAllLevels(benchmark::State& state)
{
    const LevelStore& store = benchMaps().file->store();
    LevelBuffer level;
    for (auto _ : state) {
        for (int list = 0; list < store.levelCount(); ++list) {
            benchmark::DoNotOptimize(store.load(store.filePositionOf(list), level, {}));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * store.levelCount());
}
BENCHMARK(BM_DecodeAllLevels)->Unit(benchmark::kMicrosecond);

// "Statistics for the whole game": every level decoded and counted into one
// table, and the totals taken. The class tests were run once beforehand, as
// the editor runs them when the definitions are read.
void BM_StatisticsAllLevels(benchmark::State& state)
{
    const BenchMaps& maps = benchMaps();
    const LevelStore& store = maps.file->store();
    const CodeCategories categories(ClassTestContext(maps.definitions, maps.classes));
    LevelStatistics statistics(categories);
    const LevelBuffer notEdited;
    for (auto _ : state) {
        countAllLevels(statistics, store, -1, notEdited);
        benchmark::DoNotOptimize(statistics.totals());
    }
    state.SetItemsProcessed(state.iterations() * store.levelCount());
}
BENCHMARK(BM_StatisticsAllLevels)->Unit(benchmark::kMicrosecond);

} // namespace
