#include "rlew.h"

#include "common/error.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace wolf::maps {

namespace {

// Spells out a run: the first word, then copies of what is written so far,
// doubling each time.
void appendRun(Bytes& target, std::size_t count, std::uint16_t value)
{
    if (count == 0) {
        return;
    }
    const std::size_t start = target.size();
    const std::size_t bytes = 2 * count;
    target.resize(start + bytes);
    std::uint8_t* run = target.data() + start;
    run[0] = static_cast<std::uint8_t>(value);
    run[1] = static_cast<std::uint8_t>(value >> 8);
    for (std::size_t done = 2; done < bytes; done *= 2) {
        std::memcpy(run + done, run, std::min(done, bytes - done));
    }
}

// Runs longer than a count word can hold are split, so huge levels still
// decode to what was stored.
void appendTriples(Bytes& target, std::size_t count, std::uint16_t value)
{
    while (count > 0) {
        const std::size_t part = std::min(count, maxRlewRun);
        appendWord(target, rlewTag);
        appendWord(target, static_cast<std::uint16_t>(part));
        appendWord(target, value);
        count -= part;
    }
}

} // namespace

std::size_t rlewCompressFromFile(const ByteReader& source, Chunk chunk, Bytes& target)
{
    // The words are read from the chunk's bytes, checked against the end of
    // the source once; a chunk of odd length ends in a word that reaches one
    // byte beyond it.
    const std::span<const std::uint8_t> bytes = source.slice(chunk.start, chunk.length + chunk.length % 2);
    std::size_t pos = 0;
    while (pos < chunk.length) {
        const std::uint16_t value = wordAt(bytes, pos);
        std::size_t next = pos + 2;
        while (next + 2 <= chunk.length && wordAt(bytes, next) == value) {
            next += 2;
        }
        const std::size_t run = (next - pos) / 2;
        if (run >= 5 || value == rlewTag) {
            appendTriples(target, run, value);
        } else {
            appendRun(target, run, value);
        }
        pos = next;
    }
    return target.size();
}

std::size_t rlewExpand(const ByteReader& source, Chunk chunk, std::size_t maxWords, Bytes& target)
{
    const std::size_t limit = target.size() + maxChunkBytes;
    std::size_t wordsLeft = maxWords;
    std::size_t pos = chunk.start;
    while (pos < chunk.end() && wordsLeft > 0) {
        if (source.u16(pos) == rlewTag) {
            const std::size_t count = std::min<std::size_t>(source.u16(pos + 2), wordsLeft);
            const std::uint16_t value = source.u16(pos + 4);
            pos += 6;
            if (target.size() + 2 * count > limit) {
                throw FileError(source.source(),
                                "a plane expands to more than " + std::to_string(maxChunkBytes) + " bytes");
            }
            appendRun(target, count, value);
            wordsLeft -= count;
            continue;
        }
        // Plain words up to the next tag are copied as they stand.
        std::size_t plainEnd = pos + 2;
        std::size_t words = 1;
        while (plainEnd < chunk.end() && words < wordsLeft && source.u16(plainEnd) != rlewTag) {
            plainEnd += 2;
            ++words;
        }
        const auto plain = source.slice(pos, plainEnd - pos);
        target.insert(target.end(), plain.begin(), plain.end());
        pos = plainEnd;
        wordsLeft -= words;
    }
    return target.size();
}

std::size_t rlewExpandForGame(const ByteReader& source, Chunk chunk, std::size_t lengthWords, std::size_t planeWords,
                              Bytes& target)
{
    // The game skips the length words. L0 is copied (the Carmack pass rewrites
    // it); L1 becomes the plane's true size whatever the source held, since a
    // MAPHEAD is trusted only when its levels' planes start alike.
    const std::size_t prefixWords = std::min(lengthWords, chunk.length / 2);
    for (std::size_t i = 0; i + 1 < prefixWords; ++i) {
        appendWord(target, source.u16(chunk.start + 2 * i));
    }
    if (prefixWords == lengthWords && lengthWords > 0) {
        appendWord(target, static_cast<std::uint16_t>(planeWords * 2));
    }
    Bytes expanded;
    expanded.reserve(std::min(2 * planeWords, maxChunkBytes));
    rlewExpand(source, {chunk.start + 2 * prefixWords, chunk.length - 2 * prefixWords}, planeWords, expanded);
    // Reading the plane back spells the tag triples written below out again,
    // length words included, and stops beyond a chunk's limit: the plane must
    // fit it as expanded, not only as written.
    if (2 * prefixWords + expanded.size() > maxChunkBytes) {
        throw FileError(source.source(), "a plane expands to more than " + std::to_string(maxChunkBytes) + " bytes");
    }
    const std::size_t words = expanded.size() / 2;
    std::size_t i = 0;
    while (i < words) {
        const bool tag = wordAt(expanded, 2 * i) == rlewTag;
        std::size_t next = i + 1;
        while (next < words && (wordAt(expanded, 2 * next) == rlewTag) == tag) {
            ++next;
        }
        if (tag) {
            appendTriples(target, next - i, rlewTag);
        } else {
            target.insert(target.end(), expanded.begin() + static_cast<std::ptrdiff_t>(2 * i),
                          expanded.begin() + static_cast<std::ptrdiff_t>(2 * next));
        }
        i = next;
    }
    if (target.size() > maxChunkBytes) {
        throw FileError(source.source(), "a plane expands to more than " + std::to_string(maxChunkBytes) + " bytes");
    }
    return target.size();
}

std::size_t copyChunk(const ByteReader& source, Chunk chunk, Bytes& target)
{
    const auto bytes = source.slice(chunk.start, chunk.length);
    target.insert(target.end(), bytes.begin(), bytes.end());
    return target.size();
}

std::size_t rlewCompressGrid(const PlaneGrid& plane, int newWidth, int newHeight, bool withL0, Bytes& target)
{
    if (withL0) {
        appendWord(target, 0);
    }
    appendWord(target, expandedPlaneWord(newWidth, newHeight));
    // The cells in row order at the new size, without a division per cell.
    const auto oldWidth = static_cast<std::size_t>(plane.width);
    const auto oldHeight = static_cast<std::size_t>(plane.height);
    const auto width = static_cast<std::size_t>(newWidth);
    std::size_t x = 0;
    std::size_t y = 0;
    const auto next = [&]() -> std::uint16_t {
        const std::uint16_t value = x < oldWidth && y < oldHeight ? plane.rows[y * plane.stride + x] : 0;
        if (++x == width) {
            x = 0;
            ++y;
        }
        return value;
    };
    const std::size_t cells = width * static_cast<std::size_t>(newHeight);
    std::size_t i = 0;
    std::uint16_t value = cells > 0 ? next() : 0;
    while (i < cells) {
        std::size_t run = 1;
        std::uint16_t following = 0;
        while (i + run < cells && (following = next()) == value) {
            ++run;
        }
        if (run >= 4 || value == rlewTag) {
            appendTriples(target, run, value);
        } else {
            appendRun(target, run, value);
        }
        i += run;
        value = following;
    }
    return target.size();
}

std::size_t writeUniformPlane(int width, int height, std::uint16_t value, bool withL0, Bytes& target)
{
    const std::size_t cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t triples = (cells + maxRlewRun - 1) / maxRlewRun;
    if (withL0) {
        appendWord(target, static_cast<std::uint16_t>(2 + 6 * triples));
    }
    appendWord(target, expandedPlaneWord(width, height));
    appendTriples(target, cells, value);
    return target.size();
}

} // namespace wolf::maps
