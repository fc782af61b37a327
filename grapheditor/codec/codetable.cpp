#include "codetable.h"

#include "common/numbertext.h"

#include <algorithm>

namespace wolf::graph {

CodeTable::CodeTable(const HuffmanTree& tree)
    : source_(tree.source())
{
    visit(tree, HuffmanTree::root, 0, 0);
}

// Depth first, first child before second child, so a byte value that occurs
// as two leaves keeps the code found last. The tree was checked to hold no
// loops, so the depth stays below the node count.
void CodeTable::visit(const HuffmanTree& tree, int index, int depth, std::uint64_t code)
{
    const HuffmanNode& node = tree.node(index);
    const std::uint64_t branch = depth < 64 ? std::uint64_t{1} << depth : 0;
    const std::uint16_t children[2] = {node.first, node.second};
    const std::uint64_t codes[2] = {code, code + branch};
    for (int side = 0; side < 2; ++side) {
        if (isLeaf(children[side])) {
            lengths_[children[side]] = static_cast<std::uint8_t>(depth + 1);
            codes_[children[side]] = codes[side];
        } else {
            visit(tree, nodeOf(children[side]), depth + 1, codes[side]);
        }
    }
}

std::vector<std::string> codebitsReport(const CodeTable& table)
{
    std::vector<std::string> lines{"Byte  Codebits", ""};
    std::vector<std::string> sorted;
    for (int value = 0; value < 256; ++value) {
        const int length = table.length(static_cast<std::uint8_t>(value));
        lines.push_back(rightAlignedLast(value, 4) + rightAlignedLast(length, 5));
        sorted.push_back(rightAlignedLast(length, 4) + rightAlignedLast(value, 5));
    }
    std::sort(sorted.begin(), sorted.end());
    lines.push_back("");
    lines.push_back(" Sorted");
    lines.push_back("Bits Byte");
    lines.insert(lines.end(), sorted.begin(), sorted.end());
    return lines;
}

} // namespace wolf::graph
