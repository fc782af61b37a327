/*
 * Turns bytes into a packed Huffman bit stream using a CodeTable's code lengths and codes.
 * `huffmanEncodeChunk` encodes first, then adds one zero byte when the code bits fill whole bytes
 * exactly.
 */
#include "huffmanencoder.h"

#include "common/error.h"

#include <string>

namespace wolf::graph {

Bytes huffmanEncode(const CodeTable& codes, std::span<const std::uint8_t> input)
{
    Bytes out;
    out.reserve(input.size());
    std::uint64_t window = 0;
    int bits = 0;
    for (const std::uint8_t value : input) {
        const int length = codes.length(value);
        if (length == 0) {
            throw FileError(codes.source(), "the Huffman dictionary has no code for the byte value "
                                                + std::to_string(value) + ", so the data cannot be stored");
        }
        if (length > CodeTable::maxEncodableLength) {
            throw FileError(codes.source(), "the Huffman code of the byte value " + std::to_string(value) + " is "
                                                + std::to_string(length) + " bits long, too long to store");
        }
        // Each code is shifted above the bits still pending, so earlier codes land in the lower
        // bits of each byte written.
        window |= codes.code(value) << bits;
        bits += length;
        while (bits >= 8) {
            out.push_back(static_cast<std::uint8_t>(window));
            window >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0) {
        out.push_back(static_cast<std::uint8_t>(window));
    }
    return out;
}

Bytes huffmanEncodeChunk(const CodeTable& codes, std::span<const std::uint8_t> input)
{
    Bytes out = huffmanEncode(codes, input);
    // Sums the code lengths again to learn whether the stream ended on a byte boundary. For
    // example, four 2-bit codes give 8 bits and one extra zero byte. Empty input gives 0 bits and
    // no extra byte.
    std::int64_t bits = 0;
    for (const std::uint8_t value : input) {
        bits += codes.length(value);
    }
    if (bits > 0 && bits % 8 == 0) {
        out.push_back(0);
    }
    return out;
}

} // namespace wolf::graph
