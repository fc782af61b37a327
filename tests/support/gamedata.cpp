#include "gamedata.h"

#include <cstdlib>

namespace wolf::test {

std::optional<std::filesystem::path> realGameFile(const std::string& name)
{
    std::filesystem::path folder = WOLF_GAMEDATA_DIR;
    if (const char* override = std::getenv("WOLF_GAMEDATA")) {
        folder = override;
    }
    const std::filesystem::path file = folder / name;
    if (!std::filesystem::is_regular_file(file)) {
        return std::nullopt;
    }
    return file;
}

std::filesystem::path sourceDataFolder()
{
    return WOLF_SOURCE_DATA_DIR;
}

} // namespace wolf::test
