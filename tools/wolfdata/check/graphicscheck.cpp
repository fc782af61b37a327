/*
 * Checks a set's VGAGRAPH, VGAHEAD and VGADICT: first the chunk count against the engine's, then
 * each stored chunk's length field and Huffman decoding. checkGraphics builds the Huffman tree and
 * the GraphicsFile, and reports one error and stops if either fails. It then decodes the picture
 * table from chunk 0, so that picture chunks can be checked against their sizes and the tile chunk
 * told apart. Each non-empty chunk goes either to checkTileChunk or to checkChunk.
 */
#include "checks.h"
#include "enginecounts.h"
#include "tilechunk.h"

#include "grapheditor/chunks/chunkcatalog.h"
#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/error.h"

namespace wolf::check {

namespace {

std::string text(std::int64_t value)
{
    return std::to_string(value);
}

std::string chunkItem(int chunk)
{
    return "chunk " + text(chunk);
}

// Pictures are the chunks from 3 on, as many as the picture table lists.
constexpr int firstPictureChunk = 3;

// The SDL port quits at start-up unless the header lists exactly its chunk
// count; the DOS game reads that many offsets and never looks past them.
void checkChunkCount(const graph::GraphicsFile& file, const GameSet& set, const std::string& name, Findings& findings)
{
    const auto counts = engineCounts(set.extension);
    // Sets with no known counts, and headers that list exactly the engine's count, give no
    // finding.
    if (!counts || counts->graphicsChunks == file.chunkCount()) {
        return;
    }
    const std::string listed = "lists " + text(file.chunkCount()) + " chunks; the " + set.extension
                               + " game (version 1.4, and the SDL port built for it) is built for "
                               + text(counts->graphicsChunks);
    // Any mismatch is an SDL error. For DOS, too few chunks is an error and too many is only a
    // warning.
    findings.error(name, "", listed + ": the SDL port quits at start-up", sdlEngine);
    if (file.chunkCount() < counts->graphicsChunks) {
        findings.error(name, "",
                       listed + ": the DOS game takes the missing offsets from memory and loads garbage for chunk "
                           + text(file.chunkCount()) + " on",
                       dosEngine);
    } else {
        findings.warning(name, "", listed + ": the DOS game never shows the chunks past them", dosEngine);
    }
}

// The SDL port unpacks every picture at start-up into a buffer of the
// chunk's length; the DOS game draws from it.
void checkPictureLength(const std::string& name, int chunk, std::int32_t length, const graph::PictureSize& size,
                        Findings& findings)
{
    if (length < size.area()) {
        findings.error(name, chunkItem(chunk),
                       "holds " + text(length) + " bytes by its length field, less than its " + text(size.width) + " x "
                           + text(size.height)
                           + " picture; the SDL port writes past its buffer at start-up and the DOS game draws "
                             "garbage");
    }
}

void checkChunk(const graph::GraphicsFile& file, const graph::HuffmanDecoder& decoder, int chunk,
                const std::optional<graph::PictureSize>& picture, Findings& findings)
{
    const std::string& name = file.graphPath().string();
    // The steps run from cheap to costly and stop where later ones would mean nothing: a chunk
    // under 4 bytes has no length field, and a chunk with an invalid field is not decoded.
    if (file.span(chunk) < 4) {
        findings.error(name, chunkItem(chunk),
                       "is " + text(file.span(chunk)) + " bytes long, too short for its length field");
        return;
    }
    const graph::ChunkBits bits = file.chunkBits(chunk);
    if (!bits.lengthFieldValid()) {
        findings.error(name, chunkItem(chunk),
                       "has the length field " + text(bits.lengthValue) + ", which " + text(file.span(chunk))
                           + " stored bytes cannot hold");
        return;
    }
    // Only chunks that match a picture table entry get the size test, and a picture that fails it
    // is still decoded below.
    if (picture) {
        checkPictureLength(name, chunk, bits.lengthValue, *picture, findings);
    }
    // A decoding failure is reported with the decoder's reason instead of ending the whole check.
    try {
        const std::size_t decoded = decoder.decode(bits).size();
        if (decoded != static_cast<std::size_t>(bits.lengthValue)) {
            findings.error(name, chunkItem(chunk),
                           "decodes to " + text(static_cast<std::int64_t>(decoded)) + " bytes; its length field says "
                               + text(bits.lengthValue));
        }
    } catch (const FileError& error) {
        findings.error(name, chunkItem(chunk), error.reason());
    }
}

// The picture table (chunk 0): width and height of each picture, 16 bits
// each. Empty when it cannot be decoded; its own check says so.
std::vector<graph::PictureSize> pictureTable(const graph::GraphicsFile& file, const graph::HuffmanDecoder& decoder)
{
    std::vector<graph::PictureSize> sizes;
    try {
        const Bytes table = decoder.decode(file.chunkBits(0));
        // Entries are 4 bytes, width then height, each with its low byte first: bytes 10 00 08 00
        // give 16 x 8. A trailing partial entry is dropped.
        for (std::size_t at = 0; at + 4 <= table.size(); at += 4) {
            sizes.push_back({table[at] | table[at + 1] << 8, table[at + 2] | table[at + 3] << 8});
        }
    } catch (const FileError&) {
    }
    return sizes;
}

void checkTileChunk(const graph::GraphicsFile& file, const graph::HuffmanDecoder& decoder, int chunk,
                    Findings& findings)
{
    if (const auto prefix = tileChunkLengthPrefix(file, decoder, chunk)) {
        findings.error(file.graphPath().string(), chunkItem(chunk) + " (8x8 tiles)",
                       "starts with a length field (" + text(*prefix)
                           + "); the game reads none there and shows garbled tiles");
    }
}

} // namespace

void checkGraphics(const GameSet& set, Findings& findings)
{
    const GameFile* graphFile = set.file(GameFileKind::Vgagraph);
    const GameFile* headFile = set.file(GameFileKind::Vgahead);
    const GameFile* dictFile = set.file(GameFileKind::Vgadict);
    if (!graphFile || !headFile || !dictFile) {
        return;
    }
    std::optional<graph::HuffmanTree> tree;
    std::optional<graph::GraphicsFile> file;
    try {
        tree = graph::HuffmanTree::fromBytes(dictFile->data, dictFile->name);
        file.emplace(graphFile->data, headFile->data, graphFile->name, headFile->name);
    } catch (const FileError& error) {
        // The finding is filed under whichever file the thrown error names.
        findings.error(error.path().string(), "", error.reason());
        return;
    }
    checkChunkCount(*file, set, headFile->name, findings);
    const graph::HuffmanDecoder decoder(*tree);
    // When the picture table cannot be decoded, no chunk is taken for a
    // picture or the tiles.
    const std::vector<graph::PictureSize> pictures = pictureTable(*file, decoder);
    // -1 matches no chunk index, so an empty table turns the tile test off.
    const int tileChunk = pictures.empty() ? -1 : tileChunkIndex(static_cast<int>(pictures.size()));
    for (int chunk = 0; chunk < file->chunkCount(); ++chunk) {
        // Chunks with no stored bytes are skipped, not reported.
        if (file->span(chunk) == 0) {
            continue;
        }
        if (chunk == tileChunk) {
            checkTileChunk(*file, decoder, chunk, findings);
        } else {
            // Chunk 3 maps to picture 0. Chunks 0 to 2, and chunks past the table, give a negative
            // or too-large index and so get no size.
            const int picture = chunk - firstPictureChunk;
            checkChunk(*file, decoder, chunk,
                       picture >= 0 && picture < static_cast<int>(pictures.size())
                           ? std::optional(pictures[static_cast<std::size_t>(picture)])
                           : std::nullopt,
                       findings);
        }
    }
}

} // namespace wolf::check
