#include "audiodocument.h"

#include "chunktext.h"

#include "common/backup.h"
#include "common/error.h"
#include "common/files.h"
#include "common/gamesave.h"
#include "common/numbertext.h"

namespace wolf::audio {

namespace {

constexpr std::size_t headerCopy = 0;
constexpr std::size_t audioCopy = 1;

} // namespace

AudioDocument::AudioDocument(std::filesystem::path workFolder, const Clock& clock)
    : workCopies_(workFolder, workCopyNames())
    , log_(workFolder / "audilog.txt", clock)
{
}

WorkCopyNames AudioDocument::workCopyNames()
{
    // The undo copies and the chunk file are the instance's own: another
    // instance closing must not take them away.
    return {{{"auhed", "auh", true, true}, {"audio", "aud", true, true}}, "audi", {}, {"chunk"}};
}

void AudioDocument::open(const std::filesystem::path& audioFile)
{
    const AudioPair pair = AudioPair::readValidated(audioFile);
    workCopies_.claim();
    workCopies_.copyIn({pair.headerFile, pair.audioFile});
    gameAudio_ = pair.audioFile;
    gameHeader_ = pair.headerFile;
    reread();
    changeCount_ = 0;
    log_.startRun(gameAudio_);
}

void AudioDocument::reread()
{
    table_.emplace(workCopies_.read(headerCopy), workCopies_.read(audioCopy));
}

std::vector<std::string> AudioDocument::lines() const
{
    return table_ ? table_->lines() : std::vector<std::string>{};
}

std::string AudioDocument::summary() const
{
    return table_ ? table_->summary() : std::string();
}

std::vector<std::string> AudioDocument::listFile() const
{
    return chunkListFile(gameAudio_.string(), table_.value());
}

Bytes AudioDocument::lineBytes(int line) const
{
    return table_.value().lineBytes(line, gameAudio_);
}

bool AudioDocument::hasBackup() const
{
    return isOpen() && wolf::hasBackup(gameAudio_);
}

void AudioDocument::clearSecond()
{
    second_.reset();
    secondLines_.clear();
    secondFile_.clear();
}

void AudioDocument::loadSecondAudio(const std::filesystem::path& audioFile)
{
    clearSecond();
    chunkFileMode_ = false;
    const AudioPair pair = AudioPair::readValidated(audioFile);
    second_.emplace(pair.table);
    secondLines_ = second_->lines();
    secondFile_ = audioFile;
}

void AudioDocument::loadChunkFile(const std::filesystem::path& chunkFile)
{
    clearSecond();
    const Bytes chunk = readFile(chunkFile);
    if (chunk.empty()) {
        throw FileError(chunkFile, "the chunk file is empty");
    }
    writeFileAtomic(workCopies_.privateFile("chunk"), chunk);
    chunkFileBytes_ = chunk;
    secondFile_ = chunkFile;
    secondLines_ = {"    " + rightAligned6(static_cast<std::int64_t>(chunk.size())) + " " + chunkText(chunk)};
    chunkFileMode_ = true;
}

void AudioDocument::replace(int target, int source)
{
    workCopies_.setUndoPoint();
    std::string entry = "   chunk" + rightAlignedLast(target, 4);
    if (chunkFileMode_) {
        // Opening another game file in between gives the instance new work
        // files, so the chunk file is written again.
        writeFileAtomic(workCopies_.privateFile("chunk"), chunkFileBytes_);
        entry += " " + secondFile_.string();
    } else {
        writeFileAtomic(workCopies_.privateFile("chunk"), second_.value().lineBytes(source, secondFile_));
        entry += " {chunk" + rightAlignedLast(source, 4) + " " + secondFile_.string();
    }
    apply(table_.value().replace(target, readFile(workCopies_.privateFile("chunk"))), entry);
}

void AudioDocument::insertAfter(int line)
{
    workCopies_.setUndoPoint();
    apply(table_.value().insertAfter(line), "     Inserted 1 lines");
}

void AudioDocument::remove(int line)
{
    workCopies_.setUndoPoint();
    const ChunkEdit edit = table_.value().remove(line);
    apply(edit, "     Deleted  " + std::to_string(edit.removed) + " lines");
}

void AudioDocument::apply(const ChunkEdit& edit, const std::string& entry)
{
    workCopies_.commit({edit.header, edit.audio});
    reread();
    ++changeCount_;
    log_.append(entry);
}

void AudioDocument::undo()
{
    workCopies_.undo();
    reread();
    // The count says whether the work copy differs from the game files: an
    // undo point from before a save makes them differ again.
    changeCount_ = changeCount_ > 0 ? changeCount_ - 1 : 1;
    log_.append("   Change Undone");
}

Outcome AudioDocument::save(Prompts& prompts)
{
    static const SaveTexts texts{"Save AUDIO files?", " with backup ", " with backup overwriting old"};
    const auto note =
        saveToGame(prompts, texts, gameAudio_,
                   {{gameHeader_, workCopies_.read(headerCopy)}, {gameAudio_, workCopies_.read(audioCopy)}});
    if (!note) {
        return Outcome::Declined;
    }
    changeCount_ = 0;
    log_.append("   " + gameAudio_.filename().string() + " Saved" + *note);
    return Outcome::Done;
}

Outcome AudioDocument::restore(Prompts& prompts)
{
    const auto note = restoreGame(prompts, {gameHeader_, gameAudio_});
    if (!note) {
        return Outcome::Declined;
    }
    // The work copies now hold the game as restored; an undo point from
    // before would put back edits the restore has just replaced.
    workCopies_.copyIn({gameHeader_, gameAudio_});
    workCopies_.dropUndo();
    reread();
    log_.append("   " + gameAudio_.filename().string() + " Restored from backup" + *note);
    return Outcome::Done;
}

void AudioDocument::close()
{
    workCopies_.removeAll();
}

} // namespace wolf::audio
