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

Bytes exportLevelFile(const LevelBuffer& buffer, const std::filesystem::path& path)
{
    if (buffer.width() > maxLevelFileSide || buffer.height() > maxLevelFileSide) {
        // The low byte alone would name another size and scramble the planes.
        throw FileError(path, "a level of " + std::to_string(buffer.width()) + " x " + std::to_string(buffer.height())
                                  + " tiles does not fit a Floedit level file (at most 255 tiles a side)");
    }
    ByteWriter out;
    out.append(std::string("FE1.0"));
    out.u8(1);
    out.u8(0);
    out.u8(sizeByte(buffer.width()));
    out.u8(sizeByte(buffer.height()));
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
    std::size_t pos = levelFileHeaderSize;
    for (int plane = 0; plane < planes; ++plane) {
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y, pos += 2) {
                buffer.setCell(plane, x, y, reader.u16(pos));
            }
        }
    }
}

} // namespace wolf::maps
