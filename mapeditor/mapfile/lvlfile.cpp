#include "lvlfile.h"

#include "common/error.h"

#include <algorithm>

namespace wolf::maps {

namespace {

std::uint8_t sizeByte(int side)
{
    return static_cast<std::uint8_t>(side == 64 ? 0 : side);
}

int sideOf(std::uint8_t byte)
{
    return byte == 0 ? 64 : byte;
}

} // namespace

// Both directions run once per cell of every plane, so they work on the
// buffer's rows and the file's bytes directly rather than a call per cell.

Bytes exportLevelFile(const LevelBuffer& buffer, const std::filesystem::path& path)
{
    if (buffer.width() > maxLevelFileSide || buffer.height() > maxLevelFileSide) {
        // The low byte alone would name another size and scramble the planes.
        throw FileError(path, "a level of " + std::to_string(buffer.width()) + " x " + std::to_string(buffer.height())
                                  + " tiles does not fit a Floedit level file (at most 255 tiles a side)");
    }
    ByteWriter head;
    head.append(std::string("FE1.0"));
    head.u8(1);
    head.u8(0);
    head.u8(sizeByte(buffer.width()));
    head.u8(sizeByte(buffer.height()));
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
    if (file.size() < levelFileHeaderSize) {
        throw FileError(path, "too short for a Floedit level file (" + std::to_string(file.size()) + " bytes)");
    }
    const ByteReader reader(file, path);
    const int width = sideOf(reader.u8(7));
    const int height = sideOf(reader.u8(8));
    const std::size_t planeBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2;
    // Whole planes only: a plane cut short would leave the level half read.
    const auto wholePlanes = static_cast<int>((file.size() - levelFileHeaderSize) / planeBytes);
    if (wholePlanes == 0) {
        throw FileError(path, "holds no whole plane of its " + std::to_string(width) + " x " + std::to_string(height)
                                  + " level (" + std::to_string(file.size()) + " bytes)");
    }
    const int planes = std::min(wholePlanes, maxPlanes);
    buffer.clear();
    buffer.setSize(width, height);
    // Whole planes are there: the bytes are read directly.
    const std::uint8_t* bytes = file.data();
    std::size_t pos = levelFileHeaderSize;
    for (int plane = 0; plane < planes; ++plane) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y, pos += 2) {
                buffer.setCell(plane, x, y, static_cast<std::uint16_t>(bytes[pos] | bytes[pos + 1] << 8));
            }
        }
    }
}

} // namespace wolf::maps
