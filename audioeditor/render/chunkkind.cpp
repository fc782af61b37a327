/*
 * Works out a chunk's kind. A chunk of exactly the four bytes "!ID!" is always a marker. Next, a
 * chunk count that matches a known game layout decides by section. Otherwise the chunk's own
 * length fields decide, trying PC speaker, then AdLib, then music.
 */
#include "chunkkind.h"

#include <algorithm>
#include <array>

namespace wolf::audio {

namespace {

// These are 288 chunks (3 × 87 + 27) and 267 chunks (3 × 81 + 24).
constexpr std::array<AudioLayout, 2> knownLayouts{AudioLayout{87, 27}, AudioLayout{81, 24}};
constexpr std::size_t pcHeader = 6;
constexpr std::size_t adLibHeader = 23;
constexpr std::size_t pcTrailerLimit = 16;
constexpr std::size_t adLibTrailerLimit = 32;

bool isMarker(std::span<const std::uint8_t> bytes)
{
    constexpr std::array<std::uint8_t, 4> marker{'!', 'I', 'D', '!'};
    // The comparison also checks length, so only a chunk of exactly 4 bytes matches.
    return std::ranges::equal(bytes, marker);
}

// Whether a sound's data of `length` bytes behind a `header` ends at most
// `trailerLimit` bytes before the end of a chunk of `size` bytes.
bool soundFits(std::size_t size, std::uint64_t length, std::size_t header, std::size_t trailerLimit)
{
    // `header + length <= size` is tested first, so the unsigned subtraction after it cannot wrap.
    return length > 0 && header + length <= size && size - header - length <= trailerLimit;
}

} // namespace

std::string kindName(ChunkKind kind)
{
    switch (kind) {
    case ChunkKind::PcSpeaker:
        return "PC speaker";
    case ChunkKind::AdLib:
        return "AdLib";
    case ChunkKind::Digitised:
        return "digitised placeholder";
    case ChunkKind::Music:
        return "music";
    case ChunkKind::Marker:
        return "!ID! marker";
    case ChunkKind::Unknown:
        break;
    }
    return "unknown";
}

std::optional<AudioLayout> knownLayout(int chunkCount)
{
    for (const AudioLayout& layout : knownLayouts) {
        if (layout.chunkCount() == chunkCount) {
            return layout;
        }
    }
    return std::nullopt;
}

ChunkKind chunkKind(int chunk, int chunkCount, std::span<const std::uint8_t> bytes)
{
    if (isMarker(bytes)) {
        return ChunkKind::Marker;
    }
    const std::optional<AudioLayout> layout = knownLayout(chunkCount);
    // An unknown count, or a chunk number outside the file, falls back to the chunk's shape.
    if (!layout || chunk < 0 || chunk >= chunkCount) {
        return kindByShape(bytes);
    }
    // The section is the chunk number divided by the sound count, capped at 3: with 87 sounds,
    // chunk 100 gives 1 (AdLib), chunk 200 gives 2, and chunks 261 and up give 3 (music).
    const int section = std::min(chunk / layout->sounds, 3);
    constexpr std::array<ChunkKind, 4> sections{ChunkKind::PcSpeaker, ChunkKind::AdLib, ChunkKind::Digitised,
                                                ChunkKind::Music};
    return sections[static_cast<std::size_t>(section)];
}

ChunkKind kindByShape(std::span<const std::uint8_t> bytes)
{
    if (isMarker(bytes)) {
        return ChunkKind::Marker;
    }
    const std::size_t size = bytes.size();
    if (size >= pcHeader) {
        const std::uint64_t length = static_cast<std::uint64_t>(bytes[0]) | static_cast<std::uint64_t>(bytes[1]) << 8
                                     | static_cast<std::uint64_t>(bytes[2]) << 16
                                     | static_cast<std::uint64_t>(bytes[3]) << 24;
        // PC speaker is tried first, so a chunk that fits both rules is PC speaker.
        if (soundFits(size, length, pcHeader, pcTrailerLimit)) {
            return ChunkKind::PcSpeaker;
        }
        if (soundFits(size, length, adLibHeader, adLibTrailerLimit)) {
            return ChunkKind::AdLib;
        }
    }
    if (size >= 2) {
        const std::size_t length = static_cast<std::size_t>(bytes[0]) | static_cast<std::size_t>(bytes[1]) << 8;
        // A length of 0 passes, so a 2-byte chunk of two zero bytes is music.
        if (length % 4 == 0 && 2 + length <= size) {
            return ChunkKind::Music;
        }
    }
    return ChunkKind::Unknown;
}

} // namespace wolf::audio
