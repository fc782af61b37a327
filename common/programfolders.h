#pragma once

#include <filesystem>
#include <optional>

namespace wolf {

// Where an editor keeps its files and where it finds the supplied ones.
struct ProgramFolders {
    // Work copies, logs, markers, exchange files and `wt.ini`, shared by the
    // four editors.
    std::filesystem::path work;
    // The supplied data, read only: `palettes/`, `BRAKMIR/`, `SELUNTA/`,
    // `help/`, `hexe.txt`, `fig.bmp` and the templates of new items.
    std::filesystem::path data;
};

// The name of the installed data folder and of the per-user work folder.
constexpr const char* suiteFolderName = "wolf-editors";

// The supplied data of a program in `programFolder`: beside it in a build
// folder, else in the installed data folder (`../share/wolf-editors` from the
// program folder), else beside it again.
std::filesystem::path suppliedDataFolder(const std::filesystem::path& programFolder);

// The folders of a program in `programFolder`. Run from a build folder that
// can be written to, the program folder is both; installed, or where the
// program folder cannot be written to, the work folder is `userFolder`. A
// `chosenWork` folder is the work folder in any case. The work folder is
// made when missing; throws FileError when it cannot be.
ProgramFolders programFolders(const std::filesystem::path& programFolder, const std::filesystem::path& userFolder,
                              const std::optional<std::filesystem::path>& chosenWork = std::nullopt);

} // namespace wolf
