#include "bmpfile.h"

namespace wolf {

Bytes bmpFile(const IndexedImage& picture, const Palette& palette)
{
    return bmpFile(picture, palette, BmpResolution{});
}

Bytes bmpFile(const IndexedImage& picture, const Palette& palette, BmpResolution resolution)
{
    const auto width = static_cast<std::uint32_t>(picture.width);
    const auto height = static_cast<std::uint32_t>(picture.height);
    const std::uint32_t stride = (width + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * height;
    ByteWriter out;
    out.append(std::string("BM"));
    out.u32(imageSize + 1078);
    out.u32(0);
    out.u32(1078);
    out.u32(40);
    out.u32(width);
    out.u32(height);
    out.u16(1);
    out.u16(8);
    out.u32(0);
    out.u32(imageSize);
    out.u32(resolution.pixelsPerMetre);
    out.u32(resolution.pixelsPerMetre);
    out.u32(256);
    out.u32(resolution.importantColours);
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
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * height;
    ByteWriter out;
    out.append(std::string("BM"));
    out.u32(imageSize + 54);
    out.u32(0);
    out.u32(54);
    out.u32(40);
    out.u32(width);
    out.u32(height);
    out.u16(1);
    out.u16(24);
    out.u32(0);
    out.u32(imageSize);
    out.u32(2867);
    out.u32(2867);
    out.u32(0);
    out.u32(0);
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
