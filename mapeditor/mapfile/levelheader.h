#pragma once

#include "common/bytes.h"

#include <array>
#include <cstdint>
#include <string>

namespace wolf::maps {

// The 38-byte level header of a map file, little-endian.
struct LevelHeader {
    static constexpr std::size_t size = 38;
    static constexpr std::size_t lengthOffset = 12;
    static constexpr std::size_t nameOffset = 22;
    static constexpr std::size_t nameSize = 16;

    std::array<std::int32_t, 3> planeOffset{};
    std::array<std::uint16_t, 3> planeLength{};
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::array<std::uint8_t, nameSize> name{};

    static LevelHeader read(const ByteReader& reader, std::size_t pos);
    void writeAt(Bytes& target, std::size_t pos) const;
    void append(Bytes& target) const;

    // A plane 2 length of 0 marks a level of two planes.
    int planeCount() const { return planeLength[2] == 0 ? 2 : 3; }

    // The name bytes up to the first 0 (Latin-1).
    std::string nameText() const;
    // Zeroes the name bytes and copies at most 16 bytes of `latin1` in.
    void setName(const std::string& latin1);
};

// The 4 bytes that end every level record.
inline constexpr std::array<std::uint8_t, 4> idTag{'!', 'I', 'D', '!'};

} // namespace wolf::maps
