#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace wolf::maps {

// Supplied files live in this folder of the work folder.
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

// The open dialog for a definitions file.
struct DefinitionsDialog {
    std::string title;
    std::string filter;                  // "description|pattern"
    std::filesystem::path initialFolder; // work folder / BRAKMIR
    std::string fileName;                // the suggested file
};

constexpr const char* definitionsFilter = "Descriptions files (*.txt)|*.txt";

// Shows the dialog; nothing when the user cancels.
using OpenDefinitionsDialog = std::function<std::optional<std::filesystem::path>(const DefinitionsDialog&)>;

struct DefinitionsChoiceRequest {
    std::filesystem::path workFolder;
    int levelCount = 0;
    bool mapTemp = false;
    std::filesystem::path remembered; // wt.ini line 3, may be empty
    bool ask = false;                 // "Defins" and every opening after the first
};

// Chooses the definitions file: asks when told to or when none is remembered
// (a cancel keeps the remembered file), asks once more when the choice does
// not exist, and throws FileError when it still does not. The chosen file is
// to be remembered; the work folder's level exchange copy "wp.lvl" is removed.
std::filesystem::path chooseDefinitionsFile(const DefinitionsChoiceRequest& request,
                                            const OpenDefinitionsDialog& openDialog);

} // namespace wolf::maps
