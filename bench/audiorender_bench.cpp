#include "bench/benchgame.h"

#include "audioeditor/audiopair.h"
#include "audioeditor/render/chunkrender.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace wolf;
using namespace wolf::audio;

// The longest music chunk of the shareware AUDIOT.WL1 when it lies beside
// the project (or where WOLF_GAMEDATA points), else of the sample game.
struct LongestMusic {
    Bytes chunk;
    std::string name;

    LongestMusic()
    {
        const std::filesystem::path file = bench::benchGame().file("AUDIOT");
        const AudioPair pair = AudioPair::readValidated(file);
        double longest = -1.0;
        for (int k = 0; k < pair.table.chunkCount(); ++k) {
            Bytes bytes = pair.table.lineBytes(k, file);
            const ChunkKind kind = chunkKind(k, pair.table.chunkCount(), bytes);
            if (kind != ChunkKind::Music) {
                continue;
            }
            try {
                const double seconds = readChunkSound(kind, bytes).seconds();
                if (seconds > longest) {
                    longest = seconds;
                    chunk = std::move(bytes);
                    name = file.string() + ", chunk " + std::to_string(k);
                }
            } catch (const NotPlayable&) {
            }
        }
    }
};

// Renders the longest music; "playing_s" is its playing time, so playing_s
// divided by the time per iteration is the real-time factor.
void BM_RenderMusic(benchmark::State& state)
{
    static const LongestMusic music;
    if (music.chunk.empty()) {
        state.SkipWithError("no music chunk to render");
        return;
    }
    const ChunkSound sound = readChunkSound(ChunkKind::Music, music.chunk);
    for (auto _ : state) {
        const std::vector<std::int16_t> samples = renderChunk(sound);
        benchmark::DoNotOptimize(samples.data());
    }
    state.counters["playing_s"] = sound.seconds();
    state.SetLabel(music.name);
}
BENCHMARK(BM_RenderMusic)->Unit(benchmark::kMillisecond);

} // namespace
