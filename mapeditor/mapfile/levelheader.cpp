/*
 * Converts a level header between its 38-byte little-endian form in a byte buffer and the struct.
 * `read` takes each field from a fixed offset after `pos`, `writeAt` and `append` serialise the
 * fields back in the same order, and the name helpers turn the 16 zero-padded name bytes into text
 * and back.
 */
#include "levelheader.h"

#include <algorithm>

namespace wolf::maps {

LevelHeader LevelHeader::read(const ByteReader& reader, std::size_t pos)
{
    LevelHeader header;
    for (std::size_t p = 0; p < 3; ++p) {
        header.planeOffset[p] = reader.i32(pos + 4 * p);
        header.planeLength[p] = reader.u16(pos + lengthOffset + 2 * p);
    }
    header.width = reader.u16(pos + 18);
    header.height = reader.u16(pos + 20);
    const auto name = reader.slice(pos + nameOffset, nameSize);
    std::copy(name.begin(), name.end(), header.name.begin());
    return header;
}

void LevelHeader::writeAt(Bytes& target, std::size_t pos) const
{
    ByteWriter writer;
    writer.reserve(size);
    for (std::size_t p = 0; p < 3; ++p) {
        writer.u32(static_cast<std::uint32_t>(planeOffset[p]));
    }
    for (std::size_t p = 0; p < 3; ++p) {
        writer.u16(planeLength[p]);
    }
    writer.u16(width);
    writer.u16(height);
    writer.append(name);
    // Grows the target with zero bytes so a header written at or past its end fits; `append`
    // depends on this, since it writes at `pos` equal to the current size.
    if (target.size() < pos + size) {
        target.resize(pos + size, 0);
    }
    std::copy(writer.bytes().begin(), writer.bytes().end(), target.begin() + static_cast<std::ptrdiff_t>(pos));
}

void LevelHeader::append(Bytes& target) const
{
    writeAt(target, target.size());
}

std::string LevelHeader::nameText() const
{
    // A name that fills all 16 bytes has no 0, so `find` returns `end` and all 16 bytes are used.
    const auto end = std::find(name.begin(), name.end(), std::uint8_t{0});
    return std::string(name.begin(), end);
}

void LevelHeader::setName(const std::string& latin1)
{
    name.fill(0);
    std::copy_n(latin1.begin(), std::min(latin1.size(), nameSize), name.begin());
}

} // namespace wolf::maps
