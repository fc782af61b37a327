/*
 * Picks the definitions, palette and classes files for a map. suggestDefinitions turns the level
 * count and the MAPTEMP flag into a game type, dialog title and proposed file name. The two
 * choosers combine that proposal with a remembered path and a caller-supplied dialog callback that
 * returns nothing on cancel.
 */
#include "definitionschoice.h"

#include "common/error.h"
#include "common/files.h"

namespace wolf::maps {

DefinitionsSuggestion suggestDefinitions(int levelCount, bool mapTemp)
{
    DefinitionsSuggestion suggestion;
    // More than 23 levels, or exactly 10, suggests Wolfenstein; any other count, 0 included,
    // suggests Spear: 21 levels gives Spear and 60 gives Wolfenstein.
    const bool wolfenstein = levelCount > 23 || levelCount == 10;
    suggestion.gameType = wolfenstein ? "Wolfenstein type." : "Spear type.";
    suggestion.dialogTitle = levelCount > 0 ? std::to_string(levelCount) + " levels. Probably " + suggestion.gameType
                                            : "Open Descriptions file";
    suggestion.fileName = wolfenstein ? "wolfenstein.txt" : "spear.txt";
    // The overrides run in order with MAPTEMP last, so a MAPTEMP file with 2 levels proposes
    // "wolfenstein10.txt".
    if (levelCount == 2) {
        suggestion.fileName = "SODdemo.txt";
    }
    if (levelCount == 10) {
        suggestion.fileName = "wolfensteinSW.txt";
    }
    if (mapTemp) {
        suggestion.fileName = levelCount == 10 ? "wolfenstein10SW.txt" : "wolfenstein10.txt";
    }
    return suggestion;
}

std::filesystem::path chooseDefinitionsFile(const DefinitionsChoiceRequest& request, const OpenFileDialog& openDialog)
{
    const DefinitionsSuggestion suggestion = suggestDefinitions(request.levelCount, request.mapTemp);
    const OpenFileRequest dialog{suggestion.dialogTitle, definitionsFilter, request.dataFolder / definitionsFolderName,
                                 suggestion.fileName};
    std::filesystem::path chosen = request.remembered;
    if (request.ask || request.remembered.empty()) {
        // Cancelling keeps the remembered path, which may be empty.
        if (auto picked = openDialog(dialog)) {
            chosen = *picked;
        }
    }
    // A second chance: when the path is empty or missing, the dialog can open a second time in one
    // call.
    if (chosen.empty() || !fileExists(chosen)) {
        if (auto picked = openDialog(dialog)) {
            chosen = *picked;
        }
    }
    if (chosen.empty() || !fileExists(chosen)) {
        // Throwing here leaves "wp.lvl" in place, since it is removed only after a file is
        // confirmed.
        throw FileError(chosen, "the definitions file does not exist");
    }
    removeFileQuietly(request.workFolder / "wp.lvl");
    return chosen;
}

std::filesystem::path paletteFileFor(bool spear)
{
    return std::filesystem::path("palettes") / (spear ? "spear.pal" : "wolfenstein.pal");
}

std::filesystem::path chooseClassesFile(const std::filesystem::path& dataFolder,
                                        const std::filesystem::path& remembered, bool askAgain,
                                        const OpenFileDialog& openDialog)
{
    const std::filesystem::path folder = dataFolder / definitionsFolderName;
    const bool present = !remembered.empty() && fileExists(remembered);
    // The fallback folder/normal.inf is proposed without checking that it exists.
    std::filesystem::path chosen = present ? remembered : folder / defaultClassesFile;
    if (!present || askAgain) {
        if (auto picked = openDialog({"Open classes file", classesFilter, folder, defaultClassesFile})) {
            chosen = *picked;
        }
    }
    return chosen;
}

} // namespace wolf::maps
