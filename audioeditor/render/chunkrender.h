#pragma once

#include "chunksound.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace wolf {
class SampleSource;
}

namespace wolf::audio {

// The chunk as the game plays it: 16-bit mono samples at 44100 Hz, exactly
// `sound.sampleCount()` of them.
//  - PC speaker: each tick's byte n > 0 sounds a square wave of
//    1193180 / (n × 60) Hz, 0 is silence; the wave keeps its phase across
//    ticks, as the speaker's timer does.
//  - AdLib: the instrument on OPL2 channel 0, then each tick keys the note
//    on at the tick's frequency byte or off for a 0.
//  - Music: each record's register write, then its delay in 700ths of a second.
// For short chunks; ChunkStream renders any chunk in pieces.
std::vector<std::int16_t> renderChunk(const ChunkSound& sound);

// Writes `source` as a 16-bit mono WAV file piece by piece, through a
// temporary file renamed over `path` at the end. Throws FileError naming
// `path` when the sound is too long for the format's 4 GB or writing fails.
void writeRenderedWav(const std::filesystem::path& path, SampleSource& source);

} // namespace wolf::audio
