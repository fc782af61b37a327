#pragma once

#include "chunkbits.h"
#include "huffmantree.h"

#include "common/bytes.h"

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
        std::uint16_t next; // the end node × 256: where its next byte's step starts
        std::uint8_t count;
        std::uint8_t lastLeafAtBit7;
    };

    std::vector<Step> steps_; // indexed by node × 256 + input byte
};

} // namespace wolf::graph
