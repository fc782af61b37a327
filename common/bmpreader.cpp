/*
 * Decodes uncompressed 4-, 8-, 24- and 32-bit Windows BMPs into RGB pictures. readBmp checks the
 * header, reads the colour table for 4 and 8 bits, takes the pixel block as one checked slice and
 * converts each row, flipping bottom-first files. checkBmpComplete throws only when the header's
 * pixel block runs past the file's end, and returns quietly for anything it cannot judge.
 */
#include "bmpreader.h"

#include "common/bytes.h"
#include "common/error.h"

#include <array>
#include <string>

namespace wolf {

namespace {

// The largest width or height accepted; it keeps both within int for the casts in readBmp.
constexpr std::int64_t maxSide = 32768;

struct BmpHeader {
    std::size_t pixelsAt = 0;
    std::size_t infoSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topFirst = false;
    int bits = 0;
};

BmpHeader readHeader(const ByteReader& reader)
{
    if (reader.size() < 2 || reader.u8(0) != 'B' || reader.u8(1) != 'M') {
        throw FileError(reader.source(), "not a BMP picture");
    }
    BmpHeader header;
    header.pixelsAt = reader.u32(10);
    header.infoSize = reader.u32(14);
    if (header.infoSize < 40) {
        throw FileError(reader.source(), "BMP header of " + std::to_string(header.infoSize)
                                             + " bytes; only Windows BMP headers are supported");
    }
    header.width = reader.i32(18);
    // Read into 64 bits so that negating the most negative 32-bit height cannot overflow.
    const std::int64_t height = reader.i32(22);
    // A negative height marks rows stored top first.
    header.topFirst = height < 0;
    header.height = header.topFirst ? -height : height;
    header.bits = reader.u16(28);
    const std::uint32_t compression = reader.u32(30);
    if (header.width < 1 || header.height < 1 || header.width > maxSide || header.height > maxSide) {
        throw FileError(reader.source(), "BMP picture of " + std::to_string(header.width) + " x "
                                             + std::to_string(header.height) + " pixels");
    }
    if (compression != 0 || (header.bits != 4 && header.bits != 8 && header.bits != 24 && header.bits != 32)) {
        throw FileError(reader.source(), "BMP picture with " + std::to_string(header.bits)
                                             + " bits per pixel and compression " + std::to_string(compression)
                                             + "; uncompressed 4, 8, 24 and 32 bits are supported");
    }
    return header;
}

std::array<Rgb, 256> readColourTable(const ByteReader& reader, const BmpHeader& header)
{
    std::array<Rgb, 256> table{};
    // Deeper pictures carry their colours in the pixels, so the table stays all black and unused.
    if (header.bits > 8) {
        return table;
    }
    const std::uint32_t used = reader.u32(46);
    // A count of zero, or one beyond what the bits can index, means the full table: 8 bits with
    // 300 used gives 256, and 4 bits with 0 used gives 16.
    const std::size_t count = used == 0 || used > (1U << header.bits) ? (1U << header.bits) : used;
    // The table follows the 14-byte file header and the info header, whose size may exceed 40.
    const std::size_t start = 14 + header.infoSize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = start + 4 * i;
        // Entries are stored blue, green, red, then an unused byte.
        table[i] = Rgb{reader.u8(at + 2), reader.u8(at + 1), reader.u8(at)};
    }
    return table;
}

std::size_t rowStride(std::int64_t width, int bits)
{
    // Rounds each row's bits up to a multiple of 32, then converts to bytes: 13 pixels at 4 bits
    // is 52 bits, padded to 64, so 8 bytes.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
}

} // namespace

void checkBmpComplete(std::span<const std::uint8_t> bytes, const std::filesystem::path& source)
{
    const ByteReader reader(bytes, source);
    constexpr std::size_t infoEnd = 54;
    // Input that is too short, not a BMP, or compressed returns without throwing, leaving any
    // error to the full read.
    if (bytes.size() < infoEnd || reader.u8(0) != 'B' || reader.u8(1) != 'M' || reader.u32(30) != 0) {
        return;
    }
    const std::int64_t width = reader.i32(18);
    const std::int64_t height = reader.i32(22);
    const int bits = reader.u16(28);
    // Computed in 64 bits: the pixel offset plus the stride times the rows, with negative sizes
    // taken as their magnitude.
    const std::uint64_t end =
        reader.u32(10)
        + rowStride(width < 0 ? -width : width, bits) * static_cast<std::uint64_t>(height < 0 ? -height : height);
    if (end > bytes.size()) {
        throw FileError(source, "the picture is cut short: its pixels need " + std::to_string(end)
                                    + " bytes, the file has " + std::to_string(bytes.size()));
    }
}

RgbImage readBmp(std::span<const std::uint8_t> bytes, const std::filesystem::path& source)
{
    const ByteReader reader(bytes, source);
    const BmpHeader header = readHeader(reader);
    const std::array<Rgb, 256> table = readColourTable(reader, header);
    const auto width = static_cast<int>(header.width);
    const auto height = static_cast<int>(header.height);
    const std::size_t stride = rowStride(width, header.bits);
    // One check for the whole pixel block keeps the row loops free of bounds tests.
    const std::span<const std::uint8_t> pixels =
        reader.slice(header.pixelsAt, stride * static_cast<std::size_t>(height));

    RgbImage picture(width, height);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* line = pixels.data() + stride * static_cast<std::size_t>(row);
        // In bottom-first files, stored row 0 becomes the picture's last line.
        const int y = header.topFirst ? row : height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const auto ux = static_cast<std::size_t>(x);
            switch (header.bits) {
            case 4:
                // Two pixels per byte, the even one in the high nibble: x 5 is the low nibble of
                // byte 2.
                picture.set(x, y, table[(line[ux / 2] >> (ux % 2 == 0 ? 4 : 0)) & 0x0F]);
                break;
            case 8:
                picture.set(x, y, table[line[ux]]);
                break;
            default: {
                // 24 and 32 bits take 3 or 4 bytes per pixel, stored blue, green, red; any fourth
                // byte is ignored.
                const std::uint8_t* pixel = line + ux * static_cast<std::size_t>(header.bits / 8);
                picture.set(x, y, Rgb{pixel[2], pixel[1], pixel[0]});
            }
            }
        }
    }
    return picture;
}

} // namespace wolf
