#pragma once

#include "common/samplesource.h"
#include "common/ui/pcmplayer.h"

#include <memory>
#include <optional>

namespace wolf::test {

// A player that plays into nothing and remembers what it was asked to play.
// A test says when the sound ends (finish) and whether an output exists.
class ScriptedPlayer final : public PcmPlayer {
public:
    bool hasDevice = true;
    int plays = 0;
    int stops = 0;
    std::optional<PcmSound> lastSound;
    // The stream of the latest streamed sound, which a test may read.
    std::unique_ptr<SampleSource> lastSource;
    std::int64_t played = 0;

    Start play(const PcmSound& sound) override
    {
        stop();
        if (!hasDevice) {
            return Start::NoDevice;
        }
        ++plays;
        lastSound = sound;
        playing_ = true;
        return Start::Playing;
    }
    Start play(std::unique_ptr<SampleSource> source) override
    {
        stop();
        if (!hasDevice) {
            return Start::NoDevice;
        }
        ++plays;
        lastSource = std::move(source);
        playing_ = true;
        return Start::Playing;
    }
    void stop() override
    {
        if (playing_) {
            ++stops;
        }
        playing_ = false;
    }
    bool isPlaying() const override { return playing_; }
    std::int64_t playedSamples() const override { return playing_ ? played : 0; }

    // The sound ends as a real one does at its end.
    void finish()
    {
        playing_ = false;
        emit finished();
    }

private:
    bool playing_ = false;
};

} // namespace wolf::test
