#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

namespace wolf::graph {

// One node of the dictionary: a child below 256 is a leaf (the byte value
// itself), 256 or more names another node by its low 8 bits.
struct HuffmanNode {
    std::uint16_t first = 0;  // taken on a 0 bit
    std::uint16_t second = 0; // taken on a 1 bit
};

constexpr bool isLeaf(std::uint16_t child)
{
    return child < 256;
}
constexpr int nodeOf(std::uint16_t child)
{
    return child & 0xFF;
}

// The code tree of the dictionary file VGADICT: 4 bytes per node, the root is
// always node 254.
class HuffmanTree {
public:
    static constexpr int root = 254;
    static constexpr int maxNodes = 256;

    HuffmanTree() = default;

    // Reads the node table from the dictionary file's bytes and checks that
    // the nodes reachable from the root form a tree: every child names a node
    // the file holds, and no node is reached twice (no loops). Throws
    // FileError naming `source` otherwise.
    static HuffmanTree fromBytes(std::span<const std::uint8_t> bytes, const std::filesystem::path& source);

    // Reads the dictionary file. A file of 3 bytes or less holds no node and
    // leaves `previous` in use; without a previous tree that is an error.
    static HuffmanTree readFile(const std::filesystem::path& path, const HuffmanTree* previous = nullptr);

    const HuffmanNode& node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
    int nodeCount() const { return count_; }
    const std::filesystem::path& source() const { return source_; }

private:
    void checkTree() const;

    std::array<HuffmanNode, maxNodes> nodes_{};
    int count_ = 0;
    std::filesystem::path source_;
};

} // namespace wolf::graph
