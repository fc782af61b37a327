/*
 * Parses and checks a page file held in memory, then answers questions about its chunks.
 * readPageFile checks the header words and reads the offset and length tables, checking that used
 * chunks lie inside the file. It then derives the picture side from pointer 1, reads the sound
 * info entries and judges 512-byte alignment. The accessors map pointers to kinds, spans and
 * following offsets, and sounds to their pointers and bytes.
 */
#include "pagefile.h"

#include "common/error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace wolf::page {

namespace {

std::string text(std::int64_t value)
{
    return std::to_string(value);
}

void checkHeader(const PageFile& file)
{
    if (file.pointerCount < 2) {
        throw FileError(file.path, "the page file has " + text(file.pointerCount)
                                       + " pointers; at least a wall and the sound info page are needed");
    }
    if (file.pointerCount > PageFile::maxPointers) {
        throw FileError(file.path, "the page file has " + text(file.pointerCount) + " pointers; at most "
                                       + text(PageFile::maxPointers) + " are supported");
    }
    // With 3 pointers, firstSprite 1 and firstSound 3 fail: firstSound may be at most the last
    // pointer.
    if (file.firstSprite > file.firstSound || file.firstSound > file.pointerCount - 1) {
        throw FileError(file.path, "the first sprite pointer (" + text(file.firstSprite) + ") and first sound pointer ("
                                       + text(file.firstSound) + ") do not fit " + text(file.pointerCount)
                                       + " pointers");
    }
}

void checkChunks(const PageFile& file)
{
    const auto size = static_cast<std::int64_t>(file.data.size());
    // The data area starts at chunk 0; every rebuild copies from there on.
    const std::int64_t headerEnd = 6 + 6 * static_cast<std::int64_t>(file.pointerCount);
    // Each pointer has a 4-byte offset and a 2-byte length, so 663 pointers end the tables at
    // 3984.
    if (file.offset(0) < headerEnd) {
        throw FileError(file.path, "chunk 0 starts at offset " + text(file.offset(0)) + ", inside the tables");
    }
    for (int i = 0; i < file.pointerCount; ++i) {
        // The sound info page is checked for its start only, since readSoundTable reads from there
        // to the file's end; other pointers count only when isUsed reports them.
        const std::int64_t end = file.offset(i) + (i == file.soundInfoPointer() ? 0 : file.length(i));
        if ((file.isUsed(i) || i == file.soundInfoPointer()) && end > size) {
            throw FileError(file.path, "chunk " + text(i) + " (offset " + text(file.offset(i)) + ", length "
                                           + text(file.length(i)) + ") lies past the end of the file (" + text(size)
                                           + " bytes)");
        }
    }
}

int pictureSide(const PageFile& file)
{
    // Pointer 1's length is taken as a square: 4096 gives side 64, and a length of 0 gives 0 and
    // is refused.
    const auto side = static_cast<int>(std::nearbyint(std::sqrt(static_cast<double>(file.length(1)))));
    if (side < 1 || side > PageFile::maxSide) {
        throw FileError(file.path, "pointer 1 has length " + text(file.length(1)) + ", which gives a picture side of "
                                       + text(side) + "; sides from 1 to 256 are supported");
    }
    return side;
}

// Entries run from the sound info page to the end of the file, whatever its
// pointer length says; 1 to 3 trailing bytes are ignored.
void readSoundTable(PageFile& file, const ByteReader& reader)
{
    const auto size = static_cast<std::int64_t>(file.data.size());
    const std::int64_t start = file.soundInfoOffset();
    const std::int64_t entries = (size - start) / 4;
    if (entries > PageFile::maxSoundEntries) {
        throw FileError(file.path, "the sound info page holds " + text(entries) + " entries; at most "
                                       + text(PageFile::maxSoundEntries) + " are supported");
    }
    file.lastSoundIndex = 0;
    for (std::int64_t pos = start; pos < size - 3; pos += 4) {
        const SoundEntry entry{reader.u16(static_cast<std::size_t>(pos)),
                               reader.u16(static_cast<std::size_t>(pos + 2))};
        file.sounds.push_back(entry);
        // This becomes the index before the first terminator, so a terminator at entry 47 gives
        // 46. Since 0 also means not found yet, a terminator at entry 1 can be replaced by a later
        // one; with none the value stays 0.
        if (file.lastSoundIndex == 0 && entry.isTerminator()) {
            file.lastSoundIndex = static_cast<int>(file.sounds.size()) - 2;
        }
    }
}

} // namespace

