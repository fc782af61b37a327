#include "indexedbmp.h"

#include <map>
#include <stdexcept>
#include <tuple>

namespace wolf::figsheet {

Bytes indexedBmp(const RgbImage& picture)
{
    std::vector<Rgb> table;
    std::map<std::tuple<int, int, int>, std::uint8_t> indexOf;
    std::vector<std::uint8_t> indices(picture.pixels.size());
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        const Rgb colour = picture.pixels[i];
        const auto key = std::make_tuple(colour.r, colour.g, colour.b);
        auto found = indexOf.find(key);
        if (found == indexOf.end()) {
            if (table.size() == 256) {
                throw std::length_error("the picture has more than 256 colours");
            }
            found = indexOf.emplace(key, static_cast<std::uint8_t>(table.size())).first;
            table.push_back(colour);
        }
        indices[i] = found->second;
    }

    const auto stride = static_cast<std::uint32_t>((picture.width + 3) / 4 * 4);
    const std::uint32_t tableBytes = 256 * 4;
    const std::uint32_t dataOffset = 14 + 40 + tableBytes;
    const std::uint32_t dataBytes = stride * static_cast<std::uint32_t>(picture.height);
    ByteWriter out;
    out.append(std::string("BM"));
    out.u32(dataOffset + dataBytes);
    out.u32(0);
    out.u32(dataOffset);
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(picture.width));
    out.u32(static_cast<std::uint32_t>(picture.height));
    out.u16(1);
    out.u16(8);
    out.u32(0); // no compression
    out.u32(dataBytes);
    out.u32(2835); // 72 dots per inch
    out.u32(2835);
    out.u32(256);
    out.u32(0);
    for (std::size_t i = 0; i < 256; ++i) {
        const Rgb colour = i < table.size() ? table[i] : Rgb{};
        out.u8(colour.b);
        out.u8(colour.g);
        out.u8(colour.r);
        out.u8(0);
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < static_cast<int>(stride); ++x) {
            out.u8(x < picture.width ? indices[static_cast<std::size_t>(y) * picture.width + x] : 0);
        }
    }
    return out.take();
}

} // namespace wolf::figsheet
