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
    // The same size and cells: both export to the same bytes.
    const wolf::Bytes exported = exportLevelFile(buffer);
    importLevelFile(exported, "again.lvl", LevelBuffer::maxPlanes, again);
    if (again.planes() != buffer.planes() || exportLevelFile(again) != exported) {
        std::abort();
    }
    return 0;
}
