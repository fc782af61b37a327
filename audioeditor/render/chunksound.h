#pragma once

#include "chunkkind.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace wolf::audio {

// Why a chunk cannot be played, in words that follow "this chunk cannot be
// played: ".
class NotPlayable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A chunk checked for playing: its kind, the whole chunk and the part the
// player steps through (one byte a tick for the sounds, the 4-byte records for
// music), and how long it plays.
struct ChunkSound {
    static constexpr std::uint32_t sampleRate = 44100;
    static constexpr int soundTicksPerSecond = 140;
    static constexpr int musicTicksPerSecond = 700;

    ChunkKind kind = ChunkKind::Unknown;
    std::span<const std::uint8_t> chunk;
    std::span<const std::uint8_t> data;
    std::uint64_t ticks = 0;

    int ticksPerSecond() const { return kind == ChunkKind::Music ? musicTicksPerSecond : soundTicksPerSecond; }
    std::uint64_t samplesPerTick() const { return sampleRate / static_cast<std::uint64_t>(ticksPerSecond()); }
    std::uint64_t sampleCount() const { return ticks * samplesPerTick(); }
    double seconds() const { return static_cast<double>(ticks) / ticksPerSecond(); }
};

// Checks `chunk` as a chunk of `kind`; throws NotPlayable when it is not a
// sound or music, is shorter than its header, its length runs past its end
// or it holds nothing to play. The result refers to `chunk`'s bytes.
ChunkSound readChunkSound(ChunkKind kind, std::span<const std::uint8_t> chunk);

// Seconds as the list and the command line show them: "0.51 s", "93.12 s".
std::string durationText(double seconds);

} // namespace wolf::audio