ItemKind PageFile::kindOf(int pointer) const
{
    if (pointer < firstSprite) {
        return ItemKind::Wall;
    }
    return pointer < firstSound ? ItemKind::Sprite : ItemKind::Sound;
}

std::span<const std::uint8_t> PageFile::chunk(int pointer) const
{
    return ByteReader(data, path)
        .slice(static_cast<std::size_t>(offset(pointer)), static_cast<std::size_t>(length(pointer)));
}

std::span<const std::uint8_t> PageFile::fromOffset(std::int64_t at) const
{
    // An offset outside the file is clamped, so a negative one gives all the data and one past the
    // end an empty span.
    const auto start =
        static_cast<std::size_t>(std::clamp<std::int64_t>(at, 0, static_cast<std::int64_t>(data.size())));
    return std::span<const std::uint8_t>(data).subspan(start);
}

int PageFile::soundPointer(int sound) const
{
    // firstPage counts from firstSound, as buildPageFile writes it.
    return firstSound + static_cast<int>(sounds[static_cast<std::size_t>(sound)].firstPage);
}

std::int64_t PageFile::soundOffset(int sound) const
{
    return offset(soundPointer(sound));
}

std::span<const std::uint8_t> PageFile::soundBytes(int sound) const
{
    const SoundEntry& entry = sounds[static_cast<std::size_t>(sound)];
    // Reads entry.length bytes in one run from the first page, so it relies on the sound's pages
    // lying back to back.
    return ByteReader(data, path)
        .slice(static_cast<std::size_t>(soundOffset(sound)), static_cast<std::size_t>(entry.length));
}

std::int64_t PageFile::nextChunkOffset(int pointer) const
{
    for (int i = pointer + 1; i < pointerCount; ++i) {
        // Vacant pointers have offset 0 and are skipped; when none follows, the file's end bounds
        // the chunk.
        if (offset(i) != 0) {
            return offset(i);
        }
    }
    return static_cast<std::int64_t>(data.size());
}

PageFile readPageFile(Bytes data, const std::filesystem::path& path)
{
    PageFile file;
    file.path = path;
    file.data = std::move(data);
    const ByteReader reader(file.data, path);
    file.pointerCount = reader.u16(0);
    file.firstSprite = reader.u16(2);
    file.firstSound = reader.u16(4);
    // Checked before the tables are sized, so maxPointers caps the count first.
    checkHeader(file);

    const auto count = static_cast<std::size_t>(file.pointerCount);
    file.offsets.resize(count);
    file.lengths.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Offsets sit at 6 + 4i, and lengths follow all offsets at 6 + 4 × count + 2i.
        file.offsets[i] = reader.u32(6 + 4 * i);
        file.lengths[i] = reader.u16(6 + 4 * count + 2 * i);
    }
    checkChunks(file);
    file.side = pictureSide(file);
    readSoundTable(file, reader);

    // Vanilla files put every chunk on a 512-byte boundary; a file with fewer
    // than six sprites is judged by its last sprite pointer (or the info page).
    const int probe = std::min(file.firstSprite + 5, file.pointerCount - 1);
    // With firstSprite 106 the probe is pointer 111, whose distance from chunk 0 must be a
    // multiple of 512.
    file.spriteAlignment512 = (file.offset(probe) - file.offset(0)) % 512 == 0;
    return file;
}

std::int64_t soundPages(std::int64_t length)
{
    // A sound takes at least one page: 0 and 4096 bytes give 1, and 4097 give 2.
    return std::max<std::int64_t>(1, (length + PageFile::pageSize - 1) / PageFile::pageSize);
}

std::int64_t roundUpTo512(std::int64_t value)
{
    return (value + 511) / 512 * 512;
}

} // namespace wolf::page
