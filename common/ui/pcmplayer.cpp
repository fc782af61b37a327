#include "pcmplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include <algorithm>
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
    return {Format::Signed16, sampleRate,
            QByteArray(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(samples.size_bytes()))};
}

PcmSound PcmSound::unsigned8(std::span<const std::uint8_t> samples, int sampleRate)
{
    return {Format::Unsigned8, sampleRate,
            QByteArray(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(samples.size()))};
}

namespace {

QAudioFormat audioFormat(const PcmSound& sound)
{
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate());
    format.setChannelCount(1);
    format.setSampleFormat(sound.format() == PcmSound::Format::Signed16 ? QAudioFormat::Int16 : QAudioFormat::UInt8);
    return format;
}

// A QAudioSink pulling the sound from memory.
class DevicePlayer final : public PcmPlayer {
public:
    ~DevicePlayer() override { stop(); }

    Start play(const PcmSound& sound) override
    {
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return Start::NoDevice;
        }
        sampleRate_ = sound.sampleRate();
        sampleCount_ = sound.sampleCount();
        buffer_.setData(sound.bytes());
        buffer_.open(QIODevice::ReadOnly);
        sink_ = new QAudioSink(device, audioFormat(sound), this);
        connect(sink_, &QAudioSink::stateChanged, this, &DevicePlayer::stateChanged);
        sink_->start(&buffer_);
        if (sink_->error() != QAudio::NoError) {
            stop();
            return Start::Failed;
        }
        return Start::Playing;
    }

    void stop() override
    {
        if (sink_ == nullptr) {
            return;
        }
        // stop() may run inside the sink's own signal: it is deleted later.
        QAudioSink* sink = std::exchange(sink_, nullptr);
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
        buffer_.close();
    }

    bool isPlaying() const override { return sink_ != nullptr; }

    std::int64_t playedSamples() const override
    {
        if (sink_ == nullptr) {
            return 0;
        }
        const std::int64_t played = sink_->processedUSecs() * sampleRate_ / 1'000'000;
        return std::clamp<std::int64_t>(played, 0, sampleCount_);
    }

private:
    void stateChanged(QAudio::State state)
    {
        const bool drained = state == QAudio::IdleState && buffer_.atEnd();
        const bool broken = state == QAudio::StoppedState && sink_->error() != QAudio::NoError;
        if (drained || broken) {
            stop();
            emit finished();
        }
    }

    QAudioSink* sink_ = nullptr;
    QBuffer buffer_;
    int sampleRate_ = 0;
    std::int64_t sampleCount_ = 0;
};

} // namespace

std::unique_ptr<PcmPlayer> makeDevicePlayer()
{
    return std::make_unique<DevicePlayer>();
}

} // namespace wolf
