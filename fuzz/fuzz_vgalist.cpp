#include "common/prompts.h"
#include "grapheditor/chunks/chunkcatalog.h"
#include "grapheditor/chunks/chunkstore.h"
#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/codec/codetable.h"
#include "grapheditor/codec/huffmanbuilder.h"
#include "grapheditor/codec/huffmandecoder.h"

#include "common/error.h"

#include <cstdint>

namespace {

class AnswerYes final : public wolf::Prompts {
public:
    void tell(wolf::MessageKind, const std::string&) override {}
    bool ask(wolf::MessageKind, const std::string&) override { return true; }
};

} // namespace

// Arbitrary VGAHEAD and VGAGRAPH bytes (the first byte gives the header's
// length in entries): rebuilding the chunk list, storing chunk 1 back and
// rearranging must end in a result or a FileError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf;
    using namespace wolf::graph;
    if (size < 1) {
        return 0;
    }
    const std::size_t headerSize = std::min<std::size_t>(size - 1, 3 * std::size_t{data[0]});
    const std::span<const std::uint8_t> header(data + 1, headerSize);
    const Bytes graph(data + 1 + headerSize, data + size);
    const HuffmanTree tree = HuffmanTree::fromBytes(buildDictionary(graph), "VGADICT");
    const HuffmanDecoder decoder(tree);
    try {
        GraphicsFile file(graph, header, "VGAGRAPH", "VGAHEAD");
        const ChunkCatalog catalog = ChunkCatalog::build(file, decoder);
        (void)rearrangeChunks(file, catalog);
        if (file.chunkCount() > 1) {
            AnswerYes yes;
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
