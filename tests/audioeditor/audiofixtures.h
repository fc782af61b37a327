/*
 * Test helpers for the audio editor: headerOf writes each offset in order with ByteWriter::u32,
 * and bytesOf copies a string's characters into Bytes.
 */
#pragma once

#include "common/bytes.h"

#include <string>
#include <vector>

namespace wolf::audio::fixtures {

// An `AUDIOHED` holding these offsets.
inline Bytes headerOf(const std::vector<std::uint32_t>& offsets)
{
    ByteWriter header;
    for (const std::uint32_t offset : offsets) {
        header.u32(offset);
    }
    return header.take();
}

inline Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

} // namespace wolf::audio::fixtures
