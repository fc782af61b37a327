#pragma once

#include <cstdint>
#include <span>

namespace wolf {

// 16-bit mono samples produced piece by piece, so a sound of any length is
// never held whole in memory.
class SampleSource {
public:
    virtual ~SampleSource() = default;

    // Fills `out` from where the last call stopped and returns how many
    // samples it wrote: fewer than asked only at the end of the sound.
    virtual std::size_t read(std::span<std::int16_t> out) = 0;
    // How many samples the whole sound has.
    virtual std::uint64_t sampleCount() const = 0;
    virtual int sampleRate() const = 0;
};

} // namespace wolf
