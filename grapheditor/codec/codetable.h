#pragma once

#include "huffmantree.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wolf::graph {

// The code of every byte value, derived from the tree: its length (the depth
// of its leaf) and its bits, the first bit read in bit 0.
class CodeTable {
public:
    // The encoder packs codes into a 64-bit window; the game's codes stay
    // far below this.
    static constexpr int maxEncodableLength = 56;

    CodeTable() = default;
    explicit CodeTable(const HuffmanTree& tree);

    // 0 for a byte value that is no leaf of the tree.
    int length(std::uint8_t value) const { return lengths_[value]; }
    // The code's bits; only meaningful up to 64 bits.
    std::uint64_t code(std::uint8_t value) const { return codes_[value]; }
    const std::filesystem::path& source() const { return source_; }

private:
    void visit(const HuffmanTree& tree, int index, int depth, std::uint64_t code);

    std::array<std::uint8_t, 256> lengths_{};
    std::array<std::uint64_t, 256> codes_{};
    std::filesystem::path source_;
};

// The "Save Huffman codebits" report: every byte's code length, then the same
// sorted by length.
std::vector<std::string> codebitsReport(const CodeTable& table);

} // namespace wolf::graph
