#include "wavwriter.h"

#include <string>

namespace wolf {

Bytes monoWavFile(std::uint32_t rate, std::uint16_t bitsPerSample, std::span<const std::uint8_t> samples)
{
    const auto length = static_cast<std::uint32_t>(samples.size());
    const auto blockAlign = static_cast<std::uint16_t>(bitsPerSample / 8);
    ByteWriter out;
    out.append(std::string("RIFF"));
    out.u32(length + 36);
    out.append(std::string("WAVEfmt "));
    out.u32(16);
    out.u16(1);
    out.u16(1);
    out.u32(rate);
    out.u32(rate * blockAlign);
    out.u16(blockAlign);
    out.u16(bitsPerSample);
    out.append(std::string("data"));
    out.u32(length);
    out.append(samples);
    return out.take();
}

Bytes monoWavFile16(std::uint32_t rate, std::span<const std::int16_t> samples)
{
    ByteWriter data;
    for (const std::int16_t sample : samples) {
        data.u16(static_cast<std::uint16_t>(sample));
    }
    return monoWavFile(rate, 16, data.bytes());
}

} // namespace wolf
