#include "pagedocument.h"

#include "common/backup.h"
#include "common/files.h"
#include "common/gamesave.h"

#include <algorithm>
#include <cctype>

namespace wolf::page {

namespace {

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

PageDocument::PageDocument(std::filesystem::path workFolder, const Clock& clock)
    : workCopies_(workFolder, workCopyNames())
    , log_(workFolder / "vswplog.txt", clock)
{
}

bool PageDocument::isVersion10(const std::filesystem::path& gameFile)
{
    return hasMapTemp(folderOf(gameFile));
}

WorkCopyNames PageDocument::workCopyNames()
{
    // The exchange files and the imported sound go too: nothing of a session
    // is left for the next one to mistake for its own.
    return {{{"vswap", "vsw", false}},
            "vswpny",
            {"wp.bmp", "wp.rsd", "wp.wav", "snd", "sound.wav", "trans.txt", "vswshot.png"},
            {}};
}

void PageDocument::open(const std::filesystem::path& gameFile)
{
    if (!workCopies_.claimed()) {
        workCopies_.claim();
    }
    workCopies_.copyIn({gameFile});
    workCopies_.dropUndo();
    gameFile_ = gameFile;
    backupExists_ = hasBackup(gameFile);
    version10_ = isVersion10(gameFile);
    changeCount_ = 0;
    undoAvailable_ = false;
    log_.startRun(gameFile_.filename());
}

PageFile PageDocument::read() const
{
    return readPageFile(workCopies_.read(0), path());
}

void PageDocument::commit(const Bytes& rebuilt)
{
    workCopies_.setUndoPoint();
    workCopies_.commit({rebuilt});
    undoAvailable_ = true;
    ++changeCount_;
}

void PageDocument::undo()
{
    workCopies_.undo();
    undoAvailable_ = false;
    // The count says whether the work copy differs from the game files: an
    // undo point from before a save makes them differ again.
    changeCount_ = changeCount_ > 0 ? changeCount_ - 1 : 1;
    log_.append("   Changes Undone");
}

Outcome PageDocument::save(Prompts& prompts)
{
    static const SaveTexts texts{"Save VSWAP file?", " with backup", " with backup overwriting old"};
    const auto note = saveToGame(prompts, texts, gameFile_, {{gameFile_, workCopies_.read(0)}});
    if (!note) {
        return Outcome::Declined;
    }
    backupExists_ = hasBackup(gameFile_);
    changeCount_ = 0;
    log_.append("   " + gameFile_.filename().string() + " Saved" + *note);
    return Outcome::Done;
}

Outcome PageDocument::restore(Prompts& prompts)
{
    const auto note = restoreGame(prompts, {gameFile_});
    if (!note) {
        return Outcome::Declined;
    }
    workCopies_.copyIn({gameFile_});
    workCopies_.dropUndo();
    undoAvailable_ = false;
    backupExists_ = hasBackup(gameFile_);
    log_.append("   " + gameFile_.filename().string() + " Restored from backup" + *note);
    return Outcome::Done;
}

void PageDocument::close()
{
    workCopies_.removeAll();
    gameFile_.clear();
}

} // namespace wolf::page
