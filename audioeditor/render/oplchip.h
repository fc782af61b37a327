#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class Copl;

namespace wolf::audio {

// An emulated OPL2 (the AdLib card's chip) producing mono samples at 44100 Hz:
// AdPlug's Nuked OPL3 emulator, which plays OPL2 register writes as the OPL2
// does. Waveform select is enabled from the start, as the games do.
class OplChip {
public:
    OplChip();
    ~OplChip();
    OplChip(const OplChip&) = delete;
    OplChip& operator=(const OplChip&) = delete;

    void write(int reg, int value);
    // Appends `count` samples of the chip's output to `out`.
    void generate(std::uint64_t count, std::vector<std::int16_t>& out);

private:
    std::unique_ptr<Copl> opl_;
    std::vector<short> stereo_;
};

} // namespace wolf::audio
