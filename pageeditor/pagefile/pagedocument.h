#pragma once

#include "pagefile.h"

#include "common/prompts.h"
#include "common/toollog.h"
#include "common/workcopies.h"

#include <filesystem>

namespace wolf {
class Clock;
}

namespace wolf::page {

// The page file the editor has open. The editor never edits the game file in
// place: it works on its own numbered copy ("vswap" + n) in the work folder,
// taken at the first open and kept until close. Every change is written to
// "vswapwk" first and then over the work copy; "vsw" keeps the state before
// the latest change for undo; "vswpny" marks that an instance has a file open.
// File problems throw FileError; a question answered No gives
// Outcome::Declined.
class PageDocument {
public:
    PageDocument(std::filesystem::path workFolder, const Clock& clock);

    static WorkCopyNames workCopyNames();

    // Copies the game file over the work copy and notes the backup and the
    // 1.0 data; the change count and the undo point start afresh.
    void open(const std::filesystem::path& gameFile);

    bool isOpen() const { return !gameFile_.empty(); }
    std::filesystem::path path() const { return workCopies_.copy(0); }
    const std::filesystem::path& gameFile() const { return gameFile_; }
    const std::filesystem::path& folder() const { return workCopies_.folder(); }
    bool backupExists() const { return backupExists_; }
    // A "MAPTEMP.*" file beside the game file marks version 1.0 data.
    bool version10() const { return version10_; }
    static bool isVersion10(const std::filesystem::path& gameFile);

    PageFile read() const;

    // One change: keeps the undo copy "vsw", writes the rebuilt file through
    // "vswapwk" over the work copy and counts it.
    void commit(const Bytes& rebuilt);
    // Copies "vsw" back over the work copy.
    void undo();
    bool canUndo() const { return undoAvailable_; }
    int changeCount() const { return changeCount_; }

    Outcome save(Prompts& prompts);
    // Copies the backup over the game file and makes the work copy again;
    // the change count stays, the undo point goes.
    Outcome restore(Prompts& prompts);

    ToolLog& log() { return log_; }

    // Deletes the work copy, "vswapwk", "vsw" and "vswpny".
    void close();

private:
    WorkCopies workCopies_;
    ToolLog log_;
    std::filesystem::path gameFile_;
    int changeCount_ = 0;
    bool undoAvailable_ = false;
    bool backupExists_ = false;
    bool version10_ = false;
};

} // namespace wolf::page
