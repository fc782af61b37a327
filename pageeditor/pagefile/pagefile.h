#pragma once

#include "common/bytes.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace wolf::page {

enum class ItemKind { Wall = 1, Sprite = 2, Sound = 3 };

// One entry of the sound info page: where a sound starts (counted from the
// first sound pointer) and how many bytes it has.
struct SoundEntry {
    std::int64_t firstPage = 0;
    std::int64_t length = 0;

    // Lengths of 0xFFFE and above, or an empty entry, end the sound list.
    bool isTerminator() const { return length >= 0xFFFE || firstPage + length == 0; }
    bool operator==(const SoundEntry&) const = default;
};

// The tables of a page file and the file's bytes. Pointer i of the two tables
// is chunk i: walls first, then sprites, then sound pages, and last the sound
// info page, which always runs to the end of the file.
struct PageFile {
    static constexpr int maxPointers = 8192;
    static constexpr int maxSoundEntries = 512;
    static constexpr int maxSide = 256;
    static constexpr std::int64_t soundRate = 6896;
    static constexpr std::int64_t pageSize = 4096;

    std::filesystem::path path;
    Bytes data;

    int pointerCount = 0;
    int firstSprite = 0;
    int firstSound = 0;
    std::vector<std::int64_t> offsets;
    std::vector<std::int64_t> lengths;

    std::vector<SoundEntry> sounds;
    int lastSoundIndex = 0;

    int side = 64;
    bool spriteAlignment512 = false;

    int soundInfoPointer() const { return pointerCount - 1; }
    std::int64_t soundInfoOffset() const { return offsets[static_cast<std::size_t>(soundInfoPointer())]; }
    std::int64_t offset(int pointer) const { return offsets[static_cast<std::size_t>(pointer)]; }
    std::int64_t length(int pointer) const { return lengths[static_cast<std::size_t>(pointer)]; }
    bool isUsed(int pointer) const { return length(pointer) > 0; }
    ItemKind kindOf(int pointer) const;

    // The stored bytes of a pointer (offset and length from the tables).
    std::span<const std::uint8_t> chunk(int pointer) const;
    // Everything from a pointer's offset to the end of the file; the wall
    // decoder and the waveform read through chunk ends as the game data may.
    std::span<const std::uint8_t> fromOffset(std::int64_t offset) const;

    // The pointer of a sound's first page, and its bytes. Throws FileError
    // when the sound runs past the end of the file.
    int soundPointer(int sound) const;
    std::int64_t soundOffset(int sound) const;
    std::span<const std::uint8_t> soundBytes(int sound) const;

    // The offset of the next chunk that has an offset, or the file size:
    // the room a chunk has, padding included.
    std::int64_t nextChunkOffset(int pointer) const;
};

// Reads the tables of a page file from its bytes. Throws FileError naming
// `path` for anything the tables cannot describe: a short header, more than
// 8192 pointers, classes out of order, chunks past the end of the file, a
// picture side outside 1 … 256 or more than 512 sound info entries.
PageFile readPageFile(Bytes data, const std::filesystem::path& path);

// Number of 4096-byte pages a sound of `length` bytes occupies. Whole pages
// only, as the games lay them out (a sound of exactly 4096 bytes has one).
std::int64_t soundPages(std::int64_t length);

std::int64_t roundUpTo512(std::int64_t value);

} // namespace wolf::page
