#include "lvlfile.h"

#include <algorithm>

namespace wolf::maps {

// Both directions run once per cell of every plane, so they work on the
// buffer's rows and the file's bytes directly rather than a call per cell.

Bytes exportLevelFile(const LevelBuffer& buffer)
{
    ByteWriter head;
    head.append(std::string("FE1.0"));
    head.u8(1);
    head.u8(0);
    head.u8(static_cast<std::uint8_t>(buffer.width() == 64 ? 0 : buffer.width()));
    head.u8(static_cast<std::uint8_t>(buffer.height() == 64 ? 0 : buffer.height()));
    Bytes file = head.take();
    const auto width = static_cast<std::size_t>(buffer.width());
    const auto height = static_cast<std::size_t>(buffer.height());
    const std::size_t header = file.size();
    file.resize(header + 2 * width * height * static_cast<std::size_t>(buffer.planes()));
    std::uint8_t* out = file.data() + header;
    for (int plane = 0; plane < buffer.planes(); ++plane) {
        const PlaneGrid grid = buffer.grid(plane);
        const std::uint16_t* rows = grid.rows.data();
        for (std::size_t x = 0; x < width; ++x) {
            for (std::size_t y = 0; y < height; ++y) {
                const std::uint16_t code = rows[y * grid.stride + x];
                *out++ = static_cast<std::uint8_t>(code);
                *out++ = static_cast<std::uint8_t>(code >> 8);
            }
        }
    }
    return file;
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
    const std::uint8_t* bytes = file.data();
    std::size_t pos = 9;
    for (int plane = 0; plane < planes; ++plane) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y, pos += 2) {
                // A cut file fails where its bytes end, as a read there does.
                const std::uint16_t code = pos + 1 < file.size()
                                               ? static_cast<std::uint16_t>(bytes[pos] | bytes[pos + 1] << 8)
                                               : reader.u16(pos);
                buffer.setCell(plane, x, y, code);
            }
        }
    }
}

} // namespace wolf::maps
