/*
 * Finds the level records of a game map file and guesses how its planes are compressed.
 * checkMaphead accepts MAPHEAD only when its offsets fit the file and each level's first two
 * planes agree; scanIdTags and scanHeaders instead search the bytes for headers, by "!ID!" tags or
 * by width and height words. detectCompression judges from random samples.
 */
#include "mapscan.h"

#include "levelheader.h"

#include "mapeditor/codecs/carmack.h"
#include "mapeditor/codecs/rlew.h"

#include <algorithm>
#include <optional>
#include <span>

namespace wolf::maps {

namespace {

std::optional<std::int64_t> int32At(const ByteReader& reader, std::int64_t pos)
{
    // Negative positions and any with fewer than 4 bytes left give nothing, so offsets read from
    // MAPHEAD can be passed in unchecked.
    if (pos < 0 || static_cast<std::size_t>(pos) + 4 > reader.size()) {
        return std::nullopt;
    }
    return reader.i32(static_cast<std::size_t>(pos));
}

// Both first planes must lie inside the file and declare the same expanded
// size. A plane stored empty (length 0) declares nothing: the editor saves a
// level whose plane came out empty that way, and its own MAPHEAD must stay
// trusted, or the reopened file would be searched for "!ID!" tags that the
// level data may hold by chance.
bool levelLooksRight(const ByteReader& map, Layout layout, std::int64_t headerOffset)
{
    const auto mapSize = static_cast<std::int64_t>(map.size());
    const auto p0 = int32At(map, headerOffset);
    const auto p1 = int32At(map, headerOffset + 4);
    const auto inside = [&](std::optional<std::int64_t> p) { return p && *p >= 1 && *p <= mapSize - 4; };
    if (!inside(p0) || !inside(p1)) {
        return false;
    }
    const auto lengthsAt = static_cast<std::size_t>(headerOffset) + LevelHeader::lengthOffset;
    // A zero length word for either first plane accepts the level without comparing sizes.
    if (lengthsAt + 4 <= map.size() && (map.u16(lengthsAt) == 0 || map.u16(lengthsAt + 2) == 0)) {
        return true;
    }
    // In the GAMEMAPS layout the L0 word comes first, putting the expanded size 2 bytes in.
    const std::size_t skip = hasL0(layout) ? 2 : 0;
    return map.u16(static_cast<std::size_t>(*p0) + skip) == map.u16(static_cast<std::size_t>(*p1) + skip);
}

} // namespace

MapheadCheck checkMaphead(const Bytes& maphead, const ByteReader& map, Layout layout)
{
    MapheadCheck check;
    const ByteReader head(maphead, {});
    // The tag word takes 2 bytes: a 402-byte MAPHEAD has (402 − 2) / 4 = 100 entries.
    const std::size_t entries = maphead.size() >= 2 ? (maphead.size() - 2) / 4 : 0;
    for (std::size_t i = 0; i < entries && i < maxLevels; ++i) {
        const std::int32_t offset = head.i32(2 + 4 * i);
        if (offset <= 0) {
            break;
        }
        check.levelOffsets.push_back(offset);
    }
    if (check.levelOffsets.empty()) {
        return check;
    }
    const auto mapSize = static_cast<std::int64_t>(map.size());
    std::int64_t largest = 0;
    // All entries, not just the levels and not capped at maxLevels, must start at least 4 bytes
    // before the end; zero and negative ones pass.
    for (std::size_t i = 0; i < entries; ++i) {
        const std::int64_t offset = head.i32(2 + 4 * i);
        if (offset > mapSize - 4) {
            return check;
        }
        largest = std::max(largest, offset);
    }
    for (const std::int32_t offset : check.levelOffsets) {
        if (!levelLooksRight(map, layout, offset)) {
            return check;
        }
    }
    // The last record may end with the file: its header and "!ID!" must fit.
    check.valid = largest <= mapSize - static_cast<std::int64_t>(LevelHeader::size + idTag.size());
    return check;
}

std::vector<std::size_t> scanIdTags(const ByteReader& map, Layout layout)
{
    std::vector<std::size_t> headers;
    if (layout == Layout::Maptemp) {
        headers.push_back(8);
    }
    const auto bytes = map.data();
    // For a 100-byte file GAMEMAPS tags may start before 97, ending with the file; MAPTEMP tags
    // must start before 96.
    const std::size_t end = bytes.size() > 4 ? bytes.size() - (layout == Layout::Gamemaps ? 3 : 4) : 0;
    std::size_t previous = 0;
    auto at = bytes.begin();
    while (headers.size() < maxLevels) {
        at = std::search(at, bytes.end(), idTag.begin(), idTag.end());
        const auto p = static_cast<std::size_t>(at - bytes.begin());
        // std::search gives the end when no tag is left, which also stops the loop here.
        if (p >= end) {
            break;
        }
        ++at;
        // Matches within 4 bytes of the last accepted tag are skipped; since previous starts at 0,
        // so are tags at 0 to 4.
        if (p <= previous + 4) {
            continue;
        }
        previous = p;
        if (layout == Layout::Maptemp) {
            if (p + 4 + LevelHeader::size <= bytes.size()) {
                headers.push_back(p + 4);
            }
        } else if (p >= LevelHeader::size) {
            headers.push_back(p - LevelHeader::size);
        }
    }
    return headers;
}

std::vector<std::size_t> scanHeaders(const ByteReader& map, Layout layout, int width, int height)
{
    std::vector<std::size_t> headers;
    const auto expanded = expandedPlaneWord(width, height);
    const auto bytes = map.data();
    const auto mapSize = static_cast<std::int64_t>(bytes.size());
    const std::size_t skip = hasL0(layout) ? 2 : 0;
    const auto planeDeclares = [&](std::int64_t offset) {
        // The offset must leave 9 bytes and its expanded-size word must equal expanded.
        return offset >= 0 && offset <= mapSize - 9 && map.u16(static_cast<std::size_t>(offset) + skip) == expanded;
    };
    // The width and height words lie 18 to 21 bytes into a header, so the header is p − 16; a 64 ×
    // 64 level needs bytes 64, 0, 64, 0 there.
    for (std::size_t p = 16; static_cast<std::int64_t>(p) < mapSize - 22 && headers.size() < maxLevels; ++p) {
        if (bytes[p + 2] != static_cast<std::uint8_t>(width) || bytes[p + 3] != 0
            || bytes[p + 4] != static_cast<std::uint8_t>(height) || bytes[p + 5] != 0) {
            continue;
        }
        const std::size_t header = p - 16;
        if (planeDeclares(map.i32(header)) && planeDeclares(map.i32(header + 4))) {
            headers.push_back(header);
        }
    }
    return headers;
}

Compression detectCompression(const ByteReader& map, RandomSource& random)
{
    if (map.size() < 2) {
        return Compression::None;
    }
    const std::span<const std::uint8_t> bytes = map.data();
    int nearTags = 0;
    int rlewTags = 0;
    for (int sample = 0; sample < 2000; ++sample) {
        // The bound is size − 1 because the byte after pos is read too.
        const std::size_t pos = random.below(static_cast<std::uint32_t>(bytes.size() - 1));
        const std::uint8_t first = bytes[pos];
        if (first == carmackNearTag) {
            ++nearTags;
        } else if ((first | bytes[pos + 1] << 8) == rlewTag) {
            ++rlewTags;
        }
    }
    // Near tags win when both counts reach 20, 1% of the samples; with random positions a file
    // near a threshold can be judged differently on each call.
    if (nearTags >= 20) {
        return Compression::Carmack;
    }
    return rlewTags >= 20 ? Compression::Rlew : Compression::None;
}

} // namespace wolf::maps
