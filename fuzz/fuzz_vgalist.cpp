#include "fuzz/decodercache.h"
#include "fuzz/fuzzinput.h"

#include "grapheditor/chunks/chunkcatalog.h"
#include "grapheditor/chunks/chunkstore.h"
#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/codec/codetable.h"
#include "grapheditor/codec/huffmanbuilder.h"
#include "grapheditor/codec/huffmandecoder.h"

#include "common/error.h"

#include <cstdint>

// Arbitrary VGAHEAD, VGADICT and VGAGRAPH bytes: the first byte gives the
// header's length in entries; when the second byte is odd a 1024-byte
// dictionary follows the header, else a dictionary of equal frequencies
// serves. Rebuilding the chunk list, storing chunk 1 back and
// rearranging must end in a result or a FileError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf;
    using namespace wolf::graph;
    if (size < 2) {
        return 0;
    }
    const bool givenDictionary = (data[1] & 1) != 0;
    data += 2;
    size -= 2;
    const std::size_t headerSize = std::min<std::size_t>(size, 3 * std::size_t{data[-2]});
    const std::span<const std::uint8_t> header(data, headerSize);
    const std::size_t dictionarySize = givenDictionary ? std::min<std::size_t>(size - headerSize, 1024) : 0;
    const Bytes graph(data + headerSize + dictionarySize, data + size);
    const Bytes dictionary =
        givenDictionary ? Bytes(data + headerSize, data + headerSize + dictionarySize) : buildDictionary({});
    HuffmanTree tree;
    try {
        tree = HuffmanTree::fromBytes(dictionary, "VGADICT");
    } catch (const FileError&) {
        return 0;
    }
    static fuzz::DecoderCache decoders;
    const HuffmanDecoder& decoder = decoders.decoderFor(dictionary, tree);
    try {
        GraphicsFile file(graph, header, "VGAGRAPH", "VGAHEAD");
        const ChunkCatalog catalog = ChunkCatalog::build(file, decoder);
        (void)rearrangeChunks(file, catalog);
        if (file.chunkCount() > 1) {
            fuzz::AnswerBits yes(0xFF);
            const Bytes chunk = decoder.decode(file.chunkBits(1));
            const auto stored = storeChunk(file, catalog.pictures(), CodeTable(tree), 1, chunk, false, yes);
            if (stored) {
                const GraphicsFile after(stored->graph, stored->header, "VGAGRAPH", "VGAHEAD");
                if (decoder.decode(after.chunkBits(1)) != chunk) {
                    __builtin_trap();
                }
            }
            file.insertEmptyChunkAfter(file.chunkCount() - 1);
        }
    } catch (const FileError&) {
    }
    return 0;
}
