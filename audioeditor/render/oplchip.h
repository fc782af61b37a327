#pragma once

#include <cstdint>
#include <memory>
#include <span>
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
    // Fills `out` with the chip's next samples.
    void generate(std::span<std::int16_t> out);

private:
    std::unique_ptr<Copl> opl_;
    std::vector<short> stereo_;
};

} // namespace wolf::audio
