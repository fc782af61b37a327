#pragma once

#include "grapheditor/codec/chunkbits.h"

#include "common/bytes.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace wolf::graph {

// VGAGRAPH and its header VGAHEAD in memory: the chunks back to back, and
// N offsets of 3 bytes; entry N − 1 is the end of the chunk data, so the file
// holds N − 1 chunks.
class GraphicsFile {
public:
    // Checks that there is at least one chunk and that the offsets rise and
    // stay inside the graphics file; throws FileError naming the header file.
    GraphicsFile(Bytes graph, std::span<const std::uint8_t> header, std::filesystem::path graphPath,
                 std::filesystem::path headerPath);

    static GraphicsFile read(const std::filesystem::path& graphPath, const std::filesystem::path& headerPath);

    // N: entries of the header.
    int entryCount() const { return static_cast<int>(offsets_.size()) - 1; }
    int chunkCount() const { return entryCount() - 1; }
    // Entries 0 … N; entry N is the size of the graphics file.
    std::uint32_t offset(int entry) const { return offsets_[static_cast<std::size_t>(entry)]; }
    // d of chunk k: offset[k + 1] − offset[k].
    std::int64_t span(int chunk) const;
    // E: the signed value of the chunk's first four bytes (throws when they lie
    // beyond the end of the file).
    std::int32_t lengthValue(int chunk) const;
    ChunkBits chunkBits(int chunk) const;

    const Bytes& bytes() const { return graph_; }
    std::size_t size() const { return graph_.size(); }
    const std::filesystem::path& graphPath() const { return graphPath_; }
    const std::filesystem::path& headerPath() const { return headerPath_; }

    // Makes room for an empty chunk j + 1 (span 0) in the offsets only; Store
    // chunk then fills it and writes the files.
    void insertEmptyChunkAfter(int chunk);

private:
    Bytes graph_;
    std::vector<std::uint32_t> offsets_;
    std::filesystem::path graphPath_;
    std::filesystem::path headerPath_;
};

// N offsets as the header file stores them, 3 bytes each.
Bytes headerBytes(std::span<const std::uint32_t> offsets);

} // namespace wolf::graph
