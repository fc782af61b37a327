#pragma once

#include "pagefile.h"

namespace wolf::page {

// Replacing one item: each returns the bytes of the rebuilt file; the caller
// writes them and reads the file again. All throw FileError (naming the page
// file) when the new data cannot be stored; the old bytes stay untouched.

// `columns`: the S × S picture column by column.
Bytes replaceWall(const PageFile& file, int wall, std::span<const std::uint8_t> columns);

// `encoded`: the sprite chunk. With the 512-alignment flag the sprite's slot
// is padded to a multiple of 512 so every later chunk stays aligned.
Bytes replaceSprite(const PageFile& file, int sprite, std::span<const std::uint8_t> encoded);

// The largest sound the sound table can describe (its length is 16 bits and
// 0xFFFE and above end the list).
constexpr std::int64_t maxSoundLength = 0xFFFD;

// `samples`: 1 … 65533 bytes at 6896 Hz. Pages are added or removed behind
// the sound's first page as its page count changes.
Bytes replaceSound(const PageFile& file, int sound, std::span<const std::uint8_t> samples);

} // namespace wolf::page
