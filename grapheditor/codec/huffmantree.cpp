/*
 * Loads a Huffman dictionary from its table of 4 bytes per node and checks it before use.
 * `fromBytes` checks the node count, decodes each node's two little-endian child fields and runs
 * `checkTree`, which walks from the root. `readFile` reads the file, and when it is too short to
 * hold a node it returns the previous tree instead.
 */
#include "huffmantree.h"

#include "common/error.h"
#include "common/files.h"

#include <string>
#include <vector>

namespace wolf::graph {

HuffmanTree HuffmanTree::fromBytes(std::span<const std::uint8_t> bytes, const std::filesystem::path& source)
{
    // Bytes past the last multiple of 4 are ignored; for example, 1023 bytes give 255 nodes.
    const std::size_t count = bytes.size() / 4;
    if (count > static_cast<std::size_t>(maxNodes)) {
        throw FileError(source, "not a Huffman dictionary: " + std::to_string(count) + " nodes, at most "
                                    + std::to_string(maxNodes) + " are possible");
    }
    // The root is node 254, so at least 255 nodes are needed.
    if (count <= root) {
        throw FileError(source,
                        "not a Huffman dictionary: " + std::to_string(count) + " nodes, the root node 254 is missing");
    }
    HuffmanTree tree;
    tree.source_ = source;
    tree.count_ = static_cast<int>(count);
    for (std::size_t k = 0; k < count; ++k) {
        tree.nodes_[k].first = static_cast<std::uint16_t>(bytes[4 * k] | bytes[4 * k + 1] << 8);
        tree.nodes_[k].second = static_cast<std::uint16_t>(bytes[4 * k + 2] | bytes[4 * k + 3] << 8);
    }
    tree.checkTree();
    return tree;
}

HuffmanTree HuffmanTree::readFile(const std::filesystem::path& path, const HuffmanTree* previous)
{
    const Bytes bytes = wolf::readFile(path);
    // Under 4 bytes no whole node fits; a given previous tree is then returned as it is.
    if (bytes.size() <= 3) {
        if (previous == nullptr) {
            throw FileError(path, "not a Huffman dictionary: the file holds no node");
        }
        return *previous;
    }
    return fromBytes(bytes, path);
}

void HuffmanTree::checkTree() const
{
    // Walking the tree iteratively with a visited mark per node bounds the
    // work by the node count, so a corrupt dictionary can never hang us.
    std::vector<bool> visited(maxNodes, false);
    // Only nodes reachable from the root are checked; nodes the root never reaches may hold
    // anything.
    std::vector<int> pending{root};
    visited[root] = true;
    while (!pending.empty()) {
        const int index = pending.back();
        pending.pop_back();
        // A leaf child ends its path. A node child must lie below `count_` and must not have been
        // seen yet, so shared or cyclic links are rejected.
        for (const std::uint16_t child : {node(index).first, node(index).second}) {
            if (isLeaf(child)) {
                continue;
            }
            const int next = nodeOf(child);
            if (next >= count_) {
                throw FileError(source_, "damaged Huffman dictionary: node " + std::to_string(index)
                                             + " points to node " + std::to_string(next) + ", which the file lacks");
            }
            if (visited[static_cast<std::size_t>(next)]) {
                throw FileError(source_, "damaged Huffman dictionary: node " + std::to_string(next)
                                             + " is reached twice, the nodes do not form a tree");
            }
            visited[static_cast<std::size_t>(next)] = true;
            pending.push_back(next);
        }
    }
}

} // namespace wolf::graph
