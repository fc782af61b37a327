/*
 * Builds a 1024-byte Huffman dictionary from byte frequencies. The counts seed a min-priority
 * queue of 256 leaves. Each pass pops the two lightest entries, writes them as the next node's two
 * children and pushes that node back, until one entry remains.
 */
#include "huffmanbuilder.h"

#include <array>
#include <cstdint>
#include <queue>
#include <tuple>
#include <vector>

namespace wolf::graph {

Bytes buildDictionary(std::span<const std::uint8_t> data)
{
    std::array<std::uint64_t, 256> counts{};
    // Starting every count at 1 gives each of the 256 values a leaf, even when `data` is empty.
    counts.fill(1);
    for (const std::uint8_t value : data) {
        ++counts[value];
    }
    // (weight, creation order, child value); the order keeps ties stable.
    using Entry = std::tuple<std::uint64_t, int, std::uint16_t>;
    // `std::greater` turns the queue into a min-heap on (weight, order). With equal weights the
    // lower order comes out first, so values 0 and 1 join first when all counts are 1.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> pending;
    for (int value = 0; value < 256; ++value) {
        pending.emplace(counts[static_cast<std::size_t>(value)], value, static_cast<std::uint16_t>(value));
    }
    Bytes dictionary(1024, 0);
    int next = 0;
    while (pending.size() > 1) {
        const auto [firstWeight, firstOrder, first] = pending.top();
        pending.pop();
        const auto [secondWeight, secondOrder, second] = pending.top();
        pending.pop();
        const auto at = static_cast<std::size_t>(4 * next);
        dictionary[at] = static_cast<std::uint8_t>(first);
        dictionary[at + 1] = static_cast<std::uint8_t>(first >> 8);
        dictionary[at + 2] = static_cast<std::uint8_t>(second);
        dictionary[at + 3] = static_cast<std::uint8_t>(second >> 8);
        // Node ids start at 256 so that `isLeaf` tells them from byte values. 256 leaves need 255
        // joins, making nodes 0 to 254.
        pending.emplace(firstWeight + secondWeight, 256 + next, static_cast<std::uint16_t>(256 + next));
        ++next;
    }
    return dictionary;
}

} // namespace wolf::graph
