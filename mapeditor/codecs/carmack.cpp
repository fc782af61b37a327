#include "carmack.h"

#include "matchfinder.h"

#include "common/error.h"

#include <string>

namespace wolf::maps {

namespace {

bool isCarmackTag(std::uint8_t high)
{
    return high == carmackNearTag || high == carmackFarTag;
}

// Copies `count` words from byte position `from` of the target to its end,
// one word at a time, so an overlapping copy repeats what it has just written.
void copyWords(const ByteReader& source, Bytes& target, std::size_t from, std::size_t count, std::size_t limit)
{
    if (target.size() + 2 * count > limit) {
        throw FileError(source.source(), "a plane expands to more than " + std::to_string(maxChunkBytes) + " bytes");
    }
    // Word by word from lower addresses up: a copy that overlaps its own
    // output repeats words, so it may read what it has just written.
    const std::size_t written = target.size();
    if (from + 2 > written) {
        throw FileError(source.source(), "a Carmack pointer reaches beyond the expanded data of a plane (offset "
                                             + std::to_string(from) + ")");
    }
    target.resize(written + 2 * count);
    for (std::size_t at = written; at < target.size(); ++at, ++from) {
        target[at] = target[from];
    }
}

} // namespace

std::size_t carmackExpand(const ByteReader& source, Chunk chunk, Bytes& target)
{
    const std::size_t firstWord = target.size() + 2;
    const std::size_t limit = target.size() + maxChunkBytes;
    std::size_t pos = chunk.start;
    // The first word, the expanded length, is read before the expansion
    // starts: whatever its high byte, it is no code.
    if (chunk.length >= 2) {
        appendWord(target, source.u16(pos));
        pos += 2;
    }
    while (pos < chunk.end() && pos < source.size()) {
        const std::uint8_t low = source.u8(pos);
        const std::uint8_t high = source.u8(pos + 1);
        pos += 2;
        if (high == carmackNearTag) {
            const std::uint8_t distance = source.u8(pos++);
            if (distance > 1 && low > 0) {
                if (2u * distance > target.size()) {
                    throw FileError(source.source(), "a Carmack near pointer reaches before the start of the data");
                }
                copyWords(source, target, target.size() - 2u * distance, low, limit);
            } else {
                appendWord(target, static_cast<std::uint16_t>(high << 8 | distance));
            }
        } else if (high == carmackFarTag) {
            const std::uint8_t offsetLow = source.u8(pos);
            const std::uint8_t offsetHigh = source.u8(pos + 1);
            pos += 2;
            if (low > 0) {
                copyWords(source, target, firstWord + 2u * (offsetLow + 256u * offsetHigh), low, limit);
            } else {
                appendWord(target, static_cast<std::uint16_t>(high << 8 | offsetLow));
                --pos; // the high offset byte was the next code's first byte
            }
        } else {
            // Plain words up to the next pointer are copied as they stand.
            std::size_t plainEnd = pos;
            while (plainEnd + 1 < chunk.end() && plainEnd + 1 < source.size()
                   && !isCarmackTag(source.u8(plainEnd + 1))) {
                plainEnd += 2;
            }
            const auto plain = source.slice(pos - 2, plainEnd - pos + 2);
            target.insert(target.end(), plain.begin(), plain.end());
            pos = plainEnd;
        }
    }
    return target.size();
}

void appendCarmackLiteral(Bytes& target, std::uint16_t word)
{
    const auto high = static_cast<std::uint8_t>(word >> 8);
    if (isCarmackTag(high)) {
        target.push_back(0);
        target.push_back(high);
        target.push_back(static_cast<std::uint8_t>(word));
    } else {
        appendWord(target, word);
    }
}

std::size_t appendForCarmackPass(const Bytes& plain, Bytes& target)
{
    if (plain.size() < 2) {
        target.insert(target.end(), plain.begin(), plain.end());
        return target.size();
    }
    // The game reads L0 itself as a plain word, before it expands the rest.
    appendWord(target, static_cast<std::uint16_t>(plain.size() - 2));
    std::size_t pos = 2;
    while (pos + 1 < plain.size()) {
        // Words whose high byte is no tag are copied as they stand.
        std::size_t plainEnd = pos;
        while (plainEnd + 1 < plain.size() && !isCarmackTag(plain[plainEnd + 1])) {
            plainEnd += 2;
        }
        target.insert(target.end(), plain.begin() + static_cast<std::ptrdiff_t>(pos),
                      plain.begin() + static_cast<std::ptrdiff_t>(plainEnd));
        if (plainEnd + 1 < plain.size()) {
            appendCarmackLiteral(target, wordAt(plain, plainEnd));
            plainEnd += 2;
        }
        pos = plainEnd;
    }
    return target.size();
}

Bytes carmackCompressWords(std::span<const std::uint16_t> words)
{
    Bytes out;
    out.reserve(words.size() * 2);
    if (words.empty()) {
        return out;
    }
    appendWord(out, words[0]); // the expanded length, read as it stands
    MatchFinder finder(words, 1);
    std::size_t pos = 1;
    while (pos < words.size()) {
        const CarmackMatch match = finder.longestAt(pos);
        const std::size_t distance = pos - match.from;
        if (match.length >= 2 && distance <= carmackMaxCount) {
            out.push_back(static_cast<std::uint8_t>(match.length));
            out.push_back(carmackNearTag);
            out.push_back(static_cast<std::uint8_t>(distance));
            pos += match.length;
        } else if (match.length >= 3) {
            out.push_back(static_cast<std::uint8_t>(match.length));
            out.push_back(carmackFarTag);
            appendWord(out, static_cast<std::uint16_t>(match.from - 1));
            pos += match.length;
        } else {
            appendCarmackLiteral(out, words[pos]);
            ++pos;
        }
    }
    return out;
}

std::size_t carmackCompress(const ByteReader& source, Chunk chunk, Bytes& target)
{
    std::vector<std::uint16_t> words(chunk.length / 2);
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = source.u16(chunk.start + 2 * i);
    }
    const Bytes packed = carmackCompressWords(words);
    target.insert(target.end(), packed.begin(), packed.end());
    return target.size();
}

} // namespace wolf::maps
