/*
 * Names and moves the graphics editor's files in the shared work folder: claim picks the instance
 * number, commit and undo copy whole files between the work copies, their "wk" staging files and
 * the undo pair, and removeOnClose deletes them.
 */
#include "graphworkfiles.h"

#include "common/files.h"
#include "common/workfiles.h"

#include <string>

namespace wolf::graph {

void GraphWorkFiles::removeStartupLeftovers(const std::filesystem::path& workFolder)
{
    removeFileQuietly(workFolder / "pichead");
    removeFileQuietly(workFolder / "vswphead");
}

GraphWorkFiles GraphWorkFiles::claim(const std::filesystem::path& workFolder)
{
    // Done before "vgany" is created, since its absence is what lets the leftovers go.
    removeStaleWorkFiles(workFolder, "vgany", {"vggrf", "vghed"});
    writeFileAtomic(workFolder / "vgany", {});
    // The number is picked after the leftovers are gone, so their numbers can be taken again.
    return GraphWorkFiles(workFolder, smallestFreeNumber(workFolder, "vggrf"));
}

std::filesystem::path GraphWorkFiles::graphCopy() const
{
    return numberedFile(folder_, "vggrf", number_);
}

std::filesystem::path GraphWorkFiles::headerCopy() const
{
    return numberedFile(folder_, "vghed", number_);
}

std::filesystem::path GraphWorkFiles::graphWk() const
{
    return folder_ / ("vggrf" + std::to_string(number_) + "wk");
}

std::filesystem::path GraphWorkFiles::headerWk() const
{
    return folder_ / ("vghed" + std::to_string(number_) + "wk");
}

void GraphWorkFiles::copyFromGame(const std::filesystem::path& graph, const std::filesystem::path& header) const
{
    copyFileAtomic(header, headerCopy());
    copyFileAtomic(graph, graphCopy());
}

void GraphWorkFiles::commit(const RewrittenFiles& files) const
{
    // An empty picture table leaves the previous "vgpic" in place.
    if (!files.pictureTable.empty()) {
        writeFileAtomic(pictureTableFile(), files.pictureTable);
    }
    writeFileAtomic(headerWk(), files.header);
    writeFileAtomic(graphWk(), files.graph);
    copyFileAtomic(headerWk(), headerCopy());
    copyFileAtomic(graphWk(), graphCopy());
}

void GraphWorkFiles::writeDecodeFile(std::span<const std::uint8_t> decoded) const
{
    writeFileAtomic(decodeFile(), decoded);
}

void GraphWorkFiles::keepUndoPoint() const
{
    // Copies the current work copies, so it must run before a change is committed to keep the
    // state from before that change.
    copyFileAtomic(headerCopy(), undoHeader());
    copyFileAtomic(graphCopy(), undoGraph());
}

bool GraphWorkFiles::canUndo() const
{
    return fileExists(undoHeader()) && fileExists(undoGraph());
}

void GraphWorkFiles::undo() const
{
    copyFileAtomic(undoHeader(), headerCopy());
    copyFileAtomic(undoGraph(), graphCopy());
    // Removing the undo pair makes canUndo false, so only one step can be undone.
    removeFileQuietly(undoHeader());
    removeFileQuietly(undoGraph());
}

void GraphWorkFiles::removeOnClose() const
{
    for (const std::filesystem::path& file : {graphCopy(), headerCopy(), graphWk(), headerWk()}) {
        removeFileQuietly(file);
    }
    for (const char* name : {"vgpic", "vgexp", "vgg", "vgh", "vginn", "vga.bmp", "vga.dem", "trens.txt", "grimbol.bmp",
                             "grimbol.wav", "vgany"}) {
        removeFileQuietly(folder_ / name);
    }
}

} // namespace wolf::graph
