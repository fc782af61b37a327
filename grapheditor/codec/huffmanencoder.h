#pragma once

#include "codetable.h"

#include "common/bytes.h"

#include <span>

namespace wolf::graph {

// Packs the codes of `input` from bit 0 upward of each byte, bytes in order;
// the high bits of the last byte stay zero. Its size is ceil(code bits / 8).
// Throws FileError naming the dictionary for a byte value without a code or
// with a code too long to pack.
Bytes huffmanEncode(const CodeTable& codes, std::span<const std::uint8_t> input);

// The stream as a chunk of the graphics file stores it: one zero byte more
// when the codes end exactly on a byte boundary, because the game's expander
// (in its common SDL port) fetches the byte after the last one it used
// before it checks for the end.
Bytes huffmanEncodeChunk(const CodeTable& codes, std::span<const std::uint8_t> input);

} // namespace wolf::graph
