/*
 * Puts a grid of palette indices into one wall chunk of a game file and later takes it out again,
 * and separately draws the palette tool's grid image. insertPaletteWall first saves the whole game
 * file as "vuffil" in the work folder and writes the game file's path to "vuffil.txt", and only
 * then overwrites the wall bytes. paletteWallGame reads that path back only when both work files
 * exist. restorePaletteWallCopy relies on it to copy the saved file over the game file and then
 * delete both work files. paletteGrid uses none of this state.
 */
#include "palettewall.h"

#include "common/error.h"
#include "common/files.h"

#include <cmath>

namespace wolf::page {

namespace {

std::filesystem::path gameNameFile(const std::filesystem::path& workFolder)
{
    return workFolder / "vuffil.txt";
}

} // namespace

std::filesystem::path paletteWallCopy(const std::filesystem::path& workFolder)
{
    return workFolder / "vuffil";
}

void insertPaletteWall(const std::filesystem::path& gameFile, const std::filesystem::path& workFolder,
                       std::int64_t wallOffset, int side)
{
    Bytes data = readFile(gameFile);
    // Block size per index: side 64 gives t 1 and side 128 gives t 2; a side of 20 rounds to 0,
    // which max raises to 1.
    const int t = std::max(1, static_cast<int>(std::lround(side / 64.0)));
    // Each step of `side` bytes starts a new run, so this is run 24t, byte 24t; for side 64 it is
    // wallOffset + 1560.
    const std::int64_t first = wallOffset + static_cast<std::int64_t>(24 * t) * side + 24 * t;
    // One past the last byte written (run 40t − 1, byte 40t − 1); for side 64 it is first + 976.
    const std::int64_t last = first + static_cast<std::int64_t>(16 * t - 1) * side + 16 * t;
    if (wallOffset < 0 || last > static_cast<std::int64_t>(data.size())) {
        throw FileError(gameFile, "the selected wall lies outside the file; no palette wall was written");
    }
    // The copy comes first, so the game file can always be put back.
    copyFileAtomic(gameFile, paletteWallCopy(workFolder));
    // This name is what paletteWallGame later reads to know which game file the copy belongs to.
    writeLinesAtomic(gameNameFile(workFolder), {gameFile.string()});
    for (int k = 0; k < 16 * t; ++k) {
        const auto column = static_cast<std::size_t>(first + static_cast<std::int64_t>(k) * side);
        for (int m = 0; m < 16 * t; ++m) {
            // Each t × t block holds one index: with t 2, k 5 and m 7 the value is 2 + 3 × 16 =
            // 50.
            data[column + static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(k / t + (m / t) * 16);
        }
    }
    writeFileAtomic(gameFile, data);
}

std::optional<std::filesystem::path> paletteWallGame(const std::filesystem::path& workFolder)
{
    if (!fileExists(paletteWallCopy(workFolder)) || !fileExists(gameNameFile(workFolder))) {
        return std::nullopt;
    }
    const std::string name = firstLine(gameNameFile(workFolder));
    if (name.empty()) {
        return std::nullopt;
    }
    return std::filesystem::path(name);
}

bool restorePaletteWallCopy(const std::filesystem::path& workFolder)
{
    const auto gameFile = paletteWallGame(workFolder);
    if (!gameFile) {
        return false;
    }
    // The copy is written back before either work file is removed.
    copyFileAtomic(paletteWallCopy(workFolder), *gameFile);
    removeFileQuietly(paletteWallCopy(workFolder));
    removeFileQuietly(gameNameFile(workFolder));
    return true;
}

RgbImage paletteGrid(const Palette& palette)
{
    // 16 squares of 10 pixels plus a 1-pixel edge; entry 17 (row 1, column 1) fills x and y from
    // 11 to 19, leaving grey gaps between squares.
    constexpr int side = 161;
    RgbImage grid(side, side);
    std::fill(grid.pixels.begin(), grid.pixels.end(), Rgb{128, 128, 128});
    for (int entry = 0; entry < Palette::size; ++entry) {
        const int left = 10 * (entry % 16) + 1;
        const int top = 10 * (entry / 16) + 1;
        for (int y = top; y < top + 9; ++y) {
            for (int x = left; x < left + 9; ++x) {
                grid.set(x, y, palette[entry]);
            }
        }
    }
    return grid;
}

} // namespace wolf::page
