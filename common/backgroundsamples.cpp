/*
 * A worker thread fills a ring buffer from the source one piece at a time while readers empty it.
 * One mutex guards the ring and its counters, and one condition variable wakes whichever side is
 * waiting. The worker waits for a full piece of free space, renders without the lock, then
 * appends. A short piece marks the end.
 */
#include "backgroundsamples.h"

#include <algorithm>
#include <array>

namespace wolf {

BackgroundSamples::BackgroundSamples(std::unique_ptr<SampleSource> source, std::size_t capacity)
    : source_(std::move(source))
    , sampleCount_(source_->sampleCount())
    , sampleRate_(source_->sampleRate())
    , ring_(std::max(capacity, piece))
    , worker_([this](const std::stop_token& stop) { produce(stop); })
{
}

BackgroundSamples::~BackgroundSamples()
{
    worker_.request_stop();
    // Wakes a worker blocked in its wait so it sees the stop; the jthread then joins on
    // destruction.
    changed_.notify_all();
}

void BackgroundSamples::produce(const std::stop_token& stop)
{
    std::array<std::int16_t, piece> made{};
    while (!stop.stop_requested()) {
        {
            std::unique_lock lock(mutex_);
            // A ring of 4096 holding 3500 has only 596 free, so the worker waits. A false result
            // here means a stop was requested.
            if (!changed_.wait(lock, stop, [this] { return ring_.size() - held_ >= piece; })) {
                return;
            }
        }
        // The source is the worker's alone: it renders without the lock.
        const std::size_t count = source_->read(made);
        std::lock_guard lock(mutex_);
        for (std::size_t k = 0; k < count; ++k) {
            // Writes after the newest sample, wrapping at the end of the ring.
            ring_[(head_ + held_ + k) % ring_.size()] = made[k];
        }
        held_ += count;
        peak_ = std::max(peak_, held_);
        ended_ = count < piece;
        changed_.notify_all();
        if (ended_) {
            return;
        }
    }
}

std::size_t BackgroundSamples::takeLocked(std::span<std::int16_t> out)
{
    const std::size_t count = std::min(out.size(), held_);
    for (std::size_t k = 0; k < count; ++k) {
        out[k] = ring_[(head_ + k) % ring_.size()];
    }
    head_ = (head_ + count) % ring_.size();
    held_ -= count;
    if (count > 0) {
        // The freed space may let a waiting worker continue.
        changed_.notify_all();
    }
    return count;
}

std::size_t BackgroundSamples::take(std::span<std::int16_t> out)
{
    std::lock_guard lock(mutex_);
    return takeLocked(out);
}

std::size_t BackgroundSamples::read(std::span<std::int16_t> out)
{
    std::size_t done = 0;
    std::unique_lock lock(mutex_);
    while (done < out.size()) {
        changed_.wait(lock, [this] { return held_ > 0 || ended_; });
        // Being woken with nothing held means the source has ended, so a partial count is
        // returned.
        if (held_ == 0) {
            break;
        }
        done += takeLocked(out.subspan(done));
    }
    return done;
}

bool BackgroundSamples::drained() const
{
    std::lock_guard lock(mutex_);
    return ended_ && held_ == 0;
}

std::size_t BackgroundSamples::peakHeld() const
{
    std::lock_guard lock(mutex_);
    return peak_;
}

} // namespace wolf
