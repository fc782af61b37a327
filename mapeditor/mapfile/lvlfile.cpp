#include "lvlfile.h"

#include <algorithm>

namespace wolf::maps {

Bytes exportLevelFile(const LevelBuffer& buffer)
{
    ByteWriter out;
    out.append(std::string("FE1.0"));
    out.u8(1);
    out.u8(0);
    out.u8(static_cast<std::uint8_t>(buffer.width() == 64 ? 0 : buffer.width()));
    out.u8(static_cast<std::uint8_t>(buffer.height() == 64 ? 0 : buffer.height()));
    for (int plane = 0; plane < buffer.planes(); ++plane) {
        for (int x = 0; x < buffer.width(); ++x) {
            for (int y = 0; y < buffer.height(); ++y) {
                out.u16(buffer.cell(plane, x, y));
            }
        }
    }
    return out.take();
}

void importLevelFile(const Bytes& file, const std::filesystem::path& path, int maxPlanes, LevelBuffer& buffer)
{
    const ByteReader reader(file, path);
    const int width = reader.u8(7) == 0 ? 64 : reader.u8(7);
    const int height = reader.u8(8) == 0 ? 64 : reader.u8(8);
    const std::size_t planeBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2;
    const int planes = std::min(static_cast<int>(file.size() / planeBytes), maxPlanes);
    buffer.clear();
    buffer.setSize(width, height);
    std::size_t pos = 9;
    for (int plane = 0; plane < planes; ++plane) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y, pos += 2) {
                buffer.setCell(plane, x, y, reader.u16(pos));
            }
        }
    }
}

} // namespace wolf::maps
