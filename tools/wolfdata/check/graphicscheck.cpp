#include "checks.h"
#include "tilechunk.h"

#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/error.h"

#include <map>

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

// The chunk counts version 1.4 of each game (and the SDL port built for it)
// is compiled with.
std::optional<int> expectedChunkCount(const std::string& extension)
{
    static const std::map<std::string, int> counts{{".wl1", 156}, {".wl3", 149}, {".wl6", 149}, {".sod", 169}};
    const auto found = counts.find(extension);
    return found == counts.end() ? std::nullopt : std::optional(found->second);
}

void checkChunkCount(const graph::GraphicsFile& file, const GameSet& set, const std::string& name, Findings& findings)
{
    const auto expected = expectedChunkCount(set.extension);
    if (expected && *expected != file.chunkCount()) {
        findings.warning(name, "",
                         "lists " + text(file.chunkCount()) + " chunks; the " + set.extension
                             + " game (version 1.4, and the SDL port built for it) expects " + text(*expected));
    }
}

void checkChunk(const graph::GraphicsFile& file, const graph::HuffmanDecoder& decoder, int chunk, Findings& findings)
{
    const std::string& name = file.graphPath().string();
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
        findings.error(error.path().string(), "", error.reason());
        return;
    }
    checkChunkCount(*file, set, headFile->name, findings);
    const graph::HuffmanDecoder decoder(*tree);
    // Chunk 0 is the picture table, 4 bytes a picture; when it cannot be
    // decoded, its own check says so and no chunk is taken for the tiles.
    int tileChunk = -1;
    try {
        tileChunk = tileChunkIndex(static_cast<int>(decoder.decode(file->chunkBits(0)).size() / 4));
    } catch (const FileError&) {
    }
    for (int chunk = 0; chunk < file->chunkCount(); ++chunk) {
        if (file->span(chunk) == 0) {
            continue;
        }
        if (chunk == tileChunk) {
            checkTileChunk(*file, decoder, chunk, findings);
        } else {
            checkChunk(*file, decoder, chunk, findings);
        }
    }
}

} // namespace wolf::check
