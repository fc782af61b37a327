#pragma once

#include <string>

namespace wolf {

// Level names, definitions, descriptions and classes texts are single-byte
// (Latin-1) inside the editors; these convert them for display and from files.

// 0x80 becomes the euro sign E2 82 AC, 0x81…0xBF become C2 xx, 0xC0…0xFF
// become C3 (xx − 0x40); every other byte is kept.
std::string latin1ToUtf8(const std::string& latin1);

// The reverse of the above, scanning from the start; a C2, C3 or E2 that does
// not start one of those sequences is kept as it is.
std::string utf8ToLatin1(const std::string& utf8);

} // namespace wolf
