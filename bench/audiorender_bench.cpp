#include "bench/benchgame.h"

#include "audioeditor/audiopair.h"
#include "audioeditor/render/chunkrender.h"
#include "audioeditor/render/chunkstream.h"

#include "common/backgroundsamples.h"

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

// Music of 40 records of the longest delay (0xFFFF ticks): 3744.86 s claimed
// by 162 bytes.
Bytes hostileMusic()
{
    ByteWriter chunk;
    chunk.u16(160);
    for (int k = 0; k < 40; ++k) {
        chunk.append(Bytes{0xB0, 0x20, 0xFF, 0xFF});
    }
    return chunk.take();
}

// From pressing Play to the first 100 ms of sound: the stream is made and
// started on its worker, and its first 4410 samples are read as the output
// would take them. Wall-clock time, as the rendering runs on the worker.
void timeToFirstSound(benchmark::State& state, const Bytes& chunk, const std::string& name)
{
    for (auto _ : state) {
        auto samples =
            std::make_unique<BackgroundSamples>(std::make_unique<ChunkStream>(ChunkKind::Music, chunk), 44100);
        std::vector<std::int16_t> first(ChunkSound::sampleRate / 10);
        benchmark::DoNotOptimize(samples->read(first));
        // Stopping the worker is not part of the wait.
        state.PauseTiming();
        samples.reset();
        state.ResumeTiming();
    }
    state.counters["playing_s"] = readChunkSound(ChunkKind::Music, chunk).seconds();
    state.SetLabel(name);
}

void BM_FirstSoundLongestMusic(benchmark::State& state)
{
    static const LongestMusic music;
    if (music.chunk.empty()) {
        state.SkipWithError("no music chunk to render");
        return;
    }
    timeToFirstSound(state, music.chunk, music.name);
}
BENCHMARK(BM_FirstSoundLongestMusic)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstSoundHostileMusic(benchmark::State& state)
{
    static const Bytes chunk = hostileMusic();
    timeToFirstSound(state, chunk, "40 records of delay 0xFFFF");
}
BENCHMARK(BM_FirstSoundHostileMusic)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
