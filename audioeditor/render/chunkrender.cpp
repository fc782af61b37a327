/*
 * Turns a chunk into 16-bit samples, either all at once into a buffer through `ChunkStream`, or
 * piece by piece from a `SampleSource` into a WAV file whose header states the full size up front.
 */
#include "chunkrender.h"

#include "chunkstream.h"

#include "common/error.h"
#include "common/files.h"
#include "common/wavwriter.h"

#include <array>
#include <limits>

namespace wolf::audio {

std::vector<std::int16_t> renderChunk(const ChunkSound& sound)
{
    // The buffer is sized to `sampleCount`, and `read` fills it.
    std::vector<std::int16_t> out(sound.sampleCount());
    ChunkStream(sound.kind, Bytes(sound.chunk.begin(), sound.chunk.end())).read(out);
    return out;
}

void writeRenderedWav(const std::filesystem::path& path, SampleSource& source)
{
    constexpr std::uint64_t headerSize = 44;
    const std::uint64_t dataSize = 2 * source.sampleCount();
    // The 44-byte header plus 2 bytes per sample must fit in 32 bits; 2³¹ samples need 4 GiB of
    // data and are refused.
    if (dataSize + headerSize > std::numeric_limits<std::uint32_t>::max()) {
        throw FileError(path, "the sound lasts "
                                  + durationText(static_cast<double>(source.sampleCount()) / source.sampleRate())
                                  + ", longer than a WAV file can hold (4 GB)");
    }
    // The file is only committed after every sample is written, so a throw along the way never
    // reaches `commit`.
    AtomicFileWriter file(path);
    file.write(
        monoWavHeader(static_cast<std::uint32_t>(source.sampleRate()), 16, static_cast<std::uint32_t>(dataSize)));
    std::array<std::int16_t, 65536> samples{};
    Bytes piece(2 * samples.size());
    std::uint64_t written = 0;
    for (std::size_t count = source.read(samples); count > 0; count = source.read(samples)) {
        for (std::size_t k = 0; k < count; ++k) {
            // Each sample is split low byte first, as WAV expects.
            const auto sample = static_cast<std::uint16_t>(samples[k]);
            piece[2 * k] = static_cast<std::uint8_t>(sample);
            piece[2 * k + 1] = static_cast<std::uint8_t>(sample >> 8);
        }
        file.write(std::span(piece).first(2 * count));
        written += count;
    }
    // The header already stated `dataSize`, so a source that ends early is refused rather than
    // committed.
    if (2 * written != dataSize) {
        throw FileError(path, "the sound ended after " + std::to_string(written) + " of "
                                  + std::to_string(source.sampleCount()) + " samples");
    }
    file.commit();
}

} // namespace wolf::audio
