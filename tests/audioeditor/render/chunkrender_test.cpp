/*
 * Tests the chunk sound pipeline. readChunkSound parses a chunk of a given kind into a ChunkSound,
 * or throws NotPlayable with a reason. renderChunk turns the result into 16-bit samples at 44100 a
 * second, and ChunkStream yields the same samples on demand in pieces. The helpers build chunks in
 * the sound layout and measure output by zero crossings and RMS level. Further cases run a stream
 * through BackgroundSamples to show that a huge chunk starts at once, and through
 * writeRenderedWav, whose file must match the whole render or be left out entirely when too long.
 */
#include "audioeditor/render/chunkrender.h"
#include "audioeditor/render/chunkstream.h"

#include "common/backgroundsamples.h"
#include "common/error.h"
#include "common/files.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace wolf::audio {

namespace {

using Chunk = std::vector<std::uint8_t>;

// Appends the value least significant byte first.
void put32(Chunk& chunk, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k) {
        chunk.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
    }
}

// A sound chunk: length, priority, `header` bytes, the ticks and a short name.
Chunk soundChunk(const Chunk& header, const Chunk& ticks)
{
    // The layout is a 4-byte tick count, priority 50, then `header` (an instrument for AdLib,
    // empty for PC speaker), the ticks and a name.
    Chunk chunk;
    put32(chunk, static_cast<std::uint32_t>(ticks.size()));
    chunk.insert(chunk.end(), {50, 0});
    chunk.insert(chunk.end(), header.begin(), header.end());
    chunk.insert(chunk.end(), ticks.begin(), ticks.end());
    chunk.insert(chunk.end(), {'N', 'A', 'M', 'E', 0});
    return chunk;
}

// Counts sign changes between neighbouring samples in [from, to); a tone of f Hz crosses zero
// about 2f times a second.
int zeroCrossings(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to)
{
    int crossings = 0;
    for (std::size_t k = from + 1; k < to; ++k) {
        crossings += (samples[k - 1] < 0) != (samples[k] < 0) ? 1 : 0;
    }
    return crossings;
}

// Gives the root mean square over [from, to); it needs to > from, since the sum is divided by
// their difference.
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
    // 140 ticks at 140 a second make one second, and 14 silent ticks add 0.1 s, giving 1.1 s and
    // 154 x 315 samples.
    ticks.insert(ticks.end(), 14, 0);
    const Chunk chunk = soundChunk({}, ticks);
    const ChunkSound sound = readChunkSound(ChunkKind::PcSpeaker, chunk);
    EXPECT_DOUBLE_EQ(sound.seconds(), 1.1);
    const std::vector<std::int16_t> samples = renderChunk(sound);
    ASSERT_EQ(samples.size(), 154u * 315u);
    // The first 44100 samples are the second of the 994.3 Hz tone, so about 2 x 994 crossings,
    // with a tolerance of 2 for the edges.
    EXPECT_NEAR(zeroCrossings(samples, 0, 44100), 2 * 994, 2);
    // Every sample during the silent ticks must be exactly zero.
    for (std::size_t k = 44100; k < samples.size(); ++k) {
        ASSERT_EQ(samples[k], 0) << "sample " << k;
    }
}

TEST(ChunkRender, AdLibSoundIsHeardWhileKeyedOnAndSilentAfterKeyOff)
{
    // Sine waves, full level, fastest attack and release; sustained.
    const Chunk instrument{0x21, 0x21, 0x00, 0x00, 0xF0, 0xF0, 0x0F, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0, /*block*/ 4};
    // 70 sounding ticks, then 70 ticks of 0.
    Chunk ticks(70, 0x98);
    ticks.insert(ticks.end(), 70, 0);
    const Chunk chunk = soundChunk(instrument, ticks);
    const std::vector<std::int16_t> samples = renderChunk(readChunkSound(ChunkKind::AdLib, chunk));
    ASSERT_EQ(samples.size(), 140u * 315u);
    // The window skips the first tick, while the attack rises, and requires a level well above
    // silence.
    EXPECT_GT(rms(samples, 315, 70 * 315), 1000.0);
    // Ten ticks after the last sounding tick leave room for the release before the level must be
    // near zero.
    EXPECT_LT(rms(samples, 80 * 315, 140 * 315), 10.0);
}

