#pragma once

#include "grapheditor/chunks/chunktype.h"

#include "common/ui/dialogs.h"

#include <filesystem>
#include <optional>

namespace wolf::graph {

// The file dialogs of the graphics window, named as the window's parts are,
// with the folders they open in.
struct GraphDialogs {
    explicit GraphDialogs(const std::filesystem::path& dataFolder);

    // After a file is opened, the import and export dialogs start in its folder.
    void startIn(const std::filesystem::path& folder);
    // The dialogs "from file" and "Export selected" ask with for a chunk of
    // this type.
    FileDialogOptions& importDialog(ChunkType type);
    FileDialogOptions& exportDialog(ChunkType type);
    // The dictionary beside the graphics file, or else the one the user
    // chooses instead.
    std::optional<std::filesystem::path> chooseDictionary(Dialogs& dialogs, const std::filesystem::path& graphFile);

    FileDialogOptions od1, od2, od3, od4, od5, od6, od7, od8, od9;
    FileDialogOptions sd1, sd2, sd3, sd4, sd5, sp1, op1;
};

} // namespace wolf::graph
