#pragma once

#include "samplesource.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace wolf {

// Runs a SampleSource on a worker thread in small pieces, at most `capacity`
// samples ahead of the reader: the reader gets the first samples at once and
// the memory used stays the same whatever the length of the sound.
class BackgroundSamples final : public SampleSource {
public:
    static constexpr std::size_t piece = 1024;

    BackgroundSamples(std::unique_ptr<SampleSource> source, std::size_t capacity);
    // Stops the worker; a piece it is producing is finished first.
    ~BackgroundSamples() override;
    BackgroundSamples(const BackgroundSamples&) = delete;
    BackgroundSamples& operator=(const BackgroundSamples&) = delete;

    // Waits until `out` is full or the sound has ended.
    std::size_t read(std::span<std::int16_t> out) override;
    std::uint64_t sampleCount() const override { return sampleCount_; }
    int sampleRate() const override { return sampleRate_; }

    // Takes the samples ready now, up to out.size(), without waiting.
    std::size_t take(std::span<std::int16_t> out);
    // The source has ended and every sample was taken.
    bool drained() const;
    // The most samples ever held ready at once.
    std::size_t peakHeld() const;

private:
    void produce(const std::stop_token& stop);
    std::size_t takeLocked(std::span<std::int16_t> out);

    std::unique_ptr<SampleSource> source_;
    const std::uint64_t sampleCount_;
    const int sampleRate_;

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<std::int16_t> ring_;
    std::size_t head_ = 0; // the oldest sample ready
    std::size_t held_ = 0;
    std::size_t peak_ = 0;
    bool ended_ = false;
    std::jthread worker_; // last: it starts once everything above exists
};

} // namespace wolf
