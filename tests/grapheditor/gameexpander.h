#pragma once

#include "grapheditor/codec/huffmantree.h"

#include "common/bytes.h"

#include <cstdint>
#include <span>
#include <stdexcept>

namespace wolf::graph::test {

// The game's Huffman expander (as its common SDL port has it), independent of
// the editor's decoder: bits from bit 0 of each byte, the next byte fetched
// right after the last bit of one was taken, before the end is checked; it
// stops once `length` bytes are out. Fetching a byte beyond `stored` throws:
// a stream must leave that byte inside the chunk.
inline Bytes gameExpand(const HuffmanTree& tree, std::span<const std::uint8_t> stored, std::size_t length)
{
    Bytes out;
    std::size_t pos = 0;
    const auto fetch = [&] {
        if (pos >= stored.size()) {
            throw std::out_of_range("the expander fetches a byte beyond the chunk");
        }
        return stored[pos++];
    };
    std::uint8_t value = fetch();
    int mask = 1;
    int node = HuffmanTree::root;
    while (out.size() < length) {
        const std::uint16_t child = (value & mask) != 0 ? tree.node(node).second : tree.node(node).first;
        if (mask == 0x80) {
            value = fetch();
            mask = 1;
        } else {
            mask <<= 1;
        }
        if (isLeaf(child)) {
            out.push_back(static_cast<std::uint8_t>(child));
            node = HuffmanTree::root;
        } else {
            node = nodeOf(child);
        }
    }
    return out;
}

// Chunk k as the game loads it: the tile chunk (`tileBytes` > 0) from its
// first byte to the size the game knows; every other chunk by the length in
// its first four bytes, expanded from the fifth.
inline Bytes gameChunk(const HuffmanTree& tree, std::span<const std::uint8_t> graph, std::uint32_t offset,
                       std::uint32_t next, std::size_t tileBytes = 0)
{
    const auto stored = graph.subspan(offset, next - offset);
    if (tileBytes > 0) {
        return gameExpand(tree, stored, tileBytes);
    }
    const std::uint32_t length =
        stored[0] | stored[1] << 8 | stored[2] << 16 | static_cast<std::uint32_t>(stored[3]) << 24;
    return gameExpand(tree, stored.subspan(4), length);
}

} // namespace wolf::graph::test
