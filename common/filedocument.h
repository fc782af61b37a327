#pragma once

#include "gamefilecontents.h"
#include "gamesave.h"
#include "prompts.h"
#include "toollog.h"
#include "workcopies.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wolf {

class Clock;

// What the file-based editors (page file, graphics, audio) share about the
// game files they have open: the numbered work copies with their one-step
// undo point, the change count, the log, save with backup and restore. The
// editor's own document keeps what its files mean and calls this for every
// change. File problems throw FileError; a question answered No gives
// Outcome::Declined.
class FileDocument {
public:
    FileDocument(const std::filesystem::path& workFolder, WorkCopyNames names, std::string_view logName,
                 const Clock& clock);

    // Takes the work copies (a number of this instance's own) and copies the
    // game files in, in the order of the work copy names. The main file is
    // the one the backup questions and the log lines name. The count and the
    // undo point start afresh.
    void open(const std::vector<std::filesystem::path>& gameFiles, std::size_t mainFile);
    bool isOpen() const { return !gameFiles_.empty(); }
    // Empty while nothing is open.
    const std::filesystem::path& mainFile() const { return mainFile_; }
    const std::vector<std::filesystem::path>& gameFiles() const { return gameFiles_; }

    const WorkCopies& workCopies() const { return workCopies_; }
    Bytes read(std::size_t copy) const { return workCopies_.read(copy); }
    // Every game file as the work copies have it now, saved or not.
    std::vector<GameFileContents> currentFiles() const;

    // One change: sets the undo point, writes the new contents (nothing for
    // a copy that stays) through the "wk" files over the work copies and
    // counts it. A step that joins the latest change (a follow-up offered
    // with it) keeps that change's undo point and count, so one UNDO takes
    // both back.
    enum class Step { New, JoinLatest };
    void commit(const std::vector<std::optional<Bytes>>& contents, Step step = Step::New);
    // Puts the work copies back as they were before the latest change and
    // logs `entry`.
    void undo(const std::string& entry);
    // Puts the undo point back and the count to `count`, without a log
    // entry: a change that was only ever meant for a moment.
    void takeBack(int count);
    bool canUndo() const { return undoAvailable_; }
    int changeCount() const { return changeCount_; }

    // "Save to game": writes the work copies over the game files after the
    // questions; logs "   " + main file name + " Saved" + note.
    Outcome save(Prompts& prompts, const SaveTexts& texts);
    // "Restore game": copies the backups over the game files and these over
    // the work copies; the change count stays, the undo point goes. Logs
    // "   " + main file name + " Restored from backup" + note.
    Outcome restore(Prompts& prompts);

    const ToolLog& log() const { return log_; }
    ToolLog& log() { return log_; }

    // Deletes the instance's files, and the shared ones when no other
    // instance lives.
    void close();

private:
    WorkCopies workCopies_;
    ToolLog log_;
    std::vector<std::filesystem::path> gameFiles_;
    std::filesystem::path mainFile_;
    int changeCount_ = 0;
    bool undoAvailable_ = false;
};

} // namespace wolf
