/*
 * Builds the 44-byte RIFF header of a single-channel PCM file and appends the sample bytes
 * unchanged.
 */
#include "wavwriter.h"

#include <string>

namespace wolf {

Bytes monoWavHeader(std::uint32_t rate, std::uint16_t bitsPerSample, std::uint32_t dataSize)
{
    // Bytes a sample frame takes: 16 bits give 2.
    const auto blockAlign = static_cast<std::uint16_t>(bitsPerSample / 8);
    ByteWriter out;
    out.append(std::string("RIFF"));
    // The RIFF size counts everything after its first 8 bytes: 36 header bytes plus the data.
    out.u32(dataSize + 36);
    out.append(std::string("WAVEfmt "));
    // A 16-byte format chunk, format 1 (PCM), one channel.
    out.u32(16);
    out.u16(1);
    out.u16(1);
    out.u32(rate);
    // Byte rate: 22050 Hz at 16 bits gives 44100.
    out.u32(rate * blockAlign);
    out.u16(blockAlign);
    out.u16(bitsPerSample);
    out.append(std::string("data"));
    out.u32(dataSize);
    return out.take();
}

Bytes monoWavFile(std::uint32_t rate, std::uint16_t bitsPerSample, std::span<const std::uint8_t> samples)
{
    ByteWriter out(monoWavHeader(rate, bitsPerSample, static_cast<std::uint32_t>(samples.size())));
    out.append(samples);
    return out.take();
}

} // namespace wolf
