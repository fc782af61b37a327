/*
 * Tests PcmSound, which keeps samples as bytes together with their format and rate. It also tests
 * the player from makeDevicePlayer on a machine with no audio output. The player tests skip when
 * an output exists, since they check only the no-device answer.
 */
#include "common/samplesource.h"
#include "common/ui/pcmplayer.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

namespace wolf {
namespace {

TEST(PcmSound, KeepsTheSamplesOfEitherFormat)
{
    const std::array<std::int16_t, 3> wide{-32768, 0, 32767};
    const PcmSound sixteen = PcmSound::signed16(wide, 44100);
    EXPECT_EQ(sixteen.sampleCount(), 3);
    EXPECT_EQ(sixteen.sampleRate(), 44100);
    // The first two bytes, read as one 16-bit sample, give back -32768.
    EXPECT_EQ(reinterpret_cast<const std::int16_t*>(sixteen.bytes().constData())[0], -32768);

    const std::array<std::uint8_t, 5> narrow{0, 128, 255, 128, 0};
    const PcmSound eight = PcmSound::unsigned8(narrow, 7042);
    EXPECT_EQ(eight.format(), PcmSound::Format::Unsigned8);
    EXPECT_EQ(eight.sampleCount(), 5);
    EXPECT_EQ(eight.sampleRate(), 7042);
}

// Machines without sound (CI among them) get a clear answer instead of a
// player that seems to play.
TEST(DevicePlayer, WithoutAnOutputSaysSoAndDoesNotPlay)
{
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        GTEST_SKIP() << "this machine has an audio output";
    }
    const auto player = makeDevicePlayer();
    const std::array<std::int16_t, 4> samples{1, 2, 3, 4};
    EXPECT_EQ(player->play(PcmSound::signed16(samples, 44100)), PcmPlayer::Start::NoDevice);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->playedSamples(), 0);
    player->stop();
}

// A sound that counts how often it was asked for samples.
class CountingSource final : public SampleSource {
public:
    // Points at the test's counter, which must outlive the source.
    int* reads;
    explicit CountingSource(int* counter)
        : reads(counter)
    {
    }
    std::size_t read(std::span<std::int16_t> out) override
    {
        ++*reads;
        std::ranges::fill(out, std::int16_t{0});
        // Fills the buffer with silence and reports it full, since only the number of reads
        // matters.
        return out.size();
    }
    // A length of 2 to the 40th samples means the stream never runs out during a test.
    std::uint64_t sampleCount() const override { return 1ULL << 40; }
    int sampleRate() const override { return 44100; }
};

TEST(DevicePlayer, WithoutAnOutputAStreamIsNeverRendered)
{
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        GTEST_SKIP() << "this machine has an audio output";
    }
    const auto player = makeDevicePlayer();
    int reads = 0;
    EXPECT_EQ(player->play(std::make_unique<CountingSource>(&reads)), PcmPlayer::Start::NoDevice);
    EXPECT_FALSE(player->isPlaying());
    // No read at all shows the player refused before asking for any sample.
    EXPECT_EQ(reads, 0);
}

} // namespace
} // namespace wolf
