/*
 * Compresses a word sequence by trying every earlier start at each position and keeping the
 * longest match. The match is written with the Carmack near or far copy tag, or the word is
 * written as a literal. The first word is copied as it stands, and matches are sought from word 1
 * on.
 */
#include "carmack_reference.h"

#include "mapeditor/codecs/carmack.h"

#include <algorithm>

namespace wolf::maps::reference {

Bytes carmackCompressPlain(std::span<const std::uint16_t> words)
{
    Bytes out;
    if (words.empty()) {
        return out;
    }
    appendWord(out, words[0]); // the expanded length, read as it stands
    std::size_t pos = 1;
    std::size_t remaining = words.size() - 1;
    while (remaining > 0) {
        std::size_t bestLength = 0;
        std::size_t bestFrom = 0;
        // j starts at 1, so the length word is never a source. Because the comparison below is >=,
        // ties go to the later, nearer start.
        for (std::size_t j = 1; j < pos; ++j) {
            if (words[j] != words[pos]) {
                continue;
            }
            // A match may not run past pos, past the end of the input or past the maximum count.
            const std::size_t limit = std::min({pos - j, remaining, carmackMaxCount});
            std::size_t length = 0;
            while (length < limit && words[j + length] == words[pos + length]) {
                ++length;
            }
            if (length >= bestLength) {
                bestLength = length;
                bestFrom = j;
            }
        }
        // A near copy stores the distance in one byte, so the distance must be under 256, and it
        // pays from 2 words. A far copy stores the word offset minus 1 in two little-endian bytes
        // and needs 3 words; for example, 3 words at distance 300 take the far tag.
        if (bestLength >= 2 && pos - bestFrom < 256) {
            out.push_back(static_cast<std::uint8_t>(bestLength));
            out.push_back(carmackNearTag);
            out.push_back(static_cast<std::uint8_t>(pos - bestFrom));
        } else if (bestLength >= 3) {
            out.push_back(static_cast<std::uint8_t>(bestLength));
            out.push_back(carmackFarTag);
            out.push_back(static_cast<std::uint8_t>(bestFrom - 1));
            out.push_back(static_cast<std::uint8_t>((bestFrom - 1) >> 8));
        } else {
            appendCarmackLiteral(out, words[pos]);
            // A literal uses up one word, whatever shorter match the search found.
            bestLength = 1;
        }
        pos += bestLength;
        remaining -= bestLength;
    }
    return out;
}

} // namespace wolf::maps::reference
