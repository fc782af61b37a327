/*
 * Renders the bench game's map from fixed viewpoints to time the 3D view, and times a plain
 * picture fill repeated as many times as those views draw faces, as a lower bound. One shared
 * Render3DScene opens the map, loads the resources and builds the view requests. Both benchmarks
 * take their sources from it.
 */
#include "bench/benchgame.h"

#include "mapeditor/definitions/definitionschoice.h"
#include "mapeditor/document/mapdocument.h"
#include "mapeditor/render3d/view3dsources.h"

#include "common/random.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace wolf;
using namespace wolf::maps;

// Every message is dropped and every question answered no, so opening never waits on a person.
class QuietPrompts final : public Prompts {
public:
    void tell(MessageKind, const std::string&) override {}
    bool ask(MessageKind, const std::string&) override { return false; }
};

// Level 1 of the bench game with the supplied definitions, and the views
// measured: the player start and three floor tiles spread over the level,
// each in all four directions.
struct Render3DScene {
    QuietPrompts prompts;
    SeededRandom random{7};
    // Declared after prompts and random, which it is constructed from, so both exist first.
    MapDocument document{MapWorkspace{}, prompts, random};
    std::unique_ptr<MapResources> resources;
    std::vector<View3DRequest> views;

    Render3DScene()
    {
        const bench::BenchGame& game = bench::benchGame();
        if (!document.open(game.file("GAMEMAPS"))) {
            // A failed open would leave no level to view, so construction throws instead.
            throw std::runtime_error("the bench game's map file does not open");
        }
        const std::filesystem::path data = bench::sourceDataFolder();
        const bool spear = document.gameType().spear;
        const MapResourceFiles files{data / definitionsFolderName
                                         / suggestDefinitions(document.map().levelCount(), false).fileName,
                                     data / definitionsFolderName / defaultClassesFile, data / paletteFileFor(spear),
                                     data / "fig.bmp", game.file("VSWAP")};
        resources = std::make_unique<MapResources>(files, [](const std::string&) { return false; });
        // Each viewer gives four requests, one per facing, so views holds four times as many
        // entries as viewers returns.
        for (const MapTile viewer : viewers()) {
            for (int facing = 0; facing < 4; ++facing) {
                views.push_back(view3DRequest(resources->definitions(), viewer, static_cast<Facing>(facing), false));
            }
        }
    }

    std::vector<MapTile> viewers() const
    {
        const LevelBuffer& level = document.level();
        std::vector<MapTile> floors;
        std::vector<MapTile> chosen;
        for (int y = 0; y < level.height(); ++y) {
            for (int x = 0; x < level.width(); ++x) {
                const std::uint16_t object = level.cell(1, x, y);
                // Each plane 1 cell holding a code from 19 to 22 becomes a viewer. Plane 0 cells
                // that the definitions call floor are collected for the spread picks below.
                if (object >= 19 && object <= 22) {
                    chosen.push_back({x, y});
                }
                if (resources->definitions().isFloorCode(level.cell(0, x, y))) {
                    floors.push_back({x, y});
                }
            }
        }
        for (const std::size_t quarter : {1, 2, 3}) {
            // Picks the floors a quarter, a half and three quarters of the way through scan order:
            // with 400 floors, indices 100, 200 and 300. With no floors at all, at(0) throws.
            chosen.push_back(floors.at(floors.size() * quarter / 4));
        }
        return chosen;
    }

    View3DSources sources() const { return view3DSources(*resources, document.level(), 0, document.gameType().spear); }
};

const Render3DScene& scene()
{
    // Built on first use, before any timed loop, and shared by both benchmarks.
    static const Render3DScene instance;
    return instance;
}

// Every measured view rendered once, textures on.
void BM_Render3D(benchmark::State& state)
{
    const Render3DScene& measured = scene();
    const View3DSources sources = measured.sources();
    int faces = 0;
    for (auto _ : state) {
        // Reset each iteration so the counter reports the faces of a single pass over the views.
        faces = 0;
        for (const View3DRequest& view : measured.views) {
            const Rendered3D rendered = render3DCounted(sources, view);
            faces += rendered.faces;
            benchmark::DoNotOptimize(rendered.picture.pixels.data());
        }
    }
    state.counters["faces"] = faces;
    // Items are views, so the rate reads as views rendered per second.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(measured.views.size()));
}
BENCHMARK(BM_Render3D)->Unit(benchmark::kMillisecond);

// The floor of the renderer: the whole 340 x 170 picture filled once per face
// the measured views draw.
void BM_Render3D_Fill(benchmark::State& state)
{
    const Render3DScene& measured = scene();
    const View3DSources sources = measured.sources();
    int faces = 0;
    for (const View3DRequest& view : measured.views) {
        faces += render3DCounted(sources, view).faces;
    }
    IndexedImage picture(screen::width, screen::height);
    for (auto _ : state) {
        for (int face = 0; face < faces; ++face) {
            // The fill value changes with each face, and ClobberMemory forces each fill to be
            // written, so repeated fills are not merged.
            std::fill(picture.pixels.begin(), picture.pixels.end(), static_cast<std::uint8_t>(face));
            benchmark::DoNotOptimize(picture.pixels.data());
            benchmark::ClobberMemory();
        }
    }
    state.counters["faces"] = faces;
    // Counted as views, as in BM_Render3D, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(measured.views.size()));
}
BENCHMARK(BM_Render3D_Fill)->Unit(benchmark::kMillisecond);

} // namespace
