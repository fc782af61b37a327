#pragma once

#include "chunksound.h"

#include "common/bytes.h"

#include <cstdint>
#include <vector>

namespace wolf::audio {

// The chunk as the game plays it: 16-bit mono samples at 44100 Hz, exactly
// `sound.sampleCount()` of them.
//  - PC speaker: each tick's byte n > 0 sounds a square wave of
//    1193180 / (n × 60) Hz, 0 is silence; the wave keeps its phase across
//    ticks, as the speaker's timer does.
//  - AdLib: the instrument on OPL2 channel 0, then each tick keys the note
//    on at the tick's frequency byte or off for a 0.
//  - Music: each record's register write, then its delay in 700ths of a second.
std::vector<std::int16_t> renderChunk(const ChunkSound& sound);

// A 44100 Hz 16-bit mono WAV file of the samples.
Bytes renderedWav(const std::vector<std::int16_t>& samples);

} // namespace wolf::audio
