/*
 * Out-of-line halves of the little-endian reader and writer. Reads check bounds through require
 * and throw FileError giving the offset, length and data size. Signed reads reinterpret the
 * unsigned ones. Writes either append low byte first or overwrite at a position, padding the
 * buffer with zeros first.
 */
#include "bytes.h"

#include "error.h"

namespace wolf {

ByteReader::ByteReader(std::span<const std::uint8_t> data, std::filesystem::path source)
    : data_(data)
    , source_(std::move(source))
{
}

void ByteReader::throwPastEnd(std::size_t pos, std::size_t length) const
{
    throw FileError(source_, "read of " + std::to_string(length) + " bytes at offset " + std::to_string(pos)
                                 + " runs past the end of the data (" + std::to_string(data_.size()) + " bytes)");
}

std::int16_t ByteReader::i16(std::size_t pos) const
{
    // Reinterprets the two bytes as two's complement: bytes FE FF read as 0xFFFE, which becomes
    // -2.
    return static_cast<std::int16_t>(u16(pos));
}

std::uint32_t ByteReader::u32(std::size_t pos) const
{
    require(pos, 4);
    // The byte at pos is the lowest: bytes 01 02 03 04 give 0x04030201.
    return static_cast<std::uint32_t>(data_[pos]) | (static_cast<std::uint32_t>(data_[pos + 1]) << 8)
           | (static_cast<std::uint32_t>(data_[pos + 2]) << 16) | (static_cast<std::uint32_t>(data_[pos + 3]) << 24);
}

std::int32_t ByteReader::i32(std::size_t pos) const
{
    return static_cast<std::int32_t>(u32(pos));
}

std::span<const std::uint8_t> ByteReader::slice(std::size_t pos, std::size_t length) const
{
    require(pos, length);
    return data_.subspan(pos, length);
}

void ByteWriter::u16(std::uint16_t value)
{
    // Low byte first: 0x1234 appends 34 and then 12.
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::u32(std::uint32_t value)
{
    u16(static_cast<std::uint16_t>(value));
    u16(static_cast<std::uint16_t>(value >> 16));
}

void ByteWriter::append(std::span<const std::uint8_t> data)
{
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

void ByteWriter::append(const std::string& text)
{
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::ensure(std::size_t end)
{
    if (bytes_.size() < end) {
        bytes_.resize(end, 0);
    }
}

void ByteWriter::putU16(std::size_t pos, std::uint16_t value)
{
    // Grows the buffer with zeros so pos may lie past the end: putU16(10, v) on a 4-byte buffer
    // gives 12 bytes, with bytes 4 to 9 zero.
    ensure(pos + 2);
    bytes_[pos] = static_cast<std::uint8_t>(value);
    bytes_[pos + 1] = static_cast<std::uint8_t>(value >> 8);
}

void ByteWriter::putU32(std::size_t pos, std::uint32_t value)
{
    putU16(pos, static_cast<std::uint16_t>(value));
    putU16(pos + 2, static_cast<std::uint16_t>(value >> 16));
}

} // namespace wolf