TEST(ChunkRender, MusicPlaysForTheSumOfItsDelaysIn700thsOfASecond)
{
    Chunk chunk{12, 0};                                  // three records
    chunk.insert(chunk.end(), {0x20, 0x01, 0, 0});       // no delay
    chunk.insert(chunk.end(), {0xA0, 0x98, 0xBC, 0x02}); // 700
    chunk.insert(chunk.end(), {0xB0, 0x31, 0x5E, 0x01}); // 350
    chunk.insert(chunk.end(), {'r', 'e', 'm', 'a', 'r', 'k'});
    // 0 + 700 + 350 = 1050 ticks of 1/700 s, which is 1.5 s. The "remark" bytes lie beyond the
    // 12-byte length and are not read as records.
    const ChunkSound sound = readChunkSound(ChunkKind::Music, chunk);
    EXPECT_DOUBLE_EQ(sound.seconds(), 1.5);
    // 1050 ticks x 63 samples gives 66150.
    EXPECT_EQ(renderChunk(sound).size(), 66150u);
}

TEST(ChunkRender, ChunksThatCannotBePlayedSayWhy)
{
    // Each case holds a fragment of the NotPlayable message. A 3-byte chunk is short of the 6-byte
    // header, and an empty instrument leaves the AdLib header short. Lengths of 9 and 8 overshoot
    // the bytes present, 88 zero bytes give a music length of 0, and three kinds never play.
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
            // Reaching this line means nothing was thrown, which fails the case.
            ADD_FAILURE() << test.reason;
        } catch (const NotPlayable& error) {
            EXPECT_NE(std::string(error.what()).find(test.reason), std::string::npos) << error.what();
        }
    }
}

// Music of `records` records of the longest delay: over an hour a kilobyte.
Chunk hostileMusic(std::size_t records)
{
    // The length is 4 bytes a record, stored low byte then high byte. Each record waits 0xFFFF
    // ticks, about 93.6 s, so 40 records pass an hour.
    Chunk chunk{static_cast<std::uint8_t>(4 * records), static_cast<std::uint8_t>(4 * records >> 8)};
    for (std::size_t k = 0; k < records; ++k) {
        chunk.insert(chunk.end(), {0xB0, 0x20, 0xFF, 0xFF});
    }
    return chunk;
}

