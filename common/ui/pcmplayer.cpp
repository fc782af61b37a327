/*
 * Plays mono PCM on the default audio output through a QAudioSink. A PcmSound held in memory
 * reaches the sink through a QBuffer; a SampleSource is wrapped in StreamedSamples, which reads
 * from a BackgroundSamples buffer rendered up to one second ahead. Both paths go through start(),
 * which records the rate and length for playedSamples(). Each play() stops the previous sink
 * first, so only one exists at a time. When the sink drains its input or stops with an error,
 * stop() runs and finished() is emitted.
 */
#include "pcmplayer.h"

#include "common/backgroundsamples.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace wolf {

PcmSound::PcmSound(Format format, int sampleRate, QByteArray bytes)
    : format_(format)
    , sampleRate_(sampleRate)
    , bytes_(std::move(bytes))
{
}

PcmSound PcmSound::signed16(std::span<const std::int16_t> samples, int sampleRate)
{
    // size_bytes() counts two bytes per sample, so 1000 samples become a 2000-byte array in the
    // machine's byte order.
    return {Format::Signed16, sampleRate,
            QByteArray(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(samples.size_bytes()))};
}

PcmSound PcmSound::unsigned8(std::span<const std::uint8_t> samples, int sampleRate)
{
    return {Format::Unsigned8, sampleRate,
            QByteArray(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(samples.size()))};
}

namespace {

QAudioFormat monoFormat(int sampleRate, QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(sampleFormat);
    return format;
}

// The samples a worker renders ahead, as the device the sink pulls from: it
// hands over what is ready and never waits for more.
class StreamedSamples final : public QIODevice {
public:
    explicit StreamedSamples(std::unique_ptr<SampleSource> source)
        : samples_(std::move(source), aheadSamples)
    {
    }

    bool isSequential() const override { return true; }
    // atEnd is what stateChanged checks to tell a real end from an idle wait for samples.
    bool atEnd() const override { return samples_.drained(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // The sink's buffer need not be aligned for 16-bit samples.
        std::array<std::int16_t, 4096> ready{};
        // Whole 16-bit samples only, at most 4096: a maxSize of 9 asks for 4 samples, 8 bytes.
        const auto wanted = std::min(ready.size(), static_cast<std::size_t>(maxSize / 2));
        // take() gives only what is ready, possibly 0; the sink asks again later.
        const std::size_t count = samples_.take(std::span(ready).first(wanted));
        std::memcpy(data, ready.data(), 2 * count);
        return static_cast<qint64>(2 * count);
    }
    // Read-only device: writes fail.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // One second: enough to ride out a busy moment of the machine.
    static constexpr std::size_t aheadSamples = 44100;
    BackgroundSamples samples_;
};

// A QAudioSink pulling the sound from memory or from a worker's stream.
class DevicePlayer final : public PcmPlayer {
public:
    ~DevicePlayer() override { stop(); }

    Start play(const PcmSound& sound) override
    {
        // Stopping comes first, so a sound that cannot start still ends the previous one.
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return Start::NoDevice;
        }
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(sound.bytes());
        const auto sampleFormat =
            sound.format() == PcmSound::Format::Signed16 ? QAudioFormat::Int16 : QAudioFormat::UInt8;
        return start(device, monoFormat(sound.sampleRate(), sampleFormat), std::move(buffer), sound.sampleCount());
    }

    Start play(std::unique_ptr<SampleSource> source) override
    {
        stop();
        // The output first: nothing is rendered for a machine without one.
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return Start::NoDevice;
        }
        const QAudioFormat format = monoFormat(source->sampleRate(), QAudioFormat::Int16);
        // The length comes from the source up front, since the stream's samples never exist all at
        // once.
        const auto count = static_cast<std::int64_t>(source->sampleCount());
        return start(device, format, std::make_unique<StreamedSamples>(std::move(source)), count);
    }

    void stop() override
    {
        if (sink_ == nullptr) {
            return;
        }
        // stop() may run inside the sink's own signal: it is deleted later.
        QAudioSink* sink = std::exchange(sink_, nullptr);
        // Disconnected before stopping, so the sink's own stop does not call stateChanged again.
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
        // The input goes only after the sink has been stopped.
        input_.reset();
    }

    bool isPlaying() const override { return sink_ != nullptr; }

    std::int64_t playedSamples() const override
    {
        if (sink_ == nullptr) {
            return 0;
        }
        // Time played is converted to samples (500000 µs at 44100 Hz is 22050) and kept within 0
        // and the sound's length.
        const std::int64_t played = sink_->processedUSecs() * sampleRate_ / 1'000'000;
        return std::clamp<std::int64_t>(played, 0, sampleCount_);
    }

private:
    Start start(const QAudioDevice& device, const QAudioFormat& format, std::unique_ptr<QIODevice> input,
                std::int64_t sampleCount)
    {
        sampleRate_ = format.sampleRate();
        sampleCount_ = sampleCount;
        input_ = std::move(input);
        // Opened before the sink starts, since the sink pulls by reading it.
        input_->open(QIODevice::ReadOnly);
        sink_ = new QAudioSink(device, format, this);
        connect(sink_, &QAudioSink::stateChanged, this, &DevicePlayer::stateChanged);
        sink_->start(input_.get());
        // An error right after starting is reported as Failed, with the sink already dropped.
        if (sink_->error() != QAudio::NoError) {
            stop();
            return Start::Failed;
        }
        return Start::Playing;
    }

    void stateChanged(QAudio::State state)
    {
        // Idle with input left means the stream is waiting for samples; only idle with the input
        // at its end counts as done.
        const bool drained = state == QAudio::IdleState && input_->atEnd();
        const bool broken = state == QAudio::StoppedState && sink_->error() != QAudio::NoError;
        if (drained || broken) {
            // stop() comes before the signal, so a finished() handler may start a new sound at
            // once.
            stop();
            emit finished();
        }
    }

    QAudioSink* sink_ = nullptr;
    std::unique_ptr<QIODevice> input_;
    int sampleRate_ = 0;
    std::int64_t sampleCount_ = 0;
};

} // namespace

std::unique_ptr<PcmPlayer> makeDevicePlayer()
{
    return std::make_unique<DevicePlayer>();
}

} // namespace wolf
