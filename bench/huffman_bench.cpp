#include "bench/benchgame.h"
#include "tests/grapheditor/huffmanreference.h"

#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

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
        const bench::BenchGame& game = bench::benchGame();
        tree = HuffmanTree::readFile(game.file("VGADICT"));
        file.emplace(GraphicsFile::read(game.file("VGAGRAPH"), game.file("VGAHEAD")));
        name = game.file("VGAGRAPH").string();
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
