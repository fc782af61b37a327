#pragma once

#include "pagefile.h"

#include "common/filedocument.h"
#include "common/workfiles.h"

#include <filesystem>

namespace wolf {
class Clock;
}

namespace wolf::page {

// The page file the editor has open. The editor never edits the game file in
// place: it works on its own numbered copy ("vswap" + n) in the work folder,
// taken at the first open and kept until close. Every change is written to
// "vswap" + n + "wk" first and then over the work copy; "vsw" + n keeps the
// state before the latest change for undo; "vswpny" marks that an instance
// has a file open.
// File problems throw FileError; a question answered No gives
// Outcome::Declined.
class PageDocument {
public:
    PageDocument(std::filesystem::path workFolder, const Clock& clock);

    static WorkCopyNames workCopyNames();

    // Copies the game file over the work copy and notes the backup and the
    // 1.0 data; the change count and the undo point start afresh.
    void open(const std::filesystem::path& gameFile);

    bool isOpen() const { return files_.isOpen(); }
    std::filesystem::path path() const { return files_.workCopies().copy(0); }
    const std::filesystem::path& gameFile() const { return files_.mainFile(); }
    const std::filesystem::path& folder() const { return files_.workCopies().folder(); }
    // Asked of the disk each time: a save that failed half-way may have made it.
    bool backupExists() const;
    // A "MAPTEMP.*" file beside the game file marks version 1.0 data.
    bool version10() const { return version10_; }
    static bool isVersion10(const std::filesystem::path& gameFile);

    PageFile read() const;

    // The instance's imported sound: the WAV file as chosen and its samples
    // as converted for the game.
    std::filesystem::path importedSoundCopy() const { return files_.workCopies().privateFile(workfile::pageSoundCopy); }
    std::filesystem::path importedSoundSamples() const { return files_.workCopies().privateFile(workfile::pageSound); }

    // One change: keeps the undo copy, writes the rebuilt file through the
    // "wk" file over the work copy and counts it.
    void commit(const Bytes& rebuilt);
    // Copies the undo copy back over the work copy.
    void undo();
    bool canUndo() const { return files_.canUndo(); }
    int changeCount() const { return files_.changeCount(); }
    // The page file as edited, saved or not ("Test in game").
    std::vector<GameFileContents> currentFiles() const { return files_.currentFiles(); }

    Outcome save(Prompts& prompts);
    // Copies the backup over the game file and makes the work copy again;
    // the change count stays, the undo point goes.
    Outcome restore(Prompts& prompts);

    ToolLog& log() { return files_.log(); }

    // Deletes the instance's files, and the exchange files and "vswpny" when
    // no other instance lives.
    void close();

private:
    FileDocument files_;
    bool version10_ = false;
};

} // namespace wolf::page
