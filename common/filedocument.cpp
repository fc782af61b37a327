/*
 * Ties the work copies and the log to one set of game files. open claims and fills the copies, and
 * commit sets an undo point only for a new step. undo and takeBack go back to that point, and save
 * and restore go through the game save helpers before adjusting the change count and logging.
 */
#include "filedocument.h"

#include "files.h"

namespace wolf {

FileDocument::FileDocument(const std::filesystem::path& workFolder, WorkCopyNames names, std::string_view logName,
                           const Clock& clock)
    : workCopies_(workFolder, std::move(names))
    , log_(workFolder / std::string(logName), clock)
{
}

void FileDocument::open(const std::vector<std::filesystem::path>& gameFiles, std::size_t mainFile)
{
    workCopies_.claim();
    workCopies_.copyIn(gameFiles);
    gameFiles_ = gameFiles;
    // at throws std::out_of_range when mainFile is not an index of gameFiles, and the work copies
    // are already filled by then.
    mainFile_ = gameFiles.at(mainFile);
    changeCount_ = 0;
    undoAvailable_ = false;
}

std::vector<GameFileContents> FileDocument::currentFiles() const
{
    std::vector<GameFileContents> files;
    for (std::size_t copy = 0; copy < gameFiles_.size(); ++copy) {
        files.push_back({gameFiles_[copy].filename().string(), read(copy)});
    }
    return files;
}

void FileDocument::commit(const std::vector<std::optional<Bytes>>& contents, Step step)
{
    // Without an undo point, a JoinLatest step still starts one: the first commit after open or
    // after an undo sets the point and counts 1.
    const bool newStep = step == Step::New || !undoAvailable_;
    if (newStep) {
        workCopies_.setUndoPoint();
    }
    workCopies_.commit(contents);
    undoAvailable_ = true;
    if (newStep) {
        ++changeCount_;
    }
}

void FileDocument::undo(const std::string& entry)
{
    workCopies_.undo();
    undoAvailable_ = false;
    // The count says whether the work copies differ from the game files: an
    // undo point from before a save makes them differ again.
    changeCount_ = changeCount_ > 0 ? changeCount_ - 1 : 1;
    log_.append(entry);
}

void FileDocument::takeBack(int count)
{
    workCopies_.undo();
    undoAvailable_ = false;
    changeCount_ = count;
}

Outcome FileDocument::save(Prompts& prompts, const SaveTexts& texts)
{
    std::vector<FileContents> contents;
    for (std::size_t i = 0; i < gameFiles_.size(); ++i) {
        contents.push_back({gameFiles_[i], workCopies_.read(i)});
    }
    const auto note = saveToGame(prompts, texts, mainFile(), contents);
    // No note means a question was answered No; nothing is counted or logged.
    if (!note) {
        return Outcome::Declined;
    }
    // The game files now match the work copies, so the count drops to zero; the undo point and
    // canUndo stay as they were.
    changeCount_ = 0;
    log_.append("   " + mainFile().filename().string() + " Saved" + *note);
    return Outcome::Done;
}

Outcome FileDocument::restore(Prompts& prompts)
{
    const auto note = restoreGame(prompts, gameFiles_);
    if (!note) {
        return Outcome::Declined;
    }
    // The work copies now hold the game as restored; an undo point from
    // before would put back edits the restore has just replaced.
    workCopies_.copyIn(gameFiles_);
    workCopies_.dropUndo();
    undoAvailable_ = false;
    log_.append("   " + mainFile().filename().string() + " Restored from backup" + *note);
    return Outcome::Done;
}

void FileDocument::close()
{
    workCopies_.removeAll();
    gameFiles_.clear();
    mainFile_.clear();
}

} // namespace wolf
