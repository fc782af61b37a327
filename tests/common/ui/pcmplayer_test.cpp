#include "common/ui/pcmplayer.h"

#include <QAudioDevice>
#include <QMediaDevices>

#include <gtest/gtest.h>

#include <array>

namespace wolf {
namespace {

TEST(PcmSound, KeepsTheSamplesOfEitherFormat)
{
    const std::array<std::int16_t, 3> wide{-32768, 0, 32767};
    const PcmSound sixteen = PcmSound::signed16(wide, 44100);
    EXPECT_EQ(sixteen.sampleCount(), 3);
    EXPECT_EQ(sixteen.sampleRate(), 44100);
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

} // namespace
} // namespace wolf
