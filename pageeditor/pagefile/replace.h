#pragma once

#include "pagefile.h"

#include <string>

namespace wolf::page {

// Replacing one item: each returns the bytes of the rebuilt file; the caller
// writes them and reads the file again. All throw FileError (naming the page
// file) when the new data cannot be stored; the old bytes stay untouched.

// `columns`: the S × S picture column by column.
Bytes replaceWall(const PageFile& file, int wall, std::span<const std::uint8_t> columns);

// The DOS engine reads each page into a page buffer of 4096 bytes, so a
// sprite chunk must not be longer. Page files of pictures larger than the
// game's 64 × 64 are read only by other engines and keep the 16-bit limit.
constexpr std::int64_t maxSpritePage = 4096;
std::int64_t spritePageLimit(const PageFile& file);
// Names the size and the limit and suggests more transparent pixels.
std::string spriteTooLargeMessage(std::int64_t size, std::int64_t limit);

// `encoded`: the sprite chunk, at most spritePageLimit bytes. With the
// 512-alignment flag the sprite's slot is padded to a multiple of 512 so
// every later chunk stays aligned.
Bytes replaceSprite(const PageFile& file, int sprite, std::span<const std::uint8_t> encoded);

// The largest digitised sound the DOS engine plays: it counts a sound's pages
// as (length + 4095) / 4096 in 16 bits, which is 0 from 61441 bytes on (the
// sounds are then miscounted and their pages never unlocked). 61440 bytes
// are 15 pages.
constexpr std::int64_t maxSoundLength = 61440;
// Names the size and the limit.
std::string soundTooLongText(std::int64_t size);

// `samples`: 1 … 61440 bytes at 6896 Hz. Pages are added or removed behind
// the sound's first page as its page count changes.
Bytes replaceSound(const PageFile& file, int sound, std::span<const std::uint8_t> samples);

} // namespace wolf::page