TEST(ChunkStream, PiecesOfAnySizeGiveTheSamplesOfTheWholeRender)
{
    Chunk ticks(30, 20);
    ticks.insert(ticks.end(), 5, 0);
    ticks.insert(ticks.end(), 30, 90);
    const Chunk speaker = soundChunk({}, ticks);
    const Chunk instrument{0x21, 0x21, 0x00, 0x00, 0xF0, 0xF0, 0x0F, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    const Chunk adLib = soundChunk(instrument, Chunk(40, 0x98));
    const Chunk music{12, 0, 0x20, 0x01, 3, 0, 0xA0, 0x98, 0, 0, 0xB0, 0x31, 17, 0};
    for (const auto& [kind, chunk] : {std::pair{ChunkKind::PcSpeaker, speaker}, std::pair{ChunkKind::AdLib, adLib},
                                      std::pair{ChunkKind::Music, music}}) {
        ChunkStream whole(kind, chunk);
        // Ten spare slots show that read stops at sampleCount rather than filling the buffer.
        std::vector<std::int16_t> expected(whole.sampleCount() + 10);
        ASSERT_EQ(whole.read(expected), whole.sampleCount());
        expected.resize(whole.sampleCount());
        // Pieces of 1, 100 and 4096 samples cut ticks of 315 or 63 samples at different points, so
        // the stream must keep its place inside a tick between reads.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{100}, std::size_t{4096}}) {
            ChunkStream stream(kind, chunk);
            std::vector<std::int16_t> got;
            std::vector<std::int16_t> buffer(piece);
            // read returns 0 once the sound is used up, which ends the loop.
            for (std::size_t count = stream.read(buffer); count > 0; count = stream.read(buffer)) {
                got.insert(got.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
            }
            EXPECT_EQ(got, expected) << kindName(kind) << " in pieces of " << piece;
        }
    }
}

TEST(ChunkStream, AChunkClaimingHoursStartsAtOnceAndHoldsOnlyAPieceAhead)
{
    const auto started = std::chrono::steady_clock::now();
    auto stream = std::make_unique<ChunkStream>(ChunkKind::Music, hostileMusic(40));
    // 40 x 65535 / 700 = 3744.857 s, known from the records without rendering them.
    EXPECT_NEAR(stream->seconds(), 3744.86, 0.01);
    // The second argument, 44100, bounds what the worker may hold ahead, as the peakHeld check
    // below asserts.
    BackgroundSamples background(std::move(stream), 44100);
    std::vector<std::int16_t> first(4410);
    EXPECT_EQ(background.read(first), first.size());
    // Rendering it whole took over a minute; the benchmark measures the
    // first 100 ms of sound on a quiet machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    // The worker stops once a second is ready, whatever the chunk claims.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // After 50 ms the worker may have rendered past the read, but never held more than 44100
    // samples at once.
    EXPECT_LE(background.peakHeld(), 44100u);
    // Only 4410 samples were read, so most of the sound is still to come.
    EXPECT_FALSE(background.drained());
}

TEST(ChunkStream, TheWavFileIsWrittenPieceByPieceAndReadsAsTheWholeRender)
{
    const test::TempFolder folder;
    // Two records with delays of 3 and 70 give 73 ticks, which is 4599 samples.
    const Chunk music{8, 0, 0x20, 0x01, 3, 0, 0xB0, 0x31, 70, 0};
    ChunkStream stream(ChunkKind::Music, music);
    writeRenderedWav(folder.path() / "out.wav", stream);
    const Bytes wav = readFile(folder.path() / "out.wav");
    const std::vector<std::int16_t> samples = renderChunk(readChunkSound(ChunkKind::Music, music));
    // A 44-byte header, then 2 bytes a sample.
    ASSERT_EQ(wav.size(), 44 + 2 * samples.size());
    const Bytes header{'R',  'I',  'F', 'F', 0, 0, 0,  0, 'W', 'A', 'V',  'E',  'f', 'm',
                       't',  ' ',  16,  0,   0, 0, 1,  0, 1,   0,   0x44, 0xAC, 0,   0,
                       0x88, 0x58, 1,   0,   2, 0, 16, 0, 'd', 'a', 't',  'a'};
    // The first 8 bytes are skipped because the size at offset 4 depends on the length and is
    // checked on its own below.
    EXPECT_TRUE(std::equal(header.begin() + 8, header.end(), wav.begin() + 8));
    // The RIFF size counts every byte after its own field.
    EXPECT_EQ(ByteReader(wav, "wav").u32(4), wav.size() - 8);
    // The data size at offset 40 counts the sample bytes alone.
    EXPECT_EQ(ByteReader(wav, "wav").u32(40), 2 * samples.size());
    for (std::size_t k = 0; k < samples.size(); ++k) {
        // Each sample is stored little-endian and read back as signed.
        ASSERT_EQ(static_cast<std::int16_t>(ByteReader(wav, "wav").u16(44 + 2 * k)), samples[k]) << k;
    }
}

TEST(ChunkStream, ASoundTooLongForAWavFileIsRefusedNamingTheFileAndLeavesNothing)
{
    const test::TempFolder folder;
    // 800 x 65535 / 700 is about 74,897 s. At 63 samples a tick and 2 bytes a sample, the data
    // passes the 32-bit sizes a WAV header holds.
    ChunkStream stream(ChunkKind::Music, hostileMusic(800)); // about 20.8 hours
    try {
        writeRenderedWav(folder.path() / "long.wav", stream);
        ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("long.wav"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("longer than a WAV file can hold"), std::string::npos);
    }
    // The refusal leaves neither the file nor a temporary in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

} // namespace wolf::audio
