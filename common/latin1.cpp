/*
 * Converts between single-byte text and UTF-8 one character at a time: 0x80 maps to the euro sign,
 * 0x81 to 0xFF map to the code points of the same value, and every lower byte is copied unchanged.
 */
#include "latin1.h"

namespace wolf {

std::string latin1ToUtf8(const std::string& latin1)
{
    std::string out;
    // Two bytes per input byte covers most converted characters; the three-byte euro can grow past
    // it.
    out.reserve(latin1.size() * 2);
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0x80) {
            out += "\xE2\x82\xAC";
        } else if (byte >= 0x81 && byte <= 0xBF) {
            out += '\xC2';
            out += c;
        } else if (byte >= 0xC0) {
            out += '\xC3';
            // Example: 0xE9 gives C3 A9, because 0xE9 − 0x40 = 0xA9.
            out += static_cast<char>(byte - 0x40);
        } else {
            out += c;
        }
    }
    return out;
}

std::string utf8ToLatin1(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    const auto at = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char byte = at(i);
        // The i + 2 and i + 1 bounds tests keep reads inside the string, so a sequence cut off at
        // the end is copied byte by byte.
        if (byte == 0xE2 && i + 2 < utf8.size() && at(i + 1) == 0x82 && at(i + 2) == 0xAC) {
            out += '\x80';
            i += 2;
        } else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size() && at(i + 1) >= 0x80 && at(i + 1) <= 0xBF) {
            // Example: C3 A9 gives 0xA9 + 0x40 = 0xE9, and C2 A0 gives 0xA0.
            out += static_cast<char>(byte == 0xC2 ? at(i + 1) : at(i + 1) + 0x40);
            ++i;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

} // namespace wolf
