#include "levelconverter.h"

#include "levelheader.h"

#include "mapeditor/codecs/carmack.h"
#include "mapeditor/codecs/rlew.h"

#include "common/error.h"

#include <algorithm>
#include <string>

namespace wolf::maps {

namespace {

// Room for a plane of the level's size as a game file holds it uncompressed:
// its cells and the two length words. A hint only, never past a chunk's limit.
std::size_t uncompressedPlaneBytes(const LevelHeader& header)
{
    return std::min(2 * (std::size_t{header.width} * header.height + 2), maxChunkBytes);
}

// Writes a plane as `write` gives it (about `plainBytes` long), then escapes
// it for the game's Carmack pass (GAMEMAPS), which also gives it the L0 that
// pass expects.
template <typename Write>
std::size_t forCarmackPass(const ByteReader& source, Chunk chunk, std::size_t plainBytes, Write write, Bytes& target)
{
    Bytes plain;
    plain.reserve(plainBytes);
    write(source, chunk, plain);
    return appendForCarmackPass(plain, target);
}

// An uncompressed game plane read the way the game reads it: Carmack expand
// (GAMEMAPS), then RLEW expand, and only then compressed into the work form.
std::size_t rlewCompressFromGame(const ByteReader& source, Chunk chunk, const LevelHeader& header, bool gamemaps,
                                 Bytes& target)
{
    (void)source.slice(chunk.start, chunk.length); // a plane beyond the end of the file is an error
    Bytes carmackExpanded;
    Bytes expanded;
    expanded.reserve(uncompressedPlaneBytes(header));
    if (gamemaps) {
        carmackExpanded.reserve(expanded.capacity());
        carmackExpand(source, chunk, carmackExpanded);
    }
    const ByteReader plane = gamemaps ? ByteReader(carmackExpanded, source.source()) : source;
    const Chunk planeChunk = gamemaps ? Chunk{0, carmackExpanded.size()} : chunk;
    rlewExpand(plane, planeChunk, expanded);
    return rlewCompressFromFile(ByteReader(expanded, source.source()), {0, expanded.size()}, target);
}

// The work form of a plane on its way into a game file, its size word L1 set
// to the plane's true size whatever the source held: the game ignores L1, but
// a MAPHEAD is trusted only when its levels' planes start alike, so a damaged
// L1 copied into a save would make the saved file open as a damaged one.
Bytes withTrueSizeWord(const ByteReader& source, Chunk chunk, const LevelHeader& header, bool gamemaps)
{
    const auto bytes = source.slice(chunk.start, chunk.length);
    Bytes plane(bytes.begin(), bytes.end());
    const std::size_t at = gamemaps ? 2 : 0;
    if (plane.size() >= at + 2) {
        putWord(plane, at, expandedPlaneWord(header.width, header.height));
    }
    return plane;
}

std::uint16_t planeLength(const ByteReader& source, std::size_t length)
{
    if (length > 0xFFFF) {
        throw FileError(source.source(), "a plane would take " + std::to_string(length)
                                             + " bytes, more than a level header can record (65535); "
                                               "save it with a compression");
    }
    return static_cast<std::uint16_t>(length);
}

} // namespace

std::size_t convertPlane(const ByteReader& source, const LevelHeader& header, int plane,
                         const LevelConversion& conversion, Bytes& target)
{
    if (conversion.fromBuffer != nullptr) {
        const BufferPlanes& from = *conversion.fromBuffer;
        return rlewCompressGrid(from.buffer.grid(plane), from.newWidth, from.newHeight, hasL0(conversion.layout),
                                target);
    }
    const auto slot = static_cast<std::size_t>(plane);
    if (header.planeOffset[slot] < 0) {
        throw FileError(source.source(), "a level header names a plane at the negative offset "
                                             + std::to_string(header.planeOffset[slot]));
    }
    const Chunk chunk{static_cast<std::size_t>(header.planeOffset[slot]), header.planeLength[slot]};
    const bool gamemaps = hasL0(conversion.layout);
    switch (conversion.mode) {
    case PlaneMode::Copy:
        return copyChunk(source, chunk, target);
    case PlaneMode::CopyForGame:
    case PlaneMode::CarmackCompress: {
        const Bytes stored = withTrueSizeWord(source, chunk, header, gamemaps);
        const ByteReader reader(stored, source.source());
        const Chunk whole{0, stored.size()};
        if (conversion.mode == PlaneMode::CarmackCompress) {
            return carmackCompress(reader, whole, target);
        }
        return gamemaps ? forCarmackPass(reader, whole, stored.size(), copyChunk, target)
                        : copyChunk(reader, whole, target);
    }
    case PlaneMode::RlewExpand: {
        // The game's RLEW pass skips L1 (and, in GAMEMAPS, L0 before the Carmack
        // pass) and stops at width × height words.
        const std::size_t planeWords = std::size_t{header.width} * header.height;
        const auto expand = [&](const ByteReader& from, Chunk part, Bytes& to) {
            return rlewExpandForGame(from, part, gamemaps ? 2 : 1, planeWords, to);
        };
        return gamemaps ? forCarmackPass(source, chunk, uncompressedPlaneBytes(header), expand, target)
                        : expand(source, chunk, target);
    }
    case PlaneMode::RlewCompressFromFile:
        return rlewCompressFromGame(source, chunk, header, gamemaps, target);
    case PlaneMode::CarmackExpand:
        return carmackExpand(source, chunk, target);
    }
    return target.size();
}

std::size_t convertLevel(const ByteReader& source, std::size_t headerOffset, const LevelConversion& conversion,
                         Bytes& target)
{
    const LevelHeader original = LevelHeader::read(source, headerOffset);
    LevelHeader header = original;
    const int planes = header.planeCount();
    std::size_t headerPos = target.size();
    if (conversion.layout == Layout::Maptemp) {
        original.append(target); // placeholder, rewritten once the planes are in
    }
    int width = header.width;
    int height = header.height;
    if (conversion.fromBuffer != nullptr) {
        width = conversion.fromBuffer->newWidth;
        height = conversion.fromBuffer->newHeight;
        header.width = static_cast<std::uint16_t>(width);
        header.height = static_cast<std::uint16_t>(height);
    }

    std::array<std::size_t, 4> bounds{};
    bounds[0] = target.size();
    for (std::size_t p = 0; p < static_cast<std::size_t>(planes); ++p) {
        header.planeOffset[p] = static_cast<std::int32_t>(bounds[p]);
        if (p == 2 && conversion.ignoreFloors) {
            bounds[p + 1] = writeUniformPlane(width, height, 0, hasL0(conversion.layout), target);
        } else {
            bounds[p + 1] = convertPlane(source, original, static_cast<int>(p), conversion, target);
        }
        header.planeLength[p] = planeLength(source, bounds[p + 1] - bounds[p]);
    }
    if (planes == 2) {
        header.planeOffset[2] = static_cast<std::int32_t>(bounds[2]);
    }
    header.setName(conversion.name);

    // The modes for game files write L0 as the game expects it.
    const bool forGame = conversion.mode == PlaneMode::CarmackCompress || conversion.mode == PlaneMode::CopyForGame
                         || conversion.mode == PlaneMode::RlewExpand;
    if (hasL0(conversion.layout) && !forGame) {
        for (std::size_t p = 0; p < static_cast<std::size_t>(planes); ++p) {
            if (header.planeLength[p] >= 2) {
                putWord(target, bounds[p], static_cast<std::uint16_t>(header.planeLength[p] - 2));
            }
        }
    }
    if (conversion.layout == Layout::Gamemaps) {
        headerPos = target.size();
        header.append(target);
    } else {
        header.writeAt(target, headerPos);
    }
    target.insert(target.end(), idTag.begin(), idTag.end());
    return headerPos;
}

} // namespace wolf::maps
