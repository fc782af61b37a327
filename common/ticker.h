#pragma once

#include <cstdint>

namespace wolf {

// A periodic duty whose rhythm follows a millisecond clock rather than the
// wake-ups of a window timer: the timer only asks whether a tick is due, so
// tests move an injected clock instead of sleeping.
class Ticker {
public:
    explicit Ticker(std::uint64_t interval)
        : interval_(interval)
    {
    }

    void start(std::uint64_t now)
    {
        next_ = now + interval_;
        running_ = true;
    }
    bool running() const { return running_; }

    // True once for every interval that has passed; after a long pause the
    // missed ticks are dropped rather than run in a burst.
    bool due(std::uint64_t now)
    {
        if (!running_ || now < next_) {
            return false;
        }
        next_ = now - next_ >= interval_ ? now + interval_ : next_ + interval_;
        return true;
    }

private:
    std::uint64_t interval_;
    std::uint64_t next_ = 0;
    bool running_ = false;
};

} // namespace wolf
