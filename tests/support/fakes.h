#pragma once

#include "common/clock.h"
#include "common/random.h"

#include <chrono>
#include <deque>

namespace wolf::test {

// A clock standing still at a fixed moment until moved.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::chrono::system_clock::time_point at = std::chrono::system_clock::time_point{})
        : now_(at)
    {
    }
    std::chrono::system_clock::time_point now() const override { return now_; }
    std::uint64_t milliseconds() const override { return ticks_; }
    void advance(std::chrono::milliseconds step)
    {
        now_ += step;
        ticks_ += static_cast<std::uint64_t>(step.count());
    }

private:
    std::chrono::system_clock::time_point now_;
    std::uint64_t ticks_ = 0;
};

// Hands out a scripted sequence of numbers (each reduced below the bound).
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<std::uint32_t> numbers)
        : numbers_(std::move(numbers))
    {
    }
    std::uint32_t below(std::uint32_t bound) override
    {
        std::uint32_t next = 0;
        if (!numbers_.empty()) {
            next = numbers_.front();
            numbers_.pop_front();
        }
        return next % bound;
    }

private:
    std::deque<std::uint32_t> numbers_;
};

} // namespace wolf::test
