#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wolf {

// The OEM code page 437 of DOS, in which the games' texts and text screens
// are written.

// A byte of a text: bytes below 0x80 stand for themselves (tabs and line
// ends stay control characters), the upper half for their CP437 characters.
char16_t cp437ToUnicode(std::uint8_t byte);
std::u16string cp437ToUnicode(std::string_view bytes);

// A character cell of a text screen: the control bytes show their glyphs
// (0x01 a smiling face, …) and 0x00 a blank.
char16_t cp437Glyph(std::uint8_t byte);

// The reverse of the text form; nothing when a character has no byte in
// CP437.
std::optional<std::uint8_t> unicodeToCp437(char16_t character);
std::optional<std::string> unicodeToCp437(std::u16string_view text);

} // namespace wolf
