#pragma once

#include <cstdint>

namespace wolf {

// Pseudo-random numbers, injectable so tests can fix the sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number from 0 to bound − 1 (bound > 0).
    virtual std::uint32_t below(std::uint32_t bound) = 0;
};

// SplitMix64, scaled to the bound by a multiply: a few instructions a number
// and eight bytes of state, plenty for sampling a file and for noise. The
// scaling favours some values by at most bound / 2^32, far below anything a
// sample of a few thousand can show.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed)
        : state_(seed)
    {
    }
    std::uint32_t below(std::uint32_t bound) override
    {
        return static_cast<std::uint32_t>((std::uint64_t{next()} * bound) >> 32);
    }

private:
    std::uint32_t next()
    {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    std::uint64_t state_;
};

} // namespace wolf
