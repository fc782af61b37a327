#pragma once

#include "grapheditor/codec/chunkbits.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/bytes.h"
#include "common/error.h"

#include <functional>
#include <optional>

namespace wolf::graph::test {

// The decoder one bit at a time, step by step as the format describes it;
// the fast decoder must give the same bytes and the same errors.
inline Bytes referenceDecode(const HuffmanTree& tree, const ChunkBits& chunk)
{
    std::size_t position = chunk.lengthFieldValid() ? 4 : 0;
    const auto fetch = [&]() -> int {
        return position < chunk.bytes.size() ? chunk.bytes[position] : -1; // -1: beyond the end
    };
    int current = fetch();
    std::int64_t j = 0;
    std::int64_t count = 0;
    int mask = 1;
    int node = HuffmanTree::root;
    Bytes out;
    for (;;) {
        if (current < 0) {
            throw FileError(chunk.file, "a chunk's compressed bits run past the end of the file");
        }
        const HuffmanNode& step = tree.node(node);
        const std::uint16_t child = (current & mask) != 0 ? step.second : step.first;
        mask *= 2;
        if (mask > 128) {
            ++position;
            current = fetch();
            ++j;
            mask = 1;
        }
        if (!isLeaf(child)) {
            node = nodeOf(child);
            continue;
        }
        out.push_back(static_cast<std::uint8_t>(child));
        ++count;
        node = HuffmanTree::root;
        if (count >= chunk.lengthValue || j >= chunk.span - 1) {
            return out;
        }
    }
}

// What one decoder made of a chunk: its bytes, or nothing when it failed.
inline std::optional<Bytes> decodeOrFailure(const std::function<Bytes()>& decode)
{
    try {
        return decode();
    } catch (const FileError&) {
        return std::nullopt;
    }
}

// The fast decoder's and the reference's results for one chunk; equal when
// both give the same bytes or both fail.
struct BothDecodes {
    std::optional<Bytes> fast;
    std::optional<Bytes> reference;
};

inline BothDecodes decodeBoth(const HuffmanDecoder& decoder, const HuffmanTree& tree, const ChunkBits& chunk)
{
    return {decodeOrFailure([&] { return decoder.decode(chunk); }),
            decodeOrFailure([&] { return referenceDecode(tree, chunk); })};
}

} // namespace wolf::graph::test
