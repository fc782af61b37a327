/*
 * Holds VGAGRAPH's bytes with the header's offsets decoded into a list, checked once in the
 * constructor, plus a final entry for the file size, so every entry k, the last included, has an
 * entry k + 1 to end against. Span, length value and chunk bits are all read through that list;
 * insertEmptyChunkAfter edits only the list, and headerBytes turns offsets back into header bytes.
 */
#include "graphicsfile.h"

#include "common/error.h"
#include "common/files.h"

#include <stdexcept>
#include <string>

namespace wolf::graph {

GraphicsFile::GraphicsFile(Bytes graph, std::span<const std::uint8_t> header, std::filesystem::path graphPath,
                           std::filesystem::path headerPath)
    : graph_(std::move(graph))
    , graphPath_(std::move(graphPath))
    , headerPath_(std::move(headerPath))
{
    const std::size_t entries = header.size() / 3;
    // A partial entry would silently lose the last chunk, and a save drop it.
    if (header.size() % 3 != 0) {
        throw FileError(headerPath_, "not a graphics header: its size of " + std::to_string(header.size())
                                         + " bytes is not a whole number of 3-byte offsets");
    }
    if (entries < 2) {
        throw FileError(headerPath_, "not a graphics header: it lists no chunk");
    }
    for (std::size_t k = 0; k < entries; ++k) {
        // Three bytes, lowest first: 10 27 00 (hex) gives 10000.
        const auto offset =
            static_cast<std::uint32_t>(header[3 * k] | header[3 * k + 1] << 8 | header[3 * k + 2] << 16);
        // Entry k ends chunk k - 1: that is the first chunk that breaks.
        if (offset > graph_.size() && k > 0) {
            throw FileError(headerPath_, "chunk " + std::to_string(k - 1) + " ends at " + std::to_string(offset)
                                             + ", beyond the end of the graphics file (" + std::to_string(graph_.size())
                                             + " bytes)");
        }
        if (offset > graph_.size()) {
            throw FileError(headerPath_, "chunk 0 starts at " + std::to_string(offset)
                                             + ", beyond the end of the graphics file (" + std::to_string(graph_.size())
                                             + " bytes)");
        }
        if (!offsets_.empty() && offset < offsets_.back()) {
            throw FileError(headerPath_, "chunk " + std::to_string(k) + " starts at " + std::to_string(offset)
                                             + ", before chunk " + std::to_string(k - 1) + " at "
                                             + std::to_string(offsets_.back()));
        }
        offsets_.push_back(offset);
    }
    // The extra entry N: entryCount subtracts it again, and offset(N) is the file's end.
    offsets_.push_back(static_cast<std::uint32_t>(graph_.size()));
}

GraphicsFile GraphicsFile::read(const std::filesystem::path& graphPath, const std::filesystem::path& headerPath)
{
    const Bytes header = readFile(headerPath);
    return GraphicsFile(readFile(graphPath), header, graphPath, headerPath);
}

std::int64_t GraphicsFile::span(int chunk) const
{
    // Computed in 64 bits so subtracting two unsigned offsets cannot wrap.
    return static_cast<std::int64_t>(offset(chunk + 1)) - offset(chunk);
}

std::int32_t GraphicsFile::lengthValue(int chunk) const
{
    return ByteReader(graph_, graphPath_).i32(offset(chunk));
}

ChunkBits GraphicsFile::chunkBits(int chunk) const
{
    ChunkBits bits;
    // The bytes run from the chunk's start to the end of the file; the span travels beside them
    // rather than cutting them.
    bits.bytes = std::span<const std::uint8_t>(graph_).subspan(offset(chunk));
    bits.span = span(chunk);
    bits.lengthValue = lengthValue(chunk);
    bits.file = graphPath_;
    return bits;
}

void GraphicsFile::insertEmptyChunkAfter(int chunk)
{
    const int n = entryCount();
    // Only an existing chunk, 0 to N − 2, qualifies.
    if (chunk < 0 || chunk > n - 2) {
        throw std::out_of_range("no chunk " + std::to_string(chunk) + " to insert after");
    }
    // The header's last entry is set to the file size, so the last chunk runs to the end of the
    // file.
    offsets_[static_cast<std::size_t>(n - 1)] = static_cast<std::uint32_t>(graph_.size());
    // Offsets {0, 10, 25, 25} and chunk 0 give {0, 10, 10, 25, 25}: new chunk 1 spans 0, and the
    // old chunk 1, now chunk 2, keeps its 15 bytes.
    offsets_.insert(offsets_.begin() + chunk + 1, offsets_[static_cast<std::size_t>(chunk + 1)]);
}

Bytes headerBytes(std::span<const std::uint32_t> offsets)
{
    Bytes bytes;
    for (const std::uint32_t offset : offsets) {
        // Keeps each offset's low three bytes, lowest first, the order the constructor reads them
        // in.
        bytes.push_back(static_cast<std::uint8_t>(offset));
        bytes.push_back(static_cast<std::uint8_t>(offset >> 8));
        bytes.push_back(static_cast<std::uint8_t>(offset >> 16));
    }
    return bytes;
}

} // namespace wolf::graph
