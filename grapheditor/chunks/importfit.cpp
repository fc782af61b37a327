/*
 * Decides whether the bytes of a file may be stored into a chunk of a given type, from signatures
 * and the layout checks below, and otherwise throws a FileError that names what the file looks
 * like and what the chunk is.
 */
#include "importfit.h"

#include "common/error.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace wolf::graph {

namespace {

using Data = std::span<const std::uint8_t>;

bool startsWith(Data bytes, std::string_view magic)
{
    // Each character is compared as an unsigned byte, so magic characters above 0x7F match the
    // file's bytes.
    return bytes.size() >= magic.size()
           && std::equal(magic.begin(), magic.end(), bytes.begin(),
                         [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

int u16(Data bytes, std::size_t at)
{
    // Little-endian; every caller checks first that both bytes lie inside the data.
    return bytes[at] | bytes[at + 1] << 8;
}

bool isPictureFile(Data bytes)
{
    constexpr std::array<std::string_view, 4> magics{"BM", "\x89PNG", "GIF8", "\xFF\xD8\xFF"};
    return std::any_of(magics.begin(), magics.end(), [&](std::string_view magic) { return startsWith(bytes, magic); });
}

// A font: its height, 256 glyph offsets and 256 widths; each glyph (width ×
// height bytes) lies inside the file.
bool isFont(Data bytes)
{
    constexpr std::size_t glyphs = 256;
    constexpr std::size_t widthsAt = 2 + 2 * glyphs;
    // Needs 2 + 512 + 256 = 770 bytes before any glyph is looked at.
    if (bytes.size() < widthsAt + glyphs) {
        return false;
    }
    const int height = u16(bytes, 0);
    if (height < 1 || height > 255) {
        return false;
    }
    for (std::size_t c = 0; c < glyphs; ++c) {
        const std::size_t width = bytes[widthsAt + c];
        const auto offset = static_cast<std::size_t>(u16(bytes, 2 + 2 * c));
        // Glyphs of width 0 are not checked; one of height 8 and width 6 at offset 770 needs 818
        // bytes.
        if (width > 0 && offset + width * static_cast<std::size_t>(height) > bytes.size()) {
            return false;
        }
    }
    return true;
}

bool isPalette(Data bytes)
{
    // A colour table: 256 RGB triples, with a colour count and a transparent
    // index after them in some.
    return startsWith(bytes, "JASC-PAL") || bytes.size() == 768 || bytes.size() == 772;
}

// A demo: level, 16-bit length (the 4-byte header included), a spare byte,
// then the tics; the game plays up to the length.
bool isDemo(Data bytes)
{
    // The length field sits in bytes 1 and 2, after the level byte.
    return bytes.size() >= 4 && u16(bytes, 1) >= 4 && static_cast<std::size_t>(u16(bytes, 1)) <= bytes.size();
}

bool isText(Data bytes)
{
    // Any zero byte rules out text; empty data passes.
    return std::find(bytes.begin(), bytes.end(), 0) == bytes.end();
}

// What a file looks like, in the words of the message.
const char* fileKind(Data bytes)
{
    // Order matters: a picture that would also pass a later check is still called a picture, and
    // palettes are named only by their "JASC-PAL" signature, not by their size.
    if (isPictureFile(bytes)) {
        return "a picture";
    }
    if (isFont(bytes)) {
        return "a font";
    }
    if (startsWith(bytes, "JASC-PAL")) {
        return "a palette";
    }
    // Unlike isDemo, the length must equal the file size exactly.
    if (isDemo(bytes) && static_cast<std::size_t>(u16(bytes, 1)) == bytes.size()) {
        return "a demo";
    }
    if (bytes.size() >= 4000 && bytes.size() <= 4008) {
        return "an end screen";
    }
    if (isText(bytes)) {
        return "a text";
    }
    return "data of no chunk type";
}

const char* chunkKind(ChunkType type)
{
    switch (type) {
    case ChunkType::Font:
        return "a font";
    case ChunkType::Picture:
        return "a picture";
    case ChunkType::Endscreen:
        return "an end screen";
    case ChunkType::Palette:
        return "a palette";
    case ChunkType::Text:
        return "a text";
    case ChunkType::Demo:
        return "a demo";
    case ChunkType::Tiles:
        return "the 8x8 tiles";
    default:
        return "";
    }
}

bool fits(ChunkType type, Data bytes)
{
    const bool picture = isPictureFile(bytes);
    switch (type) {
    case ChunkType::Picture:
        return picture;
    case ChunkType::Tiles:
        // The tiles take a picture or any data that does not look like a font.
        return picture || !isFont(bytes);
    case ChunkType::Font:
        return !picture && isFont(bytes);
    case ChunkType::Palette:
        return isPalette(bytes);
    case ChunkType::Demo:
        return !picture && !isFont(bytes) && isDemo(bytes);
    case ChunkType::Text:
        return !picture && isText(bytes);
    case ChunkType::Endscreen:
        return !picture && !isFont(bytes);
    default:
        // Other chunk types take any data.
        return true;
    }
}

} // namespace

void requireImportFits(ChunkType type, int chunk, std::span<const std::uint8_t> bytes,
                       const std::filesystem::path& file)
{
    if (fits(type, bytes)) {
        return;
    }
    const std::string kind = fileKind(bytes);
    const std::string target = chunkKind(type);
    // Storing a PNG into font chunk 3 gives "it is a picture, and chunk 3 is a font: nothing was
    // stored".
    throw FileError(file, (kind == target ? "it is not " + target + " the game can use" : "it is " + kind)
                              + ", and chunk " + std::to_string(chunk) + " is " + target + ": nothing was stored");
}

} // namespace wolf::graph
