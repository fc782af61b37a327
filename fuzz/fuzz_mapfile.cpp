#include "mapeditor/mapfile/mapfile.h"
#include "mapeditor/mapfile/mapsave.h"

#include "common/error.h"
#include "common/files.h"

#include <cstdint>
#include <filesystem>
#include <unistd.h>

// Splits the input into a MAPHEAD and a map file (GAMEMAPS or MAPTEMP by the
// first byte), opens them, loads every level, stores one back and builds a save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) {
        return 0;
    }
    using namespace wolf::maps;
    const bool maptemp = (data[0] & 1) != 0;
    const auto compression = static_cast<Compression>(data[0] / 2 % 3);
    const std::size_t headSize = std::min<std::size_t>(data[1] | (data[2] & 0x03) << 8, size - 3);
    const auto folder = std::filesystem::temp_directory_path() / ("wolffuzz-maps-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto mapPath = folder / (maptemp ? "MAPTEMP.WL6" : "GAMEMAPS.WL6");
    const auto headPath = folder / "MAPHEAD.WL6";
    wolf::writeFileAtomic(headPath, {data + 3, headSize});
    wolf::writeFileAtomic(mapPath, {data + 3 + headSize, size - 3 - headSize});
    try {
        wolf::SeededRandom random(1);
        OpenHooks hooks{random, [](LevelSize) { return std::optional<LevelSize>{}; }, {}};
        OpenResult result = MapFile::open(mapPath, hooks);
        if (result.file) {
            LevelStore& store = result.file->store();
            LevelBuffer buffer;
            int loaded = -1;
            for (int file = 0; file < store.levelCount(); ++file) {
                try {
                    store.load(file, buffer, {});
                    loaded = file;
                } catch (const wolf::FileError&) {
                }
            }
            if (loaded >= 0) {
                store.load(loaded, buffer, {});
                store.store(loaded, buffer, buffer.width(), buffer.height());
            }
            (void)buildSavedFiles(*result.file, compression, buffer.ignoreFloors);
        }
    } catch (const wolf::FileError&) {
    }
    wolf::removeFileQuietly(mapPath);
    wolf::removeFileQuietly(headPath);
    return 0;
}
