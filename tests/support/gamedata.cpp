/*
 * Finds the real game files, which may live in a folder chosen at build time or named by
 * WOLF_GAMEDATA, and the source tree's supplied data folder.
 */
#include "gamedata.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace wolf::test {

std::optional<std::filesystem::path> realGameFile(const std::string& name)
{
    std::filesystem::path folder = WOLF_GAMEDATA_DIR;
    // A set WOLF_GAMEDATA replaces the built-in folder entirely.
    if (const char* override = std::getenv("WOLF_GAMEDATA")) {
        folder = override;
    }
    const std::filesystem::path file = folder / name;
    if (!std::filesystem::is_regular_file(file)) {
        // CI promises the data: a test that would skip there fails instead.
        const char* ci = std::getenv("CI");
        // Only the exact value "true" counts. The missing file is still reported as nullopt, so
        // the caller skips after the failure is recorded.
        if (ci && std::string_view(ci) == "true") {
            ADD_FAILURE() << "CI runs every real-data test, and " << file.string() << " is missing";
        }
        return std::nullopt;
    }
    return file;
}

std::filesystem::path sourceDataFolder()
{
    return WOLF_SOURCE_DATA_DIR;
}

} // namespace wolf::test
