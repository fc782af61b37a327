#pragma once

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>
#include <span>

namespace wolf {

class SampleSource;

// Mono PCM samples held in memory, in the machine's byte order.
class PcmSound {
public:
    enum class Format { Signed16, Unsigned8 };

    static PcmSound signed16(std::span<const std::int16_t> samples, int sampleRate);
    static PcmSound unsigned8(std::span<const std::uint8_t> samples, int sampleRate);

    Format format() const { return format_; }
    int sampleRate() const { return sampleRate_; }
    int bytesPerSample() const { return format_ == Format::Signed16 ? 2 : 1; }
    std::int64_t sampleCount() const { return bytes_.size() / bytesPerSample(); }
    const QByteArray& bytes() const { return bytes_; }

private:
    PcmSound(Format format, int sampleRate, QByteArray bytes);

    Format format_;
    int sampleRate_;
    QByteArray bytes_;
};

// Plays one sound at a time. The windows hold it through this interface, so
// their tests can play into nothing.
class PcmPlayer : public QObject {
    Q_OBJECT
public:
    enum class Start {
        Playing,
        NoDevice, // the machine has no audio output
        Failed,   // the output refused the sound
    };

    // Stops what plays and plays `sound` from its start.
    virtual Start play(const PcmSound& sound) = 0;
    // Stops what plays, makes sure an output exists, then plays `source` as a
    // worker thread renders it, a little ahead of the output: the sound
    // starts at once and its length costs no memory.
    virtual Start play(std::unique_ptr<SampleSource> source) = 0;
    // Stops playing; finished() is not sent.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // How many samples of the sound playing have been heard so far.
    virtual std::int64_t playedSamples() const = 0;

signals:
    // The sound played to its end.
    void finished();
};

// The player of the machine's default audio output (Qt Multimedia).
std::unique_ptr<PcmPlayer> makeDevicePlayer();

} // namespace wolf
