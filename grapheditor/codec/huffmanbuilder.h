#pragma once

#include "common/bytes.h"

#include <span>

namespace wolf::graph {

// A dictionary file for new data: a Huffman tree over all 256 byte values
// weighted by their frequencies in `data` (each value counted once more, so
// every value has a code). Nodes 0 … 254 in the order they were joined, so
// the root is node 254; 1024 bytes with the unused node 255 zero.
Bytes buildDictionary(std::span<const std::uint8_t> data);

} // namespace wolf::graph
