/*
 * Rebuilds a page file's bytes from its updated tables and the old file. checkFits runs first and
 * rejects any table value too wide for its field, so the narrowing casts in the header cannot
 * wrap. The old data area is then copied behind the new header, and the changed item's bytes are
 * laid over their old place. Unless a sound is being appended, the rest of the old data is shifted
 * to sit behind them. Last, the sound table is written at the info page's offset, and that offset
 * plus the table becomes the end of the file.
 */
#include "rebuild.h"

#include "common/error.h"

#include <algorithm>
#include <string>

namespace wolf::page {

namespace {

void checkFits(const PageFile& file)
{
    for (int i = 0; i < file.pointerCount; ++i) {
        if (file.offset(i) < 0 || file.offset(i) > 0xFFFFFFFFLL) {
            throw FileError(file.path, "the offset of pointer " + std::to_string(i) + " does not fit 32 bits");
        }
        if (file.length(i) < 0 || file.length(i) > 0xFFFF) {
            throw FileError(file.path, "pointer " + std::to_string(i) + " would be " + std::to_string(file.length(i))
                                           + " bytes long; a chunk holds at most 65535");
        }
    }
    for (const SoundEntry& entry : file.sounds) {
        if (entry.firstPage < 0 || entry.firstPage > 0xFFFF || entry.length < 0 || entry.length > 0xFFFF) {
            throw FileError(file.path, "a sound table entry does not fit 16 bits");
        }
    }
}

// Clamps `from` into 0 … size, so an offset before the start gives all the data and one past the
// end gives an empty span.
std::span<const std::uint8_t> tail(const Bytes& data, std::int64_t from)
{
    const auto start =
        static_cast<std::size_t>(std::clamp<std::int64_t>(from, 0, static_cast<std::int64_t>(data.size())));
    return std::span<const std::uint8_t>(data).subspan(start);
}

// Grows `out` with zeros when the bytes reach past its end; bytes already in the way are
// overwritten.
void writeAt(Bytes& out, std::size_t pos, std::span<const std::uint8_t> bytes)
{
    if (out.size() < pos + bytes.size()) {
        out.resize(pos + bytes.size(), 0);
    }
    std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(pos));
}

} // namespace

Bytes rebuildPageFile(const PageFile& file, const Bytes& oldData, const RebuildChange& change)
{
    checkFits(file);
    ByteWriter header;
    header.u16(static_cast<std::uint16_t>(file.pointerCount));
    header.u16(static_cast<std::uint16_t>(file.firstSprite));
    header.u16(static_cast<std::uint16_t>(file.firstSound));
    for (int i = 0; i < file.pointerCount; ++i) {
        header.u32(static_cast<std::uint32_t>(file.offset(i)));
    }
    for (int i = 0; i < file.pointerCount; ++i) {
        header.u16(static_cast<std::uint16_t>(file.length(i)));
    }
    Bytes out = header.take();
    // The header is 6 + 6 × pointerCount bytes: three counts, then 4-byte offsets, then 2-byte
    // lengths. Zeros fill any gap up to chunk 0, and p0 is where the old chunk 0 lands.
    if (static_cast<std::int64_t>(out.size()) < file.offset(0)) {
        out.resize(static_cast<std::size_t>(file.offset(0)), 0);
    }
    const std::size_t p0 = out.size();

    writeAt(out, p0, tail(oldData, change.oldChunk0Offset));
    // The item keeps its distance from chunk 0. Example: chunk 0 is at 100 in both files and the
    // item is at 300 and 50 bytes long. 80 new bytes go at 300, and the old bytes from 350 on
    // follow at 380, 30 bytes later.
    const auto itemPos = static_cast<std::size_t>(
        std::max<std::int64_t>(0, static_cast<std::int64_t>(p0) + change.oldItemOffset - change.oldChunk0Offset));
    writeAt(out, itemPos, change.newBytes);
    if (!change.appendingSound) {
        writeAt(out, itemPos + change.newBytes.size(), tail(oldData, change.oldItemOffset + change.oldItemLength));
    }

    ByteWriter table;
    for (const SoundEntry& entry : file.sounds) {
        table.u16(static_cast<std::uint16_t>(entry.firstPage));
        table.u16(static_cast<std::uint16_t>(entry.length));
    }
    const auto infoPos = static_cast<std::size_t>(file.soundInfoOffset());
    writeAt(out, infoPos, table.bytes());
    // The resize cuts whatever the copies left past the table, such as the old info page or old
    // bytes that a shorter item no longer covers.
    out.resize(infoPos + table.size(), 0);
    return out;
}

} // namespace wolf::page
