#include "palettewall.h"

#include "common/error.h"
#include "common/files.h"

#include <cmath>

namespace wolf::page {

std::filesystem::path paletteWallCopy(const std::filesystem::path& workFolder)
{
    return workFolder / "vuffil";
}

void insertPaletteWall(const std::filesystem::path& gameFile, const std::filesystem::path& workFolder,
                       std::int64_t wallOffset, int side)
{
    Bytes data = readFile(gameFile);
    const int t = std::max(1, static_cast<int>(std::lround(side / 64.0)));
    const std::int64_t first = wallOffset + static_cast<std::int64_t>(24 * t) * side + 24 * t;
    const std::int64_t last = first + static_cast<std::int64_t>(16 * t - 1) * side + 16 * t;
    if (wallOffset < 0 || last > static_cast<std::int64_t>(data.size())) {
        throw FileError(gameFile, "the selected wall lies outside the file; no palette wall was written");
    }
    // The copy comes first, so the game file can always be put back.
    copyFileAtomic(gameFile, paletteWallCopy(workFolder));
    for (int k = 0; k < 16 * t; ++k) {
        const auto column = static_cast<std::size_t>(first + static_cast<std::int64_t>(k) * side);
        for (int m = 0; m < 16 * t; ++m) {
            data[column + static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(k / t + (m / t) * 16);
        }
    }
    writeFileAtomic(gameFile, data);
}

bool restorePaletteWallCopy(const std::filesystem::path& gameFile, const std::filesystem::path& workFolder)
{
    const std::filesystem::path copy = paletteWallCopy(workFolder);
    if (!fileExists(copy)) {
        return false;
    }
    copyFileAtomic(copy, gameFile);
    removeFileQuietly(copy);
    return true;
}

} // namespace wolf::page
