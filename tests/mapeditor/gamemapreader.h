#pragma once

#include "mapeditor/mapfile/mapkinds.h"

#include "common/bytes.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace wolf::test {

// The map levels as the game loads them, written from the engine's loader
// and independent of the editor's codecs. For every level listed in MAPHEAD
// and every plane: GAMEMAPS planes start with the expanded byte count, the
// rest goes through Carmack expand (count, 0xA7, distance back; count, 0xA8,
// word offset into the output; a count of 0 makes the word from the tag and
// the byte that follows) and the result, from its second word on (the first
// is the plane size), through RLEW expand (0xABCD, count, value) into
// width × height words; MAPTEMP planes only through RLEW expand, from their
// second word on. Reads outside the data throw std::out_of_range.
class GameMapReader {
public:
    GameMapReader(const Bytes& map, maps::Layout layout)
        : map_(map)
        , layout_(layout)
    {
    }

    // Per level: width, height, then every plane's words.
    std::vector<std::vector<std::uint16_t>> levels(const Bytes& maphead) const
    {
        std::vector<std::vector<std::uint16_t>> levels;
        for (std::size_t entry = 2; entry + 4 <= maphead.size(); entry += 4) {
            const auto header = static_cast<std::int32_t>(word(maphead, entry) | word(maphead, entry + 2) << 16);
            if (header <= 0) {
                break;
            }
            const auto at = static_cast<std::size_t>(header);
            const std::uint16_t width = word(map_, at + 18);
            const std::uint16_t height = word(map_, at + 20);
            std::vector<std::uint16_t> cells{width, height};
            for (std::size_t p = 0; p < 3; ++p) {
                const std::size_t offset = word(map_, at + 4 * p) | word(map_, at + 4 * p + 2) << 16;
                const std::span<const std::uint8_t> chunk =
                    std::span(map_).subspan(offset, word(map_, at + 12 + 2 * p));
                const auto plane = readPlane(chunk, static_cast<std::size_t>(width) * height);
                cells.insert(cells.end(), plane.begin(), plane.end());
            }
            levels.push_back(std::move(cells));
        }
        return levels;
    }

private:
    static std::uint16_t word(std::span<const std::uint8_t> bytes, std::size_t pos)
    {
        return static_cast<std::uint16_t>(bytes[pos] | bytes[pos + 1] << 8);
    }

    std::vector<std::uint16_t> readPlane(std::span<const std::uint8_t> chunk, std::size_t cells) const
    {
        if (chunk.size() < 2) {
            throw std::out_of_range("a plane without data");
        }
        std::vector<std::uint16_t> rlew;
        if (layout_ == maps::Layout::Gamemaps) {
            rlew = carmackExpand(chunk.subspan(2), word(chunk, 0) / 2);
        } else {
            for (std::size_t pos = 0; pos + 1 < chunk.size(); pos += 2) {
                rlew.push_back(word(chunk, pos));
            }
        }
        return rlewExpand(rlew, 1, cells);
    }

    static std::vector<std::uint16_t> carmackExpand(std::span<const std::uint8_t> in, std::size_t words)
    {
        std::vector<std::uint16_t> out;
        std::size_t pos = 0;
        const auto byte = [&] {
            if (pos >= in.size()) {
                throw std::out_of_range("Carmack data ends early");
            }
            return in[pos++];
        };
        while (out.size() < words) {
            const std::uint8_t count = byte();
            const std::uint8_t tag = byte();
            if (tag == 0xA7 || tag == 0xA8) {
                if (count == 0) {
                    out.push_back(static_cast<std::uint16_t>(tag << 8 | byte()));
                    continue;
                }
                std::size_t from = 0;
                if (tag == 0xA7) {
                    from = out.size() - byte();
                } else {
                    from = byte();
                    from |= static_cast<std::size_t>(byte()) << 8;
                }
                for (int i = 0; i < count; ++i) {
                    out.push_back(out.at(from++));
                }
            } else {
                out.push_back(static_cast<std::uint16_t>(tag << 8 | count));
            }
        }
        if (out.size() != words) {
            throw std::out_of_range("a Carmack copy runs past the expanded length");
        }
        return out;
    }

    static std::vector<std::uint16_t> rlewExpand(const std::vector<std::uint16_t>& in, std::size_t from,
                                                 std::size_t cells)
    {
        std::vector<std::uint16_t> out;
        std::size_t pos = from;
        while (out.size() < cells) {
            const std::uint16_t value = in.at(pos++);
            if (value != 0xABCD) {
                out.push_back(value);
                continue;
            }
            const std::uint16_t count = in.at(pos++);
            const std::uint16_t repeated = in.at(pos++);
            out.insert(out.end(), count, repeated);
        }
        if (out.size() != cells) {
            throw std::out_of_range("an RLEW run writes past the end of the plane");
        }
        return out;
    }

    std::span<const std::uint8_t> map_;
    maps::Layout layout_;
};

} // namespace wolf::test
