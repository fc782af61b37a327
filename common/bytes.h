#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace wolf {

using Bytes = std::vector<std::uint8_t>;

// Little-endian reads at explicit positions of a byte buffer. A read past the
// end throws FileError naming the file, never reads out of bounds.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> data, std::filesystem::path source);

    std::size_t size() const { return data_.size(); }
    std::span<const std::uint8_t> data() const { return data_; }
    const std::filesystem::path& source() const { return source_; }

    std::uint8_t u8(std::size_t pos) const
    {
        require(pos, 1);
        return data_[pos];
    }
    std::uint16_t u16(std::size_t pos) const
    {
        require(pos, 2);
        return static_cast<std::uint16_t>(data_[pos] | (data_[pos + 1] << 8));
    }
    std::int16_t i16(std::size_t pos) const;
    std::uint32_t u32(std::size_t pos) const;
    std::int32_t i32(std::size_t pos) const;
    std::span<const std::uint8_t> slice(std::size_t pos, std::size_t length) const;

    // Whether LENGTH bytes at POS lie within the data: for callers that meet
    // reads past the end often, as a check, where a throw costs too much.
    bool holds(std::size_t pos, std::size_t length) const
    {
        return pos <= data_.size() && length <= data_.size() - pos;
    }

private:
    // Inline: the codecs read a word at a time.
    void require(std::size_t pos, std::size_t length) const
    {
        if (!holds(pos, length)) {
            throwPastEnd(pos, length);
        }
    }
    [[noreturn]] void throwPastEnd(std::size_t pos, std::size_t length) const;

    std::span<const std::uint8_t> data_;
    std::filesystem::path source_;
};

// Little-endian writes into a growing buffer; put* overwrite at a position and
// grow the buffer with zeros when the position lies beyond its end.
class ByteWriter {
public:
    ByteWriter() = default;
    explicit ByteWriter(Bytes initial)
        : bytes_(std::move(initial))
    {
    }

    // Room for `count` bytes in all, so that writing them allocates once.
    void reserve(std::size_t count) { bytes_.reserve(count); }
    void u8(std::uint8_t value) { bytes_.push_back(value); }
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void append(std::span<const std::uint8_t> data);
    void append(const std::string& text);

    void putU16(std::size_t pos, std::uint16_t value);
    void putU32(std::size_t pos, std::uint32_t value);

    std::size_t size() const { return bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }
    Bytes take() { return std::move(bytes_); }

private:
    void ensure(std::size_t end);

    Bytes bytes_;
};

} // namespace wolf
