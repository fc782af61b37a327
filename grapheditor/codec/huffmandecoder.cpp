#include "huffmandecoder.h"

#include "common/error.h"

#include <algorithm>
#include <cstring>

namespace wolf::graph {

namespace {

[[noreturn]] void bitsRanOut(const ChunkBits& chunk)
{
    throw FileError(chunk.file, "a chunk's compressed bits run past the end of the file");
}

} // namespace

HuffmanDecoder::HuffmanDecoder(const HuffmanTree& tree)
    : rows_(HuffmanTree::maxNodes)
{
    for (auto& row : rows_) {
        row = std::make_unique_for_overwrite<Row>();
    }
    rebuild(tree);
}

void HuffmanDecoder::rebuild(const HuffmanTree& tree)
{
    // What four bits do from each node, walked once; a whole byte's step
    // joins the steps of its low and its high four bits, which costs a small
    // fraction of walking eight bits for every node and byte.
    struct HalfStep {
        std::uint8_t leaves[4];
        std::uint8_t count;
        std::uint8_t lastLeafAtBit3;
        std::uint16_t end;
    };
    std::vector<HalfStep> halves(HuffmanTree::maxNodes * 16);
    for (int start = 0; start < HuffmanTree::maxNodes; ++start) {
        for (int input = 0; input < 16; ++input) {
            HalfStep& half = halves[static_cast<std::size_t>(start * 16 + input)];
            half = {};
            int node = start;
            for (int bit = 0; bit < 4; ++bit) {
                const HuffmanNode& current = tree.node(node);
                const std::uint16_t child = (input >> bit & 1) != 0 ? current.second : current.first;
                const bool leaf = isLeaf(child);
                if (leaf) {
                    half.leaves[half.count++] = static_cast<std::uint8_t>(child);
                }
                half.lastLeafAtBit3 = leaf ? 1 : 0;
                node = leaf ? HuffmanTree::root : nodeOf(child);
            }
            half.end = static_cast<std::uint16_t>(node);
        }
    }
    for (std::size_t start = 0; start < HuffmanTree::maxNodes; ++start) {
        for (std::size_t lowBits = 0; lowBits < 16; ++lowBits) {
            const HalfStep& low = halves[start * 16 + lowBits];
            const HalfStep* highs = &halves[std::size_t{low.end} * 16];
            Row& row = *rows_[start];
            for (std::size_t highBits = 0; highBits < 16; ++highBits) {
                const HalfStep& high = highs[highBits];
                Step& step = row[16 * highBits + lowBits];
                std::memcpy(step.leaves, low.leaves, sizeof low.leaves);
                std::memcpy(step.leaves + low.count, high.leaves, sizeof high.leaves);
                step.count = static_cast<std::uint8_t>(low.count + high.count);
                step.lastLeafAtBit7 = high.lastLeafAtBit3;
                step.next = static_cast<std::uint8_t>(high.end);
            }
        }
    }
}

Bytes HuffmanDecoder::decode(const ChunkBits& chunk) const
{
    const std::size_t start = chunk.lengthFieldValid() ? 4 : 0;
    const bool known = chunk.knownLength > 0;
    const std::int64_t wanted = known ? chunk.knownLength : chunk.lengthValue;
    // Stop once j reaches it: a chunk of known length may use all d bytes.
    const std::int64_t lastFetch = known ? chunk.span : chunk.span - 1;
    if (start >= chunk.bytes.size()) {
        bitsRanOut(chunk);
    }

    // Each bit yields at most one byte, so the output never outgrows eight
    // times the bytes fetched (at most lastFetch + 1 of them, and no more
    // than the file holds); E alone may be any value.
    const std::int64_t fetchable = static_cast<std::int64_t>(chunk.bytes.size() - start);
    const std::int64_t mostFetched = std::min(fetchable, std::max<std::int64_t>(lastFetch, 0) + 1);
    std::size_t capacity = static_cast<std::size_t>(std::clamp<std::int64_t>(wanted, 1, 8 * mostFetched)) + 16;
    Bytes out(capacity);
    std::size_t count = 0;

    std::int64_t j = 0;
    const Row* row = rows_[HuffmanTree::root].get();
    const std::uint8_t* input = chunk.bytes.data() + start;

    // While more than 8 bytes are still wanted and the byte after this one
    // is neither the last to fetch nor beyond the file, no stop can happen
    // inside a byte and the output has room for its 8 leaves.
    const std::int64_t fastEnd = std::min(lastFetch - 1, fetchable - 1);
    while (j < fastEnd && static_cast<std::int64_t>(count) + 8 < wanted) {
        const Step& step = (*row)[input[j]];
        std::memcpy(out.data() + count, step.leaves, 8);
        count += step.count;
        row = rows_[step.next].get();
        ++j;
    }

    for (;;) {
        const Step& step = (*row)[input[j]];
        if (count + 8 > capacity) {
            capacity *= 2;
            out.resize(capacity);
        }
        for (int i = 0; i < step.count; ++i) {
            out[count++] = step.leaves[i];
            // A leaf on bit 7 is checked after the next byte's fetch.
            const std::int64_t fetched = i + 1 == step.count && step.lastLeafAtBit7 != 0 ? j + 1 : j;
            if (static_cast<std::int64_t>(count) >= wanted || fetched >= lastFetch) {
                out.resize(count);
                return out;
            }
        }
        row = rows_[step.next].get();
        ++j;
        if (known && j >= lastFetch) {
            out.resize(count);
            return out;
        }
        if (j >= fetchable) {
            bitsRanOut(chunk);
        }
    }
}

} // namespace wolf::graph
