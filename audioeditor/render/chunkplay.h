#pragma once

#include "chunksound.h"
#include "chunkstream.h"

#include "common/bytes.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wolf::audio {

class ChunkTable;

// A chunk as the player is offered it: its bytes, its kind and how long it
// plays, or why it cannot be played.
struct ChunkPlay {
    ChunkKind kind = ChunkKind::Unknown;
    Bytes bytes;
    double seconds = 0;
    std::string problem; // empty when the chunk can be played

    bool playable() const { return problem.empty(); }
    // "AdLib, 0.51 s", or "this chunk cannot be played: …".
    std::string note() const;
    // "music, 0.50 s of 1.50 s" while it plays.
    std::string progressNote(double played) const;
    // The chunk's 44100 Hz 16-bit mono samples, rendered as they are read;
    // only for a playable chunk.
    std::unique_ptr<ChunkStream> stream() const;
};

// Chunk `chunk` of a file of `chunkCount` chunks (see chunkKind).
ChunkPlay chunkPlay(int chunk, int chunkCount, Bytes bytes);

// List line `line` of `table`, read from `audioFile`: a chunk, or the extra
// data behind the last one, which is not played.
ChunkPlay lineChunkPlay(const ChunkTable& table, int line, const std::filesystem::path& audioFile);

} // namespace wolf::audio
