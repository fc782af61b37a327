#include "tests/grapheditor/huffmanreference.h"
#include "tools/wolfdata/samplegame.h"

#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/files.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

using namespace wolf;
using namespace wolf::graph;

// Every chunk of the shareware VGAGRAPH.WL1 when it lies beside the project
// (or where WOLF_GAMEDATA points), else of the sample game.
struct Corpus {
    HuffmanTree tree;
    std::optional<GraphicsFile> file;
    std::string name;

    Corpus()
    {
        std::filesystem::path folder =
            std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "shared" / "gamedata" / "wl1";
        if (const char* given = std::getenv("WOLF_GAMEDATA")) {
            folder = given;
        }
        std::string extension = ".WL1";
        if (!fileExists(folder / "VGAGRAPH.WL1")) {
            folder = std::filesystem::temp_directory_path() / ("wolfbench-" + std::to_string(::getpid()));
            std::filesystem::create_directories(folder);
            cli::writeSampleGraphics({folder, false});
            extension = ".WL6";
        }
        tree = HuffmanTree::readFile(folder / ("VGADICT" + extension));
        file.emplace(GraphicsFile::read(folder / ("VGAGRAPH" + extension), folder / ("VGAHEAD" + extension)));
        name = (folder / ("VGAGRAPH" + extension)).string();
    }
};

const Corpus& corpus()
{
    static const Corpus loaded;
    return loaded;
}

template <typename Decode> void decodeEveryChunk(benchmark::State& state, Decode decode)
{
    const Corpus& all = corpus();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (int k = 0; k < all.file->chunkCount(); ++k) {
            const Bytes out = decode(all.file->chunkBits(k));
            bytes += static_cast<std::int64_t>(out.size());
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetBytesProcessed(bytes);
    state.SetLabel(all.name);
}

// One bit per step, as the format describes the decoder.
void BM_HuffmanDecode_Reference(benchmark::State& state)
{
    decodeEveryChunk(state, [](const ChunkBits& chunk) { return test::referenceDecode(corpus().tree, chunk); });
}
BENCHMARK(BM_HuffmanDecode_Reference)->Unit(benchmark::kMillisecond);

// A whole input byte per step.
void BM_HuffmanDecode(benchmark::State& state)
{
    static const HuffmanDecoder decoder(corpus().tree);
    decodeEveryChunk(state, [](const ChunkBits& chunk) { return decoder.decode(chunk); });
}
BENCHMARK(BM_HuffmanDecode)->Unit(benchmark::kMillisecond);

} // namespace
