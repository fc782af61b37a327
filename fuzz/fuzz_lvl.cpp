#include "mapeditor/mapfile/levelbuffer.h"
#include "mapeditor/mapfile/lvlfile.h"

#include "common/error.h"

#include <cstdint>
#include <cstdlib>

// Imports arbitrary bytes as a level file (the first byte caps the planes):
// what imports must export and import again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf::maps;
    if (size < 1) {
        return 0;
    }
    const int maxPlanes = 1 + data[0] % LevelBuffer::maxPlanes;
    const wolf::Bytes file(data + 1, data + size);
    // Level buffers hold the largest level; they are kept across inputs.
    static LevelBuffer buffer;
    static LevelBuffer again;
    try {
        importLevelFile(file, "fuzz.lvl", maxPlanes, buffer);
    } catch (const wolf::FileError&) {
        return 0;
    }
    importLevelFile(exportLevelFile(buffer), "again.lvl", LevelBuffer::maxPlanes, again);
    if (again.width() != buffer.width() || again.height() != buffer.height()) {
        std::abort();
    }
    for (int plane = 0; plane < buffer.planes(); ++plane) {
        for (int x = 0; x < buffer.width(); ++x) {
            for (int y = 0; y < buffer.height(); ++y) {
                if (again.cell(plane, x, y) != buffer.cell(plane, x, y)) {
                    std::abort();
                }
            }
        }
    }
    return 0;
}
