/*
 * Reads and writes palettes either as JASC-PAL text or as a raw 768-byte table, chosen by file
 * extension. Reading JASC skips three header lines without checking them, then takes three numbers
 * for each of 256 entries and drops the rest of each entry's line. Writing builds the bytes in a
 * ByteWriter and hands them to writeFileAtomic.
 */
#include "palettefile.h"

#include "error.h"
#include "files.h"

#include <cctype>
#include <string>

namespace wolf {

namespace {

// Reads decimal integers from JASC-PAL text: blanks and line breaks before a
// number are skipped, the rest of an entry's line after its third number too.
class JascScanner {
public:
    JascScanner(const Bytes& text, const fs::path& path)
        : text_(text)
        , path_(path)
    {
    }

    // Moves just past the next newline; at the end of the text it stays there.
    void skipLine()
    {
        while (pos_ < text_.size() && text_[pos_] != '\n') {
            ++pos_;
        }
        if (pos_ < text_.size()) {
            ++pos_;
        }
    }

    std::uint8_t number()
    {
        while (pos_ < text_.size() && std::isspace(text_[pos_])) {
            ++pos_;
        }
        const std::size_t start = pos_;
        if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) {
            ++pos_;
        }
        long value = 0;
        // Digits stop being taken once value reaches 100000, e.g. "1234567" reads 123456 and
        // leaves "7" for the next call.
        while (pos_ < text_.size() && std::isdigit(text_[pos_]) && value < 100000) {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        // Fails when no digit was read, whether for end of text, a lone sign or a non-digit
        // character.
        if (pos_ == start || !std::isdigit(text_[pos_ - 1])) {
            throw FileError(path_, "not a palette file: a colour value is missing or not a number");
        }
        // Values are taken as written; only the low byte fits an 8-bit entry.
        return static_cast<std::uint8_t>(text_[start] == '-' ? -value : value);
    }

private:
    const Bytes& text_;
    const fs::path& path_;
    std::size_t pos_ = 0;
};

Palette readJasc(const fs::path& path, const Bytes& text)
{
    JascScanner scanner(text, path);
    // Example: the header lines "JASC-PAL", "0100" and "256" are not checked, and a file with
    // fewer than 256 entries throws at the first missing number.
    for (int header = 0; header < 3; ++header) {
        scanner.skipLine();
    }
    Palette palette;
    for (int i = 0; i < Palette::size; ++i) {
        const std::uint8_t r = scanner.number();
        const std::uint8_t g = scanner.number();
        const std::uint8_t b = scanner.number();
        palette.set(i, {r, g, b});
        scanner.skipLine();
    }
    return palette;
}

Palette readColourTable(const fs::path& path, const Bytes& data)
{
    // Only a short file is refused; any bytes after the first 768 are ignored.
    if (data.size() < 3 * Palette::size) {
        throw FileError(path, "not a colour table: " + std::to_string(data.size()) + " bytes instead of 768");
    }
    Palette palette;
    for (int i = 0; i < Palette::size; ++i) {
        const auto at = static_cast<std::size_t>(3 * i);
        palette.set(i, {data[at], data[at + 1], data[at + 2]});
    }
    return palette;
}

} // namespace

PaletteFormat paletteFormatFor(const std::filesystem::path& path)
{
    // The comparison is case sensitive, so ".PAL" is read as a colour table.
    return path.extension().string() == ".pal" ? PaletteFormat::JascPal : PaletteFormat::ColourTable;
}

Palette readPaletteFile(const std::filesystem::path& path)
{
    const Bytes data = readFile(path);
    return paletteFormatFor(path) == PaletteFormat::JascPal ? readJasc(path, data) : readColourTable(path, data);
}

void writePaletteFile(const std::filesystem::path& path, const Palette& palette, PaletteFormat format)
{
    ByteWriter out;
    if (format == PaletteFormat::JascPal) {
        // CRLF line endings; each entry is written as three decimal numbers.
        out.append(std::string("JASC-PAL\r\n0100\r\n256\r\n"));
        for (int i = 0; i < Palette::size; ++i) {
            const Rgb c = palette[i];
            out.append(std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + "\r\n");
        }
    } else {
        for (int i = 0; i < Palette::size; ++i) {
            const Rgb c = palette[i];
            out.u8(c.r);
            out.u8(c.g);
            out.u8(c.b);
        }
    }
    writeFileAtomic(path, out.bytes());
}

} // namespace wolf
