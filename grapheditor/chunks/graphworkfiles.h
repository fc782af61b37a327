#pragma once

#include "chunkstore.h"

#include "common/bytes.h"

#include <filesystem>
#include <span>

namespace wolf::graph {

// The graphics editor's files in the work folder. Instances running from one
// folder share it: each keeps its own numbered work copies "vggrf" + n and
// "vghed" + n; "vgany" exists while an editor has a file open.
class GraphWorkFiles {
public:
    // Deletes "pichead" and "vswphead", which nothing uses any more.
    static void removeStartupLeftovers(const std::filesystem::path& workFolder);

    // Prepares the work copies for opening a file: without "vgany" no other
    // instance runs, so every "vggrf"/"vghed" 0–999 left behind is deleted;
    // then "vgany" is created and n is the smallest free number.
    static GraphWorkFiles claim(const std::filesystem::path& workFolder);

    int number() const { return number_; }
    std::filesystem::path graphCopy() const;  // "vggrf" + n
    std::filesystem::path headerCopy() const; // "vghed" + n
    std::filesystem::path graphWk() const;    // "vggrf" + n + "wk"
    std::filesystem::path headerWk() const;   // "vghed" + n + "wk"
    std::filesystem::path undoGraph() const { return folder_ / "vgg"; }
    std::filesystem::path undoHeader() const { return folder_ / "vgh"; }
    std::filesystem::path decodeFile() const { return folder_ / "vgexp"; }
    std::filesystem::path importFile() const { return folder_ / "vginn"; }
    std::filesystem::path pictureTableFile() const { return folder_ / "vgpic"; }
    std::filesystem::path marker() const { return folder_ / "vgany"; }

    // Copies the game's VGAGRAPH and VGAHEAD to the work copies.
    void copyFromGame(const std::filesystem::path& graph, const std::filesystem::path& header) const;
    // Writes the "wk" files and then copies them over the work copies, so a
    // failure leaves the previous state.
    void commit(const RewrittenFiles& files) const;
    // Every decoding leaves its output in the decode file.
    void writeDecodeFile(std::span<const std::uint8_t> decoded) const;

    // One step of undo: "vgh" and "vgg" keep the work copies before a change.
    void keepUndoPoint() const;
    bool canUndo() const;
    void undo() const;

    // Deletes the work copies and every work file of this editor.
    void removeOnClose() const;

private:
    GraphWorkFiles(std::filesystem::path folder, int number)
        : folder_(std::move(folder))
        , number_(number)
    {
    }

    std::filesystem::path folder_;
    int number_ = 0;
};

} // namespace wolf::graph
