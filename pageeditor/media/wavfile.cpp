/*
 * Converts between WAV files and game samples. inspectWav locates the rate, block alignment and
 * data start. wavSamples and resampledTo6896 take the bytes from that start. wavFile wraps samples
 * in a 6896 Hz header, and soundDuration labels a sample count in seconds.
 */
#include "wavfile.h"

#include "common/error.h"
#include "common/wavwriter.h"

#include <cmath>

namespace wolf::page {

namespace {
constexpr std::uint32_t gameRate = 6896;
constexpr std::size_t maxResampled = std::size_t{1} << 24;
} // namespace

Bytes wavFile(std::span<const std::uint8_t> samples)
{
    return monoWavFile(gameRate, 8, samples);
}

WavLayout inspectWav(std::span<const std::uint8_t> wav, const std::filesystem::path& source)
{
    const ByteReader reader(wav, source);
    WavLayout layout;
    layout.blockAlign = reader.u8(32);
    layout.rate = reader.u32(24);
    for (std::size_t pos = 24; pos + 4 <= wav.size(); ++pos) {
        if (wav[pos] == 'd' && wav[pos + 1] == 'a' && wav[pos + 2] == 't' && wav[pos + 3] == 'a') {
            // Clamped so that a tag at the very end gives an empty sample run rather than a start
            // past the end.
            layout.dataStart = std::min(pos + 8, wav.size());
            return layout;
        }
    }
    throw FileError(source, "the sound file has no \"data\" tag");
}

Bytes wavSamples(std::span<const std::uint8_t> wav, const WavLayout& layout)
{
    return Bytes(wav.begin() + static_cast<std::ptrdiff_t>(layout.dataStart), wav.end());
}

Bytes resampledTo6896(std::span<const std::uint8_t> wav, const WavLayout& layout)
{
    Bytes out;
    // A zero rate would repeat the first sample up to the cap; it gives no samples instead.
    if (layout.rate == 0) {
        return out;
    }
    const float ratio = static_cast<float>(layout.rate) / static_cast<float>(gameRate);
    const std::size_t size = wav.size();
    for (std::size_t k = 0; out.size() < maxResampled; ++k) {
        const float s = static_cast<float>(k) * ratio;
        const auto m = static_cast<std::size_t>(s);
        const float f = s - static_cast<float>(m);
        // Output k mixes bytes m and m + 1 after the data start, so the loop ends before m + 1
        // passes the end. The size test keeps size − 1 from wrapping. For example, rate 11025
        // gives a ratio of about 1.599, and k = 1 takes 40 % of byte 1 and 60 % of byte 2.
        if (size < 1 || layout.dataStart + m >= size - 1) {
            break;
        }
        const double value =
            (1.0 - f) * wav[layout.dataStart + m] + static_cast<double>(f) * wav[layout.dataStart + m + 1];
        out.push_back(static_cast<std::uint8_t>(std::nearbyint(value)));
    }
    return out;
}

std::string soundDuration(std::int64_t length)
{
    // 5000 samples give 50000 / 6896 = 7 tenths, shown as "0.7 sec".
    const std::int64_t tenths = length * 10 / gameRate;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text.append(".").append(std::to_string(tenths % 10));
    }
    return text + " sec";
}

} // namespace wolf::page
