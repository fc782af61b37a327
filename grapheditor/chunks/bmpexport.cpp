#include "bmpexport.h"

#include <array>

namespace wolf::graph {

Bytes pictureToBmp(const IndexedImage& picture, const Palette& palette)
{
    const std::uint32_t stride = (static_cast<std::uint32_t>(picture.width) + 3) / 4 * 4;
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(picture.height);
    constexpr std::uint32_t dataOffset = 1078;

    ByteWriter bmp;
    bmp.append(std::string("BM"));
    bmp.u32(imageSize + dataOffset);
    bmp.u16(0);
    bmp.u16(0);
    bmp.u32(dataOffset);
    bmp.u32(40);
    bmp.u32(static_cast<std::uint32_t>(picture.width));
    bmp.u32(static_cast<std::uint32_t>(picture.height));
    bmp.u16(1);
    bmp.u16(8);
    bmp.u32(0);
    bmp.u32(imageSize);
    bmp.u32(2867);
    bmp.u32(2867);
    bmp.u32(256);
    bmp.u32(0);
    for (int i = 0; i < Palette::size; ++i) {
        bmp.u8(palette[i].b);
        bmp.u8(palette[i].g);
        bmp.u8(palette[i].r);
        bmp.u8(0);
    }

    std::array<std::uint8_t, Palette::size> highest{};
    for (int i = 0; i < Palette::size; ++i) {
        for (int j = Palette::size - 1; j >= i; --j) {
            if (palette[j] == palette[i]) {
                highest[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(j);
                break;
            }
        }
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            bmp.u8(highest[picture.at(x, y)]);
        }
        for (std::uint32_t fill = static_cast<std::uint32_t>(picture.width); fill < stride; ++fill) {
            bmp.u8(0);
        }
    }
    return bmp.take();
}

} // namespace wolf::graph
