/*
 * Keeps the editor's numbered copy of a game page file in the work folder, next to the fixed names
 * "vswapwk", "vsw" and "vswpny". Only open sets path_, which read, takeUndo, commit and undo all
 * use. close deletes these files and clears path_, so the next open picks a new number.
 */
#include "workcopy.h"

#include "common/backup.h"
#include "common/files.h"
#include "common/workfiles.h"

#include <algorithm>
#include <cctype>

namespace wolf::page {

namespace {

// Compares the stem in upper case, so "maptemp.wl1" counts. With the error_code overload, a folder
// that can't be listed gives no entries and so false.
bool hasMapTemp(const std::filesystem::path& folder)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string stem = entry.path().stem().string();
        std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::toupper(c); });
        if (stem == "MAPTEMP" && entry.path().has_extension()) {
            return true;
        }
    }
    return false;
}

} // namespace

WorkCopy::WorkCopy(std::filesystem::path workFolder)
    : folder_(std::move(workFolder))
{
}

void WorkCopy::open(const std::filesystem::path& gameFile)
{
    removeStaleWorkFiles(folder_, "vswpny", {"vswap"});
    writeFileAtomic(folder_ / "vswpny", {});
    if (path_.empty()) {
        // The number is taken only on the first open; a later open overwrites that same copy.
        path_ = numberedFile(folder_, "vswap", smallestFreeNumber(folder_, "vswap"));
    }
    copyFileAtomic(gameFile, path_);
    gameFile_ = gameFile;
    backupExists_ = hasBackup(gameFile);
    version10_ = hasMapTemp(folderOf(gameFile));
}

PageFile WorkCopy::read() const
{
    return readPageFile(readFile(path_), path_);
}

void WorkCopy::takeUndo() const
{
    copyFileAtomic(path_, folder_ / "vsw");
}

void WorkCopy::commit(const Bytes& rebuilt) const
{
    writeFileAtomic(folder_ / "vswapwk", rebuilt);
    copyFileAtomic(folder_ / "vswapwk", path_);
}

void WorkCopy::undo() const
{
    copyFileAtomic(folder_ / "vsw", path_);
}

void WorkCopy::close()
{
    for (const char* name : {"vswapwk", "vsw", "vswpny"}) {
        removeFileQuietly(folder_ / name);
    }
    if (!path_.empty()) {
        removeFileQuietly(path_);
    }
    path_.clear();
}

} // namespace wolf::page
