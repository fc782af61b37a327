/*
 * Reloads one plane the way the game does, with no use of the editor's codecs, so tests can check
 * saved files. gameLoadPlane finds the level header through MAPHEAD and Carmack-expands the
 * plane's chunk with carmackExpandAsTheGame. It then RLEW-expands the result to width × height
 * words.
 */
#include "gamemapreader.h"

#include <gtest/gtest.h>

namespace wolf::test {

namespace {

std::uint16_t word(const Bytes& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

std::uint32_t longWord(const Bytes& bytes, std::size_t at)
{
    return word(bytes, at) | static_cast<std::uint32_t>(word(bytes, at + 2)) << 16;
}

std::vector<std::uint16_t> carmackExpandAsTheGame(const Bytes& file, std::size_t in, std::size_t words)
{
    std::vector<std::uint16_t> out;
    while (out.size() < words) {
        const std::uint16_t ch = word(file, in);
        in += 2;
        const int high = ch >> 8;
        const std::size_t count = ch & 0xFF;
        // A tag high byte with count 0 is an escaped literal whose next byte becomes the low byte:
        // word 0xA700 followed by byte 0x12 gives 0xA712.
        if ((high == 0xA7 || high == 0xA8) && count == 0) {
            out.push_back(static_cast<std::uint16_t>(ch | file.at(in++)));
        } else if (high == 0xA7) {
            const std::size_t back = file.at(in++);
            EXPECT_LE(back, out.size());
            // Copies one word at a time from back words before the end, so a back distance smaller
            // than count repeats the words just copied.
            for (std::size_t i = 0, from = out.size() - back; i < count; ++i) {
                out.push_back(out.at(from + i));
            }
        } else if (high == 0xA8) {
            const std::size_t from = word(file, in);
            in += 2;
            for (std::size_t i = 0; i < count; ++i) {
                out.push_back(out.at(from + i));
            }
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

} // namespace

std::vector<std::uint16_t> gameLoadPlane(const Bytes& gamemaps, const Bytes& maphead, int level, int plane)
{
    const std::size_t header = longWord(maphead, 2 + 4 * static_cast<std::size_t>(level));
    const std::size_t start = longWord(gamemaps, header + 4 * static_cast<std::size_t>(plane));
    const std::size_t cells = static_cast<std::size_t>(word(gamemaps, header + 18)) * word(gamemaps, header + 20);
    const std::vector<std::uint16_t> carmacked =
        carmackExpandAsTheGame(gamemaps, start + 2, word(gamemaps, start) / 2u);
    std::vector<std::uint16_t> cellsOut;
    // Expanded word 0 is the RLEW length word and is skipped, and the resize below drops any run
    // that overshoots the cell count.
    for (std::size_t in = 1; cellsOut.size() < cells;) {
        const std::uint16_t value = carmacked.at(in++);
        if (value != 0xABCD) {
            cellsOut.push_back(value);
            continue;
        }
        const std::uint16_t count = carmacked.at(in++);
        const std::uint16_t repeated = carmacked.at(in++);
        cellsOut.insert(cellsOut.end(), count, repeated);
    }
    cellsOut.resize(cells);
    return cellsOut;
}

} // namespace wolf::test
