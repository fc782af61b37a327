#pragma once

#include <cstdint>
#include <random>

namespace wolf {

// Pseudo-random numbers, injectable so tests can fix the sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number from 0 to bound − 1 (bound > 0).
    virtual std::uint32_t below(std::uint32_t bound) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed)
        : engine_(seed)
    {
    }
    std::uint32_t below(std::uint32_t bound) override
    {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};

} // namespace wolf
