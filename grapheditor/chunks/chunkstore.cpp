/*
 * Rewrites the graphics file and its header offsets after a change and returns the new bytes
 * without writing them. storeChunk recompresses one chunk and the picture table in chunk 0, then
 * shifts later offsets by the size changes. It splices the new bytes between copied runs of the
 * old file. rearrangeChunks copies the chunks after the last picture in category order and records
 * each new offset as it lands.
 */
#include "chunkstore.h"

#include "chunktype.h"

#include "grapheditor/codec/huffmanencoder.h"

#include "common/error.h"

#include <algorithm>
#include <stdexcept>

namespace wolf::graph {

namespace {

// The header stores offsets and the chunks their lengths in 3 bytes.
constexpr std::int64_t maxOffset = 0xFFFFFF;

// Writes the low `bytes` bytes of the length little-endian and pads with zeros to 4 bytes; chunk 0
// uses 2 bytes, other chunks 3.
void appendLengthField(Bytes& out, std::uint32_t length, int bytes)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(i < bytes ? static_cast<std::uint8_t>(length >> (8 * i)) : std::uint8_t{0});
    }
}

void appendRange(Bytes& out, const Bytes& from, std::size_t begin, std::size_t end)
{
    out.insert(out.end(), from.begin() + static_cast<std::ptrdiff_t>(begin),
               from.begin() + static_cast<std::ptrdiff_t>(end));
}

} // namespace

std::optional<RewrittenFiles> storeChunk(const GraphicsFile& file, const std::vector<PictureSize>& pictures,
                                         const CodeTable& codes, int chunk, std::span<const std::uint8_t> data,
                                         bool newEndscreen, Prompts& prompts, const TileChunk& tiles)
{
    const int n = file.entryCount();
    // file.offset(chunk + 1) is read below, so chunk + 1 must still be a header entry.
    if (chunk < 1 || chunk > n - 2) {
        throw std::out_of_range("no chunk " + std::to_string(chunk) + " to store into");
    }
    // The game expands the 8x8 tile chunk to the size it has compiled in,
    // straight from the chunk's first byte: no length field, no other size.
    const bool tileChunk = chunk == tiles.chunk;
    if (tileChunk && static_cast<std::int64_t>(data.size()) != tiles.bytes()) {
        prompts.tell(MessageKind::Error, tileSizeMessage(tiles, data.size()));
        return std::nullopt;
    }
    const Bytes compressed = huffmanEncodeChunk(codes, data);
    const auto k = static_cast<std::int64_t>(compressed.size());
    // Each question is asked only when its size test fails, and a No returns before anything is
    // built.
    if (k > 65536
        && !prompts.ask(MessageKind::Error,
                        "Compressed size is " + std::to_string(k) + " Bytes, more than 65536. Continue?")) {
        return std::nullopt;
    }
    if (newEndscreen && (data.size() < 4000 || data.size() > 4008)
        && !prompts.ask(MessageKind::Error, "Filesize is outside normal range 4000-4008. Continue?")) {
        return std::nullopt;
    }
    if (static_cast<std::int64_t>(data.size()) > maxOffset) {
        throw FileError(file.graphPath(),
                        "a chunk of " + std::to_string(data.size()) + " bytes is more than its length field can hold");
    }
    // Chunk 0's length field is written with only 2 bytes, so the raw table must fit in 0xFFFF.
    if (pictures.size() * 4 > 0xFFFF) {
        throw FileError(file.graphPath(), "a picture table of " + std::to_string(pictures.size())
                                              + " pictures is more than chunk 0 can hold");
    }

    RewrittenFiles result;
    ByteWriter table;
    for (const PictureSize& size : pictures) {
        table.u16(static_cast<std::uint16_t>(size.width));
        table.u16(static_cast<std::uint16_t>(size.height));
    }
    result.pictureTable = table.take();
    const Bytes compressedTable = huffmanEncodeChunk(codes, result.pictureTable);

    // Every chunk after 0 moves with the new size of the picture table, every
    // chunk after k also with the new size of chunk k.
    const std::int64_t tableShift =
        static_cast<std::int64_t>(compressedTable.size()) - (static_cast<std::int64_t>(file.offset(1)) - 4);
    const std::int64_t lengthField = tileChunk ? 0 : 4;
    // span(chunk) is the old stored size, length field included; for example, 3000 compressed
    // bytes replacing a span of 2800 move later chunks by 204.
    const std::int64_t chunkShift = k + lengthField - file.span(chunk);
    std::vector<std::uint32_t> offsets;
    // Entries 1 … chunk take only the table shift and later entries take both; every result must
    // fit the header's 24-bit offsets.
    for (int entry = 0; entry < n; ++entry) {
        // Chunk 0 is written at the start of the file, whatever its old offset.
        std::int64_t offset = entry == 0 ? 0 : file.offset(entry);
        offset += entry >= 1 ? tableShift : 0;
        offset += entry >= chunk + 1 ? chunkShift : 0;
        if (offset > maxOffset) {
            throw FileError(file.graphPath(), "the graphics file would grow beyond the 16 MB its header can address");
        }
        offsets.push_back(static_cast<std::uint32_t>(offset));
    }
    result.header = headerBytes(offsets);

    const Bytes& old = file.bytes();
    Bytes& graph = result.graph;
    graph.reserve(old.size() + compressed.size() + compressedTable.size());
    // The new file is chunk 0's length and compressed table, the old chunks 1 … chunk − 1 as they
    // are, the new chunk, then the old bytes from chunk + 1 to the end.
    appendLengthField(graph, static_cast<std::uint32_t>(result.pictureTable.size()), 2);
    graph.insert(graph.end(), compressedTable.begin(), compressedTable.end());
    appendRange(graph, old, file.offset(1), file.offset(chunk));
    if (!tileChunk) {
        appendLengthField(graph, static_cast<std::uint32_t>(data.size()), 3);
    }
    graph.insert(graph.end(), compressed.begin(), compressed.end());
    appendRange(graph, old, file.offset(chunk + 1), old.size());
    return result;
}

