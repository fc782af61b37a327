#include "fuzz/decodercache.h"
#include "tests/grapheditor/huffmanreference.h"

#include "grapheditor/codec/codetable.h"
#include "grapheditor/codec/huffmanbuilder.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmanencoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/error.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

// A dictionary (taken as it is, or built from the input's first bytes) and a
// chunk of at most 190 bytes (the span the second and third bytes give): the
// fast decoder must equal the reference, and what it decodes must encode and
// decode back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf;
    using namespace wolf::graph;
    if (size < 4) {
        return 0;
    }
    const bool raw = (data[0] & 1) != 0;
    const std::int64_t span = static_cast<std::int8_t>(data[1]) + (data[2] & 0x3F);
    data += 3;
    size -= 3;
    Bytes dictionary;
    if (raw) {
        const std::size_t length = std::min<std::size_t>(size, 1024);
        dictionary.assign(data, data + length);
        data += length;
        size -= length;
    } else {
        const std::size_t length = std::min<std::size_t>(size, 64);
        dictionary = buildDictionary({data, length});
    }
    HuffmanTree tree;
    try {
        tree = HuffmanTree::fromBytes(dictionary, "VGADICT");
    } catch (const FileError&) {
        return 0;
    }
    static fuzz::DecoderCache decoders;
    const HuffmanDecoder& decoder = decoders.decoderFor(dictionary, tree);
    std::int32_t length = 0;
    if (size >= 4) {
        std::memcpy(&length, data, 4);
    }
    const ChunkBits chunk{{data, size}, span, length, "VGAGRAPH"};
    const test::BothDecodes both = test::decodeBoth(decoder, tree, chunk);
    if (both.fast != both.reference) {
        std::abort();
    }
    if (!both.fast || both.fast->empty()) {
        return 0;
    }
    const Bytes& fast = *both.fast;
    if (fast.empty()) {
        return 0;
    }
    const CodeTable codes(tree);
    Bytes stored(4);
    const auto decodedLength = static_cast<std::int32_t>(fast.size());
    std::memcpy(stored.data(), &decodedLength, 4);
    try {
        const Bytes packed = huffmanEncode(codes, fast);
        stored.insert(stored.end(), packed.begin(), packed.end());
    } catch (const FileError&) {
        return 0; // a code too long to pack
    }
    const ChunkBits again{stored, static_cast<std::int64_t>(stored.size()), decodedLength, "VGAGRAPH"};
    if (decoder.decode(again) != fast) {
        std::abort();
    }
    return 0;
}
