/*
 * Wraps AdPlug's CNemuopl at 44100 Hz, passing register writes straight through. It folds the
 * stereo output to mono in blocks of at most 1024 samples, because the stereo_ buffer holds 2048
 * shorts.
 */
#include "oplchip.h"

#include "chunksound.h"

#include <adplug/nemuopl.h>

#include <algorithm>

namespace wolf::audio {

namespace {
constexpr std::size_t block = 1024;
constexpr int waveformSelect = 0x01;
} // namespace

OplChip::OplChip()
    : opl_(std::make_unique<CNemuopl>(static_cast<int>(ChunkSound::sampleRate)))
    , stereo_(2 * block)
{
    opl_->init();
    opl_->write(waveformSelect, 0x20);
}

OplChip::~OplChip() = default;

void OplChip::write(int reg, int value)
{
    opl_->write(reg, value);
}

void OplChip::generate(std::span<std::int16_t> out)
{
    while (!out.empty()) {
        const std::size_t step = std::min<std::size_t>(out.size(), block);
        // The emulator writes a left and a right sample for each sample asked for.
        opl_->update(stereo_.data(), static_cast<int>(step));
        for (std::size_t k = 0; k < step; ++k) {
            // Averages in int arithmetic, so 1000 and 3000 give 2000.
            out[k] = static_cast<std::int16_t>((stereo_[2 * k] + stereo_[2 * k + 1]) / 2);
        }
        out = out.subspan(step);
    }
}

} // namespace wolf::audio
