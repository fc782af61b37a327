#pragma once

#include "chunkbits.h"
#include "huffmantree.h"

#include "common/bytes.h"

#include <array>
#include <memory>
#include <vector>

namespace wolf::graph {

// Decodes chunks against one dictionary, a whole input byte per step.
//
// The stopping rule is the game editor's own: bits are taken from bit 0 to
// bit 7 of each byte; the next byte is fetched as soon as the last bit of one
// was used; after each decoded byte decoding stops when E bytes were written
// or when d bytes have been fetched. A fetch beyond the end of the file that
// is never used does no harm; needing its bits is an error naming the file.
class HuffmanDecoder {
public:
    explicit HuffmanDecoder(const HuffmanTree& tree);

    // Decodes against another dictionary from now on, in the tables it has.
    void rebuild(const HuffmanTree& tree);

    // Always at least one byte.
    Bytes decode(const ChunkBits& chunk) const;

private:
    // What one input byte does when decoding starts at a node: the leaves it
    // completes, the node it ends at, and whether its last bit ended a leaf.
    struct Step {
        std::uint8_t leaves[8];
        std::uint8_t count;
        std::uint8_t lastLeafAtBit7;
        std::uint8_t next; // the end node, where the next byte's step starts
    };
    // A node's steps, indexed by input byte.
    using Row = std::array<Step, 256>;

    // A row per node, each its own allocation: a few kilobytes each come from
    // memory an allocator keeps for reuse, where one table of all the rows
    // would be mapped afresh, and its pages faulted in, for every decoder.
    // Left uninitialised when allocated: rebuild fills every step.
    std::vector<std::unique_ptr<Row>> rows_;
};

} // namespace wolf::graph
