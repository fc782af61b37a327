#include "audioeditor/render/chunkrender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace wolf::audio {

namespace {

using Chunk = std::vector<std::uint8_t>;

void put32(Chunk& chunk, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k) {
        chunk.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
    }
}

// A sound chunk: length, priority, `header` bytes, the ticks and a short name.
Chunk soundChunk(const Chunk& header, const Chunk& ticks)
{
    Chunk chunk;
    put32(chunk, static_cast<std::uint32_t>(ticks.size()));
    chunk.insert(chunk.end(), {50, 0});
    chunk.insert(chunk.end(), header.begin(), header.end());
    chunk.insert(chunk.end(), ticks.begin(), ticks.end());
    chunk.insert(chunk.end(), {'N', 'A', 'M', 'E', 0});
    return chunk;
}

int zeroCrossings(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    int crossings = 0;
    for (std::size_t k = from + 1; k < to; ++k) {
        crossings += (samples[k - 1] < 0) != (samples[k] < 0) ? 1 : 0;
    }
    return crossings;
}

double rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    double sum = 0;
    for (std::size_t k = from; k < to; ++k) {
        sum += static_cast<double>(samples[k]) * samples[k];
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

} // namespace

TEST(ChunkRender, PcSpeakerSoundsTheTimerFrequencyForEachTickThenSilence)
{
    // 140 ticks (one second) of n = 20: 1193180 / 1200 = 994.3 Hz; then 14 silent ticks.
    Chunk ticks(140, 20);
    ticks.insert(ticks.end(), 14, 0);
    const Chunk chunk = soundChunk({}, ticks);
    const ChunkSound sound = readChunkSound(ChunkKind::PcSpeaker, chunk);
    EXPECT_DOUBLE_EQ(sound.seconds(), 1.1);
    const std::vector<std::int16_t> samples = renderChunk(sound);
    ASSERT_EQ(samples.size(), 154u * 315u);
    EXPECT_NEAR(zeroCrossings(samples, 0, 44100), 2 * 994, 2);
    for (std::size_t k = 44100; k < samples.size(); ++k) {
        ASSERT_EQ(samples[k], 0) << "sample " << k;
    }
}

TEST(ChunkRender, AdLibSoundIsHeardWhileKeyedOnAndSilentAfterKeyOff)
{
    // Sine waves, full level, fastest attack and release; sustained.
    const Chunk instrument{0x21, 0x21, 0x00, 0x00, 0xF0, 0xF0, 0x0F, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0, /*block*/ 4};
    Chunk ticks(70, 0x98);
    ticks.insert(ticks.end(), 70, 0);
    const Chunk chunk = soundChunk(instrument, ticks);
    const std::vector<std::int16_t> samples = renderChunk(readChunkSound(ChunkKind::AdLib, chunk));
    ASSERT_EQ(samples.size(), 140u * 315u);
    EXPECT_GT(rms(samples, 315, 70 * 315), 1000.0);
    EXPECT_LT(rms(samples, 80 * 315, 140 * 315), 10.0);
}

TEST(ChunkRender, MusicPlaysForTheSumOfItsDelaysIn700thsOfASecond)
{
    Chunk chunk{12, 0};                                  // three records
    chunk.insert(chunk.end(), {0x20, 0x01, 0, 0});       // no delay
    chunk.insert(chunk.end(), {0xA0, 0x98, 0xBC, 0x02}); // 700
    chunk.insert(chunk.end(), {0xB0, 0x31, 0x5E, 0x01}); // 350
    chunk.insert(chunk.end(), {'r', 'e', 'm', 'a', 'r', 'k'});
    const ChunkSound sound = readChunkSound(ChunkKind::Music, chunk);
    EXPECT_DOUBLE_EQ(sound.seconds(), 1.5);
    EXPECT_EQ(renderChunk(sound).size(), 66150u);
}

TEST(ChunkRender, ChunksThatCannotBePlayedSayWhy)
{
    const struct {
        ChunkKind kind;
        Chunk chunk;
        std::string reason;
    } cases[] = {
        {ChunkKind::PcSpeaker, {1, 0, 0}, "it has 3 bytes, fewer than the 6-byte header of a PC-speaker sound"},
        {ChunkKind::AdLib, soundChunk({}, {1, 2}), "fewer than the 23-byte header of an AdLib sound"},
        {ChunkKind::PcSpeaker, {9, 0, 0, 0, 1, 0, 5, 5}, "its length of 9 bytes runs past the chunk's end (8 bytes)"},
        {ChunkKind::Music, {8, 0, 1, 2, 3, 4}, "its length of 8 bytes runs past the chunk's end (6 bytes)"},
        {ChunkKind::Music, Chunk(88, 0), "music of length 0 holds nothing to play"},
        {ChunkKind::Digitised, {}, "it stands for a digitised sound"},
        {ChunkKind::Marker, {'!', 'I', 'D', '!'}, "the \"!ID!\" marker"},
        {ChunkKind::Unknown, {1, 2, 3}, "its kind is unknown"},
    };
    for (const auto& test : cases) {
        try {
            readChunkSound(test.kind, test.chunk);
            ADD_FAILURE() << test.reason;
        } catch (const NotPlayable& error) {
            EXPECT_NE(std::string(error.what()).find(test.reason), std::string::npos) << error.what();
        }
    }
}

TEST(ChunkRender, TheWavFileHoldsTheSamplesAt44100Hz16BitMono)
{
    const Bytes wav = renderedWav({1, -2});
    const Bytes expected{'R', 'I', 'F', 'F', 40,  0,   0,   0,   'W',  'A',  'V', 'E', 'f',  'm',  't',  ' ',
                         16,  0,   0,   0,   1,   0,   1,   0,   0x44, 0xAC, 0,   0,   0x88, 0x58, 1,    0,
                         2,   0,   16,  0,   'd', 'a', 't', 'a', 4,    0,    0,   0,   1,    0,    0xFE, 0xFF};
    EXPECT_EQ(wav, expected);
}

} // namespace wolf::audio
