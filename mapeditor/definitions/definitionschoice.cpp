#include "definitionschoice.h"

#include "common/error.h"
#include "common/files.h"

namespace wolf::maps {

DefinitionsSuggestion suggestDefinitions(int levelCount, bool mapTemp)
{
    DefinitionsSuggestion suggestion;
    const bool wolfenstein = levelCount > 23 || levelCount == 10;
    suggestion.gameType = wolfenstein ? "Wolfenstein type." : "Spear type.";
    suggestion.dialogTitle = levelCount > 0 ? std::to_string(levelCount) + " levels. Probably " + suggestion.gameType
                                            : "Open Descriptions file";
    suggestion.fileName = wolfenstein ? "wolfenstein.txt" : "spear.txt";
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

std::filesystem::path chooseDefinitionsFile(const DefinitionsChoiceRequest& request,
                                            const OpenDefinitionsDialog& openDialog)
{
    const DefinitionsSuggestion suggestion = suggestDefinitions(request.levelCount, request.mapTemp);
    const DefinitionsDialog dialog{suggestion.dialogTitle, definitionsFilter,
                                   request.workFolder / definitionsFolderName, suggestion.fileName};
    std::filesystem::path chosen = request.remembered;
    if (request.ask || request.remembered.empty()) {
        if (auto picked = openDialog(dialog)) {
            chosen = *picked;
        }
    }
    if (chosen.empty() || !fileExists(chosen)) {
        if (auto picked = openDialog(dialog)) {
            chosen = *picked;
        }
    }
    if (chosen.empty() || !fileExists(chosen)) {
        throw FileError(chosen, "the definitions file does not exist");
    }
    removeFileQuietly(request.workFolder / "wp.lvl");
    return chosen;
}

} // namespace wolf::maps
