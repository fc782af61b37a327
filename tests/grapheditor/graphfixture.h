#pragma once

#include "grapheditor/chunks/graphicsfile.h"
#include "grapheditor/codec/codetable.h"
#include "grapheditor/codec/huffmanbuilder.h"
#include "grapheditor/codec/huffmandecoder.h"
#include "grapheditor/codec/huffmanencoder.h"
#include "grapheditor/codec/huffmantree.h"

#include "common/bytes.h"

#include <vector>

namespace wolf::graph::test {

// A graphics file built in memory from raw chunks, each stored with a length
// field and compressed against one dictionary made for them.
struct GraphFixture {
    HuffmanTree tree;
    CodeTable codes;
    Bytes graph;
    Bytes header;

    explicit GraphFixture(const std::vector<Bytes>& chunks)
    {
        Bytes all;
        for (const Bytes& chunk : chunks) {
            all.insert(all.end(), chunk.begin(), chunk.end());
        }
        tree = HuffmanTree::fromBytes(buildDictionary(all), "VGADICT.TST");
        codes = CodeTable(tree);
        std::vector<std::uint32_t> offsets;
        for (const Bytes& chunk : chunks) {
            offsets.push_back(static_cast<std::uint32_t>(graph.size()));
            ByteWriter field;
            field.u32(static_cast<std::uint32_t>(chunk.size()));
            graph.insert(graph.end(), field.bytes().begin(), field.bytes().end());
            const Bytes packed = huffmanEncodeChunk(codes, chunk);
            graph.insert(graph.end(), packed.begin(), packed.end());
        }
        offsets.push_back(static_cast<std::uint32_t>(graph.size()));
        header = headerBytes(offsets);
    }

    GraphicsFile file() const { return GraphicsFile(graph, header, "VGAGRAPH.TST", "VGAHEAD.TST"); }
};

// The picture table's raw bytes.
inline Bytes pictureTable(const std::vector<std::pair<int, int>>& sizes)
{
    ByteWriter table;
    for (const auto& [width, height] : sizes) {
        table.u16(static_cast<std::uint16_t>(width));
        table.u16(static_cast<std::uint16_t>(height));
    }
    return table.take();
}

// `length` bytes of `value`, optionally with a first byte of its own.
inline Bytes filled(std::size_t length, std::uint8_t value, int first = -1)
{
    Bytes bytes(length, value);
    if (first >= 0 && length > 0) {
        bytes[0] = static_cast<std::uint8_t>(first);
    }
    return bytes;
}

} // namespace wolf::graph::test
