#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace wolf::maps {

// Supplied files live in this folder of the data folder.
constexpr const char* definitionsFolderName = "BRAKMIR";

// The file the level count and the map file's name suggest, and the title of
// the file dialog that proposes it.
struct DefinitionsSuggestion {
    std::string gameType;    // "Wolfenstein type." or "Spear type."
    std::string dialogTitle; // "<n> levels. Probably <type>" or "Open Descriptions file"
    std::string fileName;    // e.g. "wolfenstein.txt", inside the BRAKMIR folder
};

// `levelCount` is the number of levels in the level list; `mapTemp` tells a
// MAPTEMP map file (version 1.0 data).
DefinitionsSuggestion suggestDefinitions(int levelCount, bool mapTemp);

// An open dialog for a definitions or classes file.
struct OpenFileRequest {
    std::string title;
    std::string filter;                  // "description|pattern"
    std::filesystem::path initialFolder; // data folder / BRAKMIR
    std::string fileName;                // the suggested file

    bool operator==(const OpenFileRequest&) const = default;
};

constexpr const char* definitionsFilter = "Descriptions files (*.txt)|*.txt";

// Shows the dialog; nothing when the user cancels.
using OpenFileDialog = std::function<std::optional<std::filesystem::path>(const OpenFileRequest&)>;

struct DefinitionsChoiceRequest {
    std::filesystem::path workFolder;
    std::filesystem::path dataFolder;
    int levelCount = 0;
    bool mapTemp = false;
    std::filesystem::path remembered; // wt.ini line 3, may be empty
    bool ask = false;                 // "Defins" and every opening after the first
};

// Chooses the definitions file: asks when told to or when none is remembered
// (a cancel keeps the remembered file), asks once more when the choice does
// not exist, and throws FileError when it still does not. The chosen file is
// to be remembered; the work folder's level exchange copy "wp.lvl" is removed.
std::filesystem::path chooseDefinitionsFile(const DefinitionsChoiceRequest& request, const OpenFileDialog& openDialog);

// The palette that goes with the definitions: "palettes/spear.pal" for Spear
// of Destiny, else "palettes/wolfenstein.pal" (relative to the data folder).
std::filesystem::path paletteFileFor(bool spear);

constexpr const char* defaultClassesFile = "normal.inf";
constexpr const char* classesFilter = "Infofile(*.inf)|*.inf";

// Chooses the classes file: the remembered one unless it is missing or the
// user is to be asked again; then the dialog "Open classes file" starting at
// BRAKMIR/normal.inf. A cancelled dialog keeps the remembered file, or the
// supplied one when the remembered file is missing.
std::filesystem::path chooseClassesFile(const std::filesystem::path& dataFolder,
                                        const std::filesystem::path& remembered, bool askAgain,
                                        const OpenFileDialog& openDialog);

} // namespace wolf::maps
