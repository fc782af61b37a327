/*
 * Builds the tables that a replaced wall, sprite or sound would have, and hands them to
 * rebuildPageFile with the old item's offset and slot. Each function returns new file bytes and
 * leaves `file` unchanged, working on a copy of its tables. On that copy it checks the pointer and
 * the data size, sets the item's new length, and shifts the offsets of used chunks behind it by
 * the change in slot size. The new bytes are padded to the new slot. A sound can also gain or lose
 * page pointers, and then every chunk moves by 6 header bytes per page.
 */
#include "replace.h"

#include "rebuild.h"

#include "common/error.h"

#include <string>

namespace wolf::page {

namespace {

// Vacant pointers keep offset 0, which marks them empty for the games.
void moveUsed(PageFile& file, int from, int to, std::int64_t delta)
{
    for (int i = from; i <= to; ++i) {
        if (file.offsets[static_cast<std::size_t>(i)] != 0) {
            file.offsets[static_cast<std::size_t>(i)] += delta;
        }
    }
}

// Copies the bytes and zero-fills them up to `size`, the slot the item will take.
Bytes padded(std::span<const std::uint8_t> bytes, std::int64_t size)
{
    Bytes out(bytes.begin(), bytes.end());
    out.resize(static_cast<std::size_t>(size), 0);
    return out;
}

void requirePointer(const PageFile& file, int pointer, ItemKind kind, const std::string& what)
{
    // The last pointer is the sound info page, so it is never accepted here; an unused pointer of
    // the right class is rejected as well.
    if (pointer < 0 || pointer >= file.pointerCount - 1 || file.kindOf(pointer) != kind || !file.isUsed(pointer)) {
        throw FileError(file.path, "there is no " + what);
    }
}

} // namespace

std::int64_t spritePageLimit(const PageFile& file)
{
    return file.side <= 64 ? maxSpritePage : 0xFFFF;
}

std::string spriteTooLargeMessage(std::int64_t size, std::int64_t limit)
{
    return "The sprite takes " + std::to_string(size) + " bytes; the game holds a sprite in one page of at most "
           + std::to_string(limit) + " bytes. Make some of its pixels transparent (index 255) and try again.";
}

std::string soundTooLongText(std::int64_t size)
{
    return "The sound has " + std::to_string(size) + " bytes; the game plays digitised sounds of at most "
           + std::to_string(maxSoundLength) + " bytes (15 pages). Shorten it.";
}

Bytes replaceWall(const PageFile& file, int wall, std::span<const std::uint8_t> columns)
{
    requirePointer(file, wall, ItemKind::Wall, "wall " + std::to_string(wall));
    // A wall is stored raw, side × side bytes (4096 at side 64). This size is passed as the old
    // length too, so the rest of the file stays in place and the tables are written unchanged.
    const std::int64_t size = static_cast<std::int64_t>(file.side) * file.side;
    if (static_cast<std::int64_t>(columns.size()) != size) {
        throw FileError(file.path, "a wall picture must have " + std::to_string(size) + " bytes");
    }
    return rebuildPageFile(file, file.data, {file.offset(wall), size, file.offset(0), false, columns});
}

Bytes replaceSprite(const PageFile& file, int sprite, std::span<const std::uint8_t> encoded)
{
    const int k = file.firstSprite + sprite;
    requirePointer(file, k, ItemKind::Sprite, "sprite " + std::to_string(sprite));
    const auto size = static_cast<std::int64_t>(encoded.size());
    if (size == 0) {
        throw FileError(file.path, "empty sprite data cannot be stored");
    }
    if (size > spritePageLimit(file)) {
        throw FileError(file.path, spriteTooLargeMessage(size, spritePageLimit(file)));
    }
    PageFile tables = file;
    // The old slot runs to the next chunk with an offset, padding included. The new slot is
    // rounded to 512 only under the alignment flag. Example: 700 bytes, aligned, give a 1024-byte
    // slot; against an old slot of 512, every later used chunk moves 512 bytes on.
    const std::int64_t oldSlot = file.nextChunkOffset(k) - file.offset(k);
    const std::int64_t newSlot = file.spriteAlignment512 ? roundUpTo512(size) : size;
    // When the old stored length is a multiple of 512, the new one is the whole slot; otherwise it
    // is the encoded size.
    tables.lengths[static_cast<std::size_t>(k)] = file.length(k) % 512 == 0 ? newSlot : size;
    moveUsed(tables, k + 1, file.pointerCount - 1, newSlot - oldSlot);
    const Bytes bytes = padded(encoded, newSlot);
    return rebuildPageFile(tables, file.data, {file.offset(k), oldSlot, file.offset(0), false, bytes});
}

Bytes replaceSound(const PageFile& file, int sound, std::span<const std::uint8_t> samples)
{
    if (sound < 0 || sound >= static_cast<int>(file.sounds.size())) {
        throw FileError(file.path, "there is no sound " + std::to_string(sound));
    }
    const auto length = static_cast<std::int64_t>(samples.size());
    if (length < 1) {
        throw FileError(file.path, "an empty sound cannot be stored");
    }
    if (length > maxSoundLength) {
        throw FileError(file.path, soundTooLongText(length));
    }
    const auto index = static_cast<std::size_t>(sound);
    const std::int64_t oldLength = file.sounds[index].length;
    const int q = file.soundPointer(sound);
    requirePointer(file, q, ItemKind::Sound, "first page of sound " + std::to_string(sound));
    // f is the change in page count: 5000 bytes (2 pages) replaced by 9000 bytes (3 pages) give f
    // = 1.
    const auto f = static_cast<int>(soundPages(length) - soundPages(oldLength));
    if (file.pointerCount + f > PageFile::maxPointers) {
        throw FileError(file.path, "the sound needs more pages than a page file can have");
    }
    // The sounds count as aligned when the distance from the first sound page to the info page is
    // a multiple of 512; then both slots are rounded up to 512.
    const bool aligned = (file.soundInfoOffset() - file.offset(file.firstSound)) % 512 == 0;
    const std::int64_t newSlot = aligned ? roundUpTo512(length) : length;
    const std::int64_t oldSlot = aligned ? roundUpTo512(oldLength) : oldLength;

    PageFile tables = file;
    // The header grows or shrinks by 6 bytes per page.
    moveUsed(tables, 0, q, 6 * f);
    // Chunks behind the first page move by the slot change plus the header change. Slots of 5120
    // and 9216 with f = 1 give 4096 + 6. The sound's own later pages move too, but the loop below
    // sets them afresh.
    moveUsed(tables, q + 1, file.pointerCount - 1, newSlot - oldSlot + 6 * f);
    const auto behind = static_cast<std::ptrdiff_t>(q + 1);
    if (f > 0) {
        // Page pointers are inserted right behind the first page, or taken from there, so the
        // sound's pages stay consecutive pointers.
        tables.offsets.insert(tables.offsets.begin() + behind, static_cast<std::size_t>(f), 0);
        tables.lengths.insert(tables.lengths.begin() + behind, static_cast<std::size_t>(f), 0);
    } else if (f < 0) {
        tables.offsets.erase(tables.offsets.begin() + behind, tables.offsets.begin() + behind - f);
        tables.lengths.erase(tables.lengths.begin() + behind, tables.lengths.begin() + behind - f);
    }
    tables.sounds[index].length = length;
    // Later sounds keep their bytes but their first pages move with the pages.
    for (std::size_t s = index + 1; s < tables.sounds.size() && s <= 255; ++s) {
        SoundEntry& entry = tables.sounds[s];
        // Only entries with a real length shift; empty entries and terminators keep their first
        // page.
        if (entry.length >= 1 && entry.length <= 0xFFFD) {
            entry.firstPage += f;
        }
    }
    const std::int64_t pages = soundPages(length);
    const std::int64_t first = tables.offset(q);
    // Page j starts 4096 × j after the first page. Every page but the last holds 4096 bytes and
    // the last holds the rest: 9000 bytes give 4096, 4096 and 808.
    for (std::int64_t j = 0; j < pages; ++j) {
        const auto pointer = static_cast<std::size_t>(q + j);
        tables.offsets[pointer] = first + PageFile::pageSize * j;
        tables.lengths[pointer] = j + 1 < pages ? PageFile::pageSize : length - PageFile::pageSize * (pages - 1);
    }
    // The count must match the resized vectors, because the rebuild writes that many pointers and
    // takes the info page from the last one.
    tables.pointerCount += f;
    const Bytes bytes = padded(samples, newSlot);
    // Passing oldSlot makes the rebuild resume the old bytes after the old sound's padded slot.
    return rebuildPageFile(tables, file.data, {file.offset(q), oldSlot, file.offset(0), false, bytes});
}

} // namespace wolf::page
