#include "chunkrender.h"

#include "oplchip.h"

#include "common/wavwriter.h"

#include <array>
#include <cmath>

namespace wolf::audio {

namespace {

constexpr double timerClock = 1193180.0;
constexpr std::int16_t speakerLevel = 8000;

std::vector<std::int16_t> renderPcSpeaker(const ChunkSound& sound)
{
    std::vector<std::int16_t> out;
    out.reserve(sound.sampleCount());
    double phase = 0.0;
    for (const std::uint8_t value : sound.data) {
        const double step = value == 0 ? 0.0 : timerClock / (value * 60.0) / ChunkSound::sampleRate;
        for (std::uint64_t k = 0; k < sound.samplesPerTick(); ++k) {
            if (value == 0) {
                out.push_back(0);
                continue;
            }
            out.push_back(phase < 0.5 ? speakerLevel : static_cast<std::int16_t>(-speakerLevel));
            phase += step;
            phase -= std::floor(phase);
        }
    }
    return out;
}

// The instrument bytes behind the 6-byte sound header, in the order the
// game stores them, and the registers of channel 0 they go to.
void setInstrument(OplChip& chip, std::span<const std::uint8_t> chunk)
{
    constexpr std::size_t instrument = 6;
    constexpr std::array<int, 5> registers{0x20, 0x40, 0x60, 0x80, 0xE0};
    constexpr int carrier = 3;
    for (std::size_t k = 0; k < registers.size(); ++k) {
        chip.write(registers[k], chunk[instrument + 2 * k]);
        chip.write(registers[k] + carrier, chunk[instrument + 2 * k + 1]);
    }
    chip.write(0xC0, 0);
}

std::vector<std::int16_t> renderAdLib(const ChunkSound& sound)
{
    constexpr std::size_t blockByte = 22;
    std::vector<std::int16_t> out;
    out.reserve(sound.sampleCount());
    OplChip chip;
    setInstrument(chip, sound.chunk);
    const int keyOn = ((sound.chunk[blockByte] & 7) << 2) | 0x20;
    for (const std::uint8_t value : sound.data) {
        if (value == 0) {
            chip.write(0xB0, 0);
        } else {
            chip.write(0xA0, value);
            chip.write(0xB0, keyOn);
        }
        chip.generate(sound.samplesPerTick(), out);
    }
    return out;
}

std::vector<std::int16_t> renderMusic(const ChunkSound& sound)
{
    std::vector<std::int16_t> out;
    out.reserve(sound.sampleCount());
    OplChip chip;
    for (std::size_t pos = 0; pos + 4 <= sound.data.size(); pos += 4) {
        chip.write(sound.data[pos], sound.data[pos + 1]);
        const auto delay = static_cast<std::uint64_t>(sound.data[pos + 2] | sound.data[pos + 3] << 8);
        chip.generate(delay * sound.samplesPerTick(), out);
    }
    return out;
}

} // namespace

std::vector<std::int16_t> renderChunk(const ChunkSound& sound)
{
    switch (sound.kind) {
    case ChunkKind::PcSpeaker:
        return renderPcSpeaker(sound);
    case ChunkKind::AdLib:
        return renderAdLib(sound);
    case ChunkKind::Music:
        return renderMusic(sound);
    default:
        return {};
    }
}

Bytes renderedWav(const std::vector<std::int16_t>& samples)
{
    return monoWavFile16(ChunkSound::sampleRate, samples);
}

} // namespace wolf::audio