std::string tileSizeMessage(const TileChunk& tiles, std::size_t size)
{
    return "The 8x8 tile chunk holds " + std::to_string(tiles.count) + " tiles of 64 bytes ("
           + std::to_string(tiles.bytes()) + " bytes), a number the game has compiled in; " + std::to_string(size)
           + " bytes cannot replace it. Nothing was stored.";
}

std::optional<RewrittenFiles> rearrangeChunks(const GraphicsFile& file, const ChunkCatalog& catalog)
{
    int afterPictures = 0;
    for (int k = 0; k < catalog.chunkCount(); ++k) {
        if (catalog.type(k) == ChunkType::Picture) {
            afterPictures = k + 1;
        }
    }
    if (afterPictures == 0) {
        return std::nullopt;
    }
    const std::vector<ChunkType> categories =
        catalog.spear() ? std::vector{ChunkType::Demo, ChunkType::Endscreen, ChunkType::Palette, ChunkType::Text}
                        : std::vector{ChunkType::Demo, ChunkType::Text, ChunkType::Endscreen};
    const auto categorised = [&](ChunkType type) {
        return std::find(categories.begin(), categories.end(), type) != categories.end();
    };

    const Bytes& old = file.bytes();
    RewrittenFiles result;
    // Everything before the first chunk after the pictures is copied unchanged, along with its
    // offsets, up to the entry where the rearranged range starts.
    appendRange(result.graph, old, 0, file.offset(afterPictures));
    std::vector<std::uint32_t> offsets;
    for (int entry = 0; entry <= afterPictures; ++entry) {
        offsets.push_back(file.offset(entry));
    }
    // carry appends chunk g's stored bytes and records where the next chunk will start, keeping
    // the offsets one entry ahead of the chunks copied.
    const auto carry = [&](int g) {
        appendRange(result.graph, old, file.offset(g), file.offset(g + 1));
        offsets.push_back(static_cast<std::uint32_t>(result.graph.size()));
    };
    // Each chunk from afterPictures on is carried exactly once, either here or in the category
    // pass, because the two tests are complementary.
    for (int g = afterPictures; g < catalog.chunkCount(); ++g) {
        if (!categorised(catalog.type(g))) {
            carry(g);
        }
    }
    for (const ChunkType category : categories) {
        for (int g = afterPictures; g < catalog.chunkCount(); ++g) {
            if (catalog.type(g) == category) {
                carry(g);
            }
        }
    }
    result.header = headerBytes(offsets);
    return result;
}

std::vector<std::string> chunksListText(const std::filesystem::path& gameGraphPath, const ChunkCatalog& catalog)
{
    std::vector<std::string> lines{gameGraphPath.string(), ""};
    lines.insert(lines.end(), catalog.lines().begin(), catalog.lines().end());
    return lines;
}

} // namespace wolf::graph
