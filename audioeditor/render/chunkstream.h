#pragma once

#include "chunksound.h"

#include "common/bytes.h"
#include "common/samplesource.h"

#include <memory>

namespace wolf::audio {

class OplChip;

// A chunk as the game plays it (see renderChunk), rendered piece by piece:
// the memory it needs is the same whatever length the chunk claims.
class ChunkStream final : public SampleSource {
public:
    // Throws NotPlayable as readChunkSound does.
    ChunkStream(ChunkKind kind, Bytes chunk);
    ~ChunkStream() override;
    ChunkStream(const ChunkStream&) = delete;
    ChunkStream& operator=(const ChunkStream&) = delete;

    std::size_t read(std::span<std::int16_t> out) override;
    std::uint64_t sampleCount() const override { return sound_.sampleCount(); }
    int sampleRate() const override { return static_cast<int>(ChunkSound::sampleRate); }
    double seconds() const { return sound_.seconds(); }

private:
    // Starts the next tick (a sound) or record (music); false at the end.
    bool startStep();
    void produce(std::span<std::int16_t> out);

    Bytes bytes_;
    ChunkSound sound_;
    std::unique_ptr<OplChip> chip_;
    std::size_t next_ = 0;          // position in the data of the next step
    std::uint64_t stepLeft_ = 0;    // samples left of the current step
    std::uint8_t speakerValue_ = 0; // the PC speaker's current tick
    double phase_ = 0.0;            // the PC speaker's square wave
};

} // namespace wolf::audio
