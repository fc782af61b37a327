#pragma once

#include "common/bytes.h"

#include <cstdint>
#include <filesystem>
#include <optional>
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

    int entryCount() const { return count_; }     // N
    int chunkCount() const { return count_ - 1; } // N − 1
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
    // no selection for insert.
    ChunkEdit replace(int line, const Bytes& chunk) const;
    ChunkEdit insertAfter(int line) const;
    ChunkEdit remove(int line) const;

private:
    std::int64_t offset(int entry) const;
    std::string line(int number) const;
    static Bytes headerBytes(const std::vector<std::int64_t>& offsets, int count);

    Bytes audio_;
    // Entries 0 … N − 1 from the header, then entry N: the audio size when
    // extra data follows the chunks, else 0.
    std::vector<std::int64_t> offsets_;
    int count_ = 0;
    std::size_t headerSize_ = 0;
    bool hasExtra_ = false;
};

} // namespace wolf::audio
