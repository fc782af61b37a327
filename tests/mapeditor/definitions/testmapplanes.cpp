/*
 * Decompresses the first two planes of each level from a map head file and a game maps file.
 * carmackExpand undoes the near and far copy coding of a plane's bytes. rlewExpand then undoes the
 * run-length words marked by the tag that readTestLevelPlanes reads from the head's first word.
 * readTestLevelPlanes walks the head's level offsets to find each level's plane starts and
 * lengths. A bad copy or an empty plane throws FileError naming the file.
 */
#include "testmapplanes.h"

#include "common/bytes.h"
#include "common/error.h"
#include "common/files.h"

namespace wolf::test {

namespace {

std::vector<std::uint16_t> carmackExpand(const ByteReader& in, std::size_t start, std::size_t length)
{
    const std::size_t end = start + length;
    // The first word is the expanded size in bytes, halved to words; 8192 bytes give 4096 words,
    // one 64 x 64 plane.
    const std::size_t words = in.u16(start) / 2;
    std::vector<std::uint16_t> out;
    std::size_t pos = start + 2;
    // Stops at the declared size or at the end of the compressed bytes, whichever comes first.
    while (out.size() < words && pos < end) {
        const std::uint16_t word = in.u16(pos);
        pos += 2;
        const int tag = word >> 8;
        const std::size_t count = word & 0xFF;
        // A tag with count 0 is an escaped literal: its low byte follows as a single byte,
        // rebuilding a word whose high byte equals the tag.
        if ((tag == 0xA7 || tag == 0xA8) && count == 0) {
            out.push_back(static_cast<std::uint16_t>((word & 0xFF00) | in.u8(pos++)));
        } else if (tag == 0xA7) {
            // A near copy takes a one-byte distance back from the end of the output. It copies
            // word by word, so overlapping runs repeat; distance 1 with count 4 repeats the last
            // word four times.
            const std::size_t back = in.u8(pos++);
            if (back == 0 || back > out.size()) {
                throw FileError(in.source(), "bad near copy");
            }
            for (std::size_t i = 0; i < count; ++i) {
                out.push_back(out[out.size() - back]);
            }
        } else if (tag == 0xA8) {
            // A far copy takes an absolute word index into the output so far.
            const std::size_t from = in.u16(pos);
            pos += 2;
            for (std::size_t i = 0; i < count; ++i) {
                // Checked per word because the output grows while copying, so a far copy may reach
                // into words it has just written.
                if (from + i >= out.size()) {
                    throw FileError(in.source(), "bad far copy");
                }
                out.push_back(out[from + i]);
            }
        } else {
            out.push_back(word);
        }
    }
    return out;
}

std::vector<std::uint16_t> rlewExpand(const std::vector<std::uint16_t>& in, std::uint16_t tag,
                                      const std::filesystem::path& source)
{
    if (in.empty()) {
        throw FileError(source, "empty plane");
    }
    // The RLEW stream also starts with its own expanded size in bytes.
    const std::size_t words = in[0] / 2;
    std::vector<std::uint16_t> out;
    for (std::size_t i = 1; out.size() < words && i < in.size();) {
        // A tag is followed by a count and a value, and insert adds count copies of the value. A
        // tag in the last two words has no room for both and is kept as a literal.
        if (in[i] == tag && i + 2 < in.size()) {
            out.insert(out.end(), in[i + 1], in[i + 2]);
            i += 3;
        } else {
            out.push_back(in[i++]);
        }
    }
    return out;
}

} // namespace

std::vector<TestLevelPlanes> readTestLevelPlanes(const std::filesystem::path& mapHead,
                                                 const std::filesystem::path& gameMaps)
{
    const Bytes headBytes = readFile(mapHead);
    const Bytes mapBytes = readFile(gameMaps);
    const ByteReader head(headBytes, mapHead);
    const ByteReader maps(mapBytes, gameMaps);
    const std::uint16_t tag = head.u16(0);
    std::vector<TestLevelPlanes> levels;
    // The head holds the tag word and then up to 100 four-byte level offsets, stopping early if
    // the file is shorter.
    for (std::size_t slot = 0; 2 + slot * 4 + 4 <= head.size() && slot < 100; ++slot) {
        const std::int32_t offset = head.i32(2 + slot * 4);
        // An offset of zero or less marks an unused slot; skipping it leaves only present levels,
        // in slot order.
        if (offset <= 0) {
            continue;
        }
        const auto at = static_cast<std::size_t>(offset);
        TestLevelPlanes level;
        for (int plane = 0; plane < 2; ++plane) {
            // In the level header, plane starts are 32-bit values at offsets 0 and 4, and lengths
            // are 16-bit values at offsets 12 and 14; only planes 0 and 1 are read.
            const std::size_t start = maps.u32(at + static_cast<std::size_t>(plane) * 4);
            const std::size_t length = maps.u16(at + 12 + static_cast<std::size_t>(plane) * 2);
            auto words = rlewExpand(carmackExpand(maps, start, length), tag, gameMaps);
            (plane == 0 ? level.walls : level.objects) = std::move(words);
        }
        levels.push_back(std::move(level));
    }
    return levels;
}

} // namespace wolf::test
