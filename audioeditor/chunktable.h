#pragma once

#include "common/bytes.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace wolf::audio {

// New contents of the header and (when it changed) of the audio file after an
// edit of the chunk table.
struct ChunkEdit {
    Bytes header;
    std::optional<Bytes> audio;
    int removed = 0; // chunks removed by a delete
};

// The offsets of an `AUDIOHED` read against an `AUDIOT` of `audioSize`
// bytes: entries 0 … N − 1 from the header, then entry N, the audio size when
// extra data follows the chunks, else 0.
struct ChunkOffsets {
    std::vector<std::int64_t> entries;
    std::size_t headerSize = 0;
    bool hasExtra = false;

    static ChunkOffsets read(std::span<const std::uint8_t> header, std::size_t audioSize);
    // Why the offsets do not fit the audio file; empty when they do.
    std::string problem(std::size_t audioSize) const;
};

// The offset table of an `AUDIOHED` over its `AUDIOT`: N little-endian 32-bit
// offsets; chunk i runs from offset i to offset i + 1, entry N − 1 ends the
// chunk data. Bytes after it are the "extra" data, listed as one more line
// that can be exported and copied like a chunk.
class ChunkTable {
public:
    // Takes the offsets as they stand; `validate` says whether they fit.
    ChunkTable(const Bytes& header, const Bytes& audio);

    // Throws FileError naming the header file when it is empty, not a whole
    // number of offsets, or its offsets go backwards or past the audio file.
    void validate(const std::filesystem::path& headerFile, const std::filesystem::path& audioFile) const;

    int entryCount() const { return count_; } // N
    // N − 1; an empty header describes no chunks, not −1.
    int chunkCount() const { return std::max(count_ - 1, 0); }
    bool hasExtra() const { return hasExtra_; }
    // Lines of the list: one per chunk, and the extra-data line when present.
    int lineCount() const { return chunkCount() + (hasExtra_ ? 1 : 0); }
    std::uint32_t audioSize() const { return static_cast<std::uint32_t>(audio_.size()); }

    std::vector<std::string> lines() const;
    std::string summary() const;

    // The bytes of list line i (a chunk or the extra data). Throws FileError
    // naming `audioFile` when they lie outside the audio file.
    Bytes lineBytes(int line, const std::filesystem::path& audioFile) const;

    // The edits of the chunk list. `line` counts list lines from 0; −1 means
    // no selection for insert. A line that is not listed is a caller's fault
    // (std::out_of_range).
    ChunkEdit replace(int line, const Bytes& chunk) const;
    ChunkEdit insertAfter(int line) const;
    ChunkEdit remove(int line) const;

private:
    // Entry 0 … N; any other number is a caller's fault (std::out_of_range).
    std::int64_t offset(int entry) const;
    std::string line(int number) const;
    // A list line the caller passes must exist (std::out_of_range otherwise).
    void checkLine(int line, int first) const;
    static Bytes headerBytes(const std::vector<std::int64_t>& offsets, int count);

    Bytes audio_;
    std::vector<std::int64_t> offsets_;
    int count_ = 0;
    std::size_t headerSize_ = 0;
    bool hasExtra_ = false;
};

} // namespace wolf::audio
