#pragma once

#include "words.h"

#include "common/bytes.h"

#include <cstdint>
#include <span>

namespace wolf::maps {

// Carmack codes sit in the high byte of a word: 0xA7 a near pointer
// (count, 0xA7, distance), 0xA8 a far pointer (count, 0xA8, word offset).
constexpr std::uint8_t carmackNearTag = 0xA7;
constexpr std::uint8_t carmackFarTag = 0xA8;

// The longest copy one pointer can carry and the farthest a near pointer reaches.
constexpr std::size_t carmackMaxCount = 255;

// Carmack form → work form. The chunk's first word, the expanded length, is
// copied as it stands: the game reads it before it expands the rest, so it is
// never a code, whatever its high byte. Pointers copy word by word from lower
// addresses up, so a copy that overlaps its own output repeats words. A
// pointer that reaches outside what has been written throws FileError naming
// the source.
std::size_t carmackExpand(const ByteReader& source, Chunk chunk, Bytes& target);

// Work form → Carmack form (the chunk's words, its first word included).
std::size_t carmackCompress(const ByteReader& source, Chunk chunk, Bytes& target);

// The compressor on a word array. The first word (the expanded length) is
// written as it stands; for every later position the longest earlier match
// (at most 255 words, never overlapping itself; on equal lengths the later
// one), as a near pointer when it is at least 2 words long and less than 256
// words back, else as a far pointer when at least 3 words long, else as a
// literal. Matches never start at the first word: the game strips that word
// before it expands the rest.
Bytes carmackCompressWords(std::span<const std::uint16_t> words);

// Appends one word as the compressor writes literals: escaped (0, high, low)
// when its high byte is a Carmack tag.
void appendCarmackLiteral(Bytes& target, std::uint16_t word);

// A GAMEMAPS plane without Carmack pointers (`plain`: L0, L1, data) as the
// game reads it: the game runs Carmack expand over every GAMEMAPS plane,
// whatever compression the file was saved with, so every word after L0 is
// written as a literal (escaped where its high byte is 0xA7 or 0xA8), and L0
// is the number of bytes the expansion gives (the plain plane minus L0).
// Returns the target's end.
std::size_t appendForCarmackPass(const Bytes& plain, Bytes& target);

} // namespace wolf::maps
