/*
 * Writes uncompressed BMP files from indexed pictures with a palette, or from RGB pictures. Both
 * paths fill a BmpHeader, pass it to writeHeader for the shared 54 bytes, then write any palette
 * and the rows bottom first, zero-padded to the row stride.
 */
#include "bmpfile.h"

namespace wolf {

namespace {

// The 54 bytes before the palette or the pixels.
struct BmpHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t bits = 8;
    std::uint32_t imageSize = 0;
    std::uint32_t pixelOffset = 0;
    std::uint32_t colours = 0;
    BmpResolution resolution;
};

void writeHeader(ByteWriter& out, const BmpHeader& header)
{
    out.append(std::string("BM"));
    // The file size is where the pixel block ends: the pixel offset plus the padded image size.
    out.u32(header.imageSize + header.pixelOffset);
    out.u32(0);
    out.u32(header.pixelOffset);
    // 40 is the size of the info header that follows; with the 14-byte file header it makes 54.
    out.u32(40);
    out.u32(header.width);
    out.u32(header.height);
    out.u16(1);
    out.u16(header.bits);
    out.u32(0);
    out.u32(header.imageSize);
    out.u32(header.resolution.pixelsPerMetre);
    out.u32(header.resolution.pixelsPerMetre);
    out.u32(header.colours);
    out.u32(header.resolution.importantColours);
}

} // namespace

Bytes bmpFile(const IndexedImage& picture, const Palette& palette)
{
    return bmpFile(picture, palette, BmpResolution{});
}

Bytes bmpFile(const IndexedImage& picture, const Palette& palette, BmpResolution resolution)
{
    const auto width = static_cast<std::uint32_t>(picture.width);
    const auto height = static_cast<std::uint32_t>(picture.height);
    // Rows round up to 4 bytes: a width of 13 gives a stride of 16 and three padding bytes.
    const std::uint32_t stride = (width + 3) / 4 * 4;
    ByteWriter out;
    // Pixels start at 1078: the 54 header bytes plus 256 palette entries of 4 bytes each.
    writeHeader(out, {width, height, 8, stride * height, 1078, 256, resolution});
    for (int i = 0; i < Palette::size; ++i) {
        const Rgb colour = palette[i];
        out.u8(colour.b);
        out.u8(colour.g);
        out.u8(colour.r);
        out.u8(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            out.u8(picture.at(x, y));
        }
        for (std::uint32_t pad = width; pad < stride; ++pad) {
            out.u8(0);
        }
    }
    return out.take();
}

Bytes bmpFile(const RgbImage& picture)
{
    const auto width = static_cast<std::uint32_t>(picture.width);
    const auto height = static_cast<std::uint32_t>(picture.height);
    // Three bytes per pixel before rounding: a width of 13 gives 39 bytes, a stride of 40 and one
    // pad byte.
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    ByteWriter out;
    // There is no palette, so pixels start right after the header and the colour count is 0.
    writeHeader(out, {width, height, 24, stride * height, 54, 0, BmpResolution{}});
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb colour = picture.at(x, y);
            out.u8(colour.b);
            out.u8(colour.g);
            out.u8(colour.r);
        }
        for (std::uint32_t pad = width * 3; pad < stride; ++pad) {
            out.u8(0);
        }
    }
    return out.take();
}

} // namespace wolf
