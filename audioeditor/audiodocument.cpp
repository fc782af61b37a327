/*
 * Ties an open game audio file to its work copies: `files_` holds copy 0 (the header) and copy 1
 * (the audio data), and `table_` is rebuilt from those copies by `reread` after open, each edit,
 * undo and a completed restore. Each edit asks `ChunkTable` for new header and audio bytes, and
 * `apply` commits them, rereads and logs one entry. The second source is either another audio
 * pair's table or the bytes of one chunk file, and `chunkFileMode_` chooses which one `replace`
 * uses. Methods that call `table_.value()` need an open file first; otherwise they throw
 * `std::bad_optional_access`.
 */
#include "audiodocument.h"

#include "chunktext.h"

#include "common/backup.h"
#include "common/error.h"
#include "common/files.h"
#include "common/numbertext.h"
#include "common/workfiles.h"

namespace wolf::audio {

namespace {

// Indices into the work copies, in the order `workCopyNames` lists them.
constexpr std::size_t headerCopy = 0;
constexpr std::size_t audioCopy = 1;

} // namespace

AudioDocument::AudioDocument(std::filesystem::path workFolder, const Clock& clock)
    : files_(workFolder, workCopyNames(), workfile::audioLog, clock)
{
}

WorkCopyNames AudioDocument::workCopyNames()
{
    using namespace workfile;
    return {.copies = {{.prefix = std::string(audioWorkHeader), .undo = std::string(audioUndoHeader)},
                       {.prefix = std::string(audioWorkAudio), .undo = std::string(audioUndoAudio)}},
            .privateFiles = {std::string(audioChunk)},
            .exchangeFiles = {},
            .marker = std::string(audioMarker)};
}

void AudioDocument::open(const std::filesystem::path& audioFile)
{
    // Reading and checking happen before `files_` is touched, so a refused pair leaves the current
    // document unchanged.
    const AudioPair pair = AudioPair::readValidated(audioFile);
    files_.open({pair.headerFile, pair.audioFile}, audioCopy);
    gameAudio_ = pair.audioFile;
    gameHeader_ = pair.headerFile;
    // The table is read back from the work copies, not taken from `pair.table`, so it matches what
    // `files_` holds.
    reread();
    files_.log().startRun(gameAudio_);
}

void AudioDocument::reread()
{
    table_.emplace(files_.read(headerCopy), files_.read(audioCopy));
}

std::vector<std::string> AudioDocument::lines() const
{
    // Nothing is open yet, so the list is empty rather than an error.
    return table_ ? table_->lines() : std::vector<std::string>{};
}

std::string AudioDocument::summary() const
{
    return table_ ? table_->summary() : std::string();
}

std::vector<std::string> AudioDocument::listFile() const
{
    // The list is titled with the game audio path.
    return chunkListFile(gameAudio_.string(), table_.value());
}

Bytes AudioDocument::lineBytes(int line) const
{
    return table_.value().lineBytes(line, gameAudio_);
}

bool AudioDocument::hasBackup() const
{
    // This only asks about a backup once a file is open, so an empty `gameAudio_` is never looked
    // up.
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
    // The old source is dropped first, so a throw from `readValidated` leaves no second audio
    // loaded.
    clearSecond();
    chunkFileMode_ = false;
    const AudioPair pair = AudioPair::readValidated(audioFile);
    // Only the table is kept; the pair's paths are not stored apart from `secondFile_`.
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
    // The chunk is stored as a private work file, and `replace` reads it back from there.
    writeFileAtomic(files_.workCopies().privateFile(workfile::audioChunk), chunk);
    chunkFileBytes_ = chunk;
    secondFile_ = chunkFile;
    // The chunk file shows as a single line with its byte count and its text.
    secondLines_ = {"    " + rightAligned6(static_cast<std::int64_t>(chunk.size())) + " " + chunkText(chunk)};
    chunkFileMode_ = true;
}

void AudioDocument::replace(int target, int source)
{
    std::string entry = "   chunk" + rightAlignedLast(target, 4);
    if (chunkFileMode_) {
        // Opening another game file in between gives the instance new work
        // files, so the chunk file is written again.
        writeFileAtomic(files_.workCopies().privateFile(workfile::audioChunk), chunkFileBytes_);
        entry.append(" ").append(secondFile_.string());
    } else {
        // In audio mode, the chosen source line's bytes are copied into the same private file, so
        // both modes go through one file.
        writeFileAtomic(files_.workCopies().privateFile(workfile::audioChunk),
                        second_.value().lineBytes(source, secondFile_));
        entry += " {chunk" + rightAlignedLast(source, 4) + " " + secondFile_.string();
    }
    // The replacement bytes are read back from disk, so the committed chunk is exactly what was
    // written.
    apply(table_.value().replace(target, readFile(files_.workCopies().privateFile(workfile::audioChunk))), entry);
}

void AudioDocument::insertAfter(int line)
{
    apply(table_.value().insertAfter(line), "     Inserted 1 lines");
}

void AudioDocument::remove(int line)
{
    const ChunkEdit edit = table_.value().remove(line);
    // `removed` is 1, or 0 when the selected line is the extra data.
    apply(edit, "     Deleted  " + std::to_string(edit.removed) + " lines");
}

void AudioDocument::apply(const ChunkEdit& edit, const std::string& entry)
{
    files_.commit({edit.header, edit.audio});
    // The table is rebuilt from the copies just committed before the change is logged.
    reread();
    files_.log().append(entry);
}

void AudioDocument::undo()
{
    files_.undo("   Change Undone");
    reread();
}

Outcome AudioDocument::save(Prompts& prompts)
{
    static const SaveTexts texts{"Save AUDIO files?", " with backup ", " with backup overwriting old"};
    return files_.save(prompts, texts);
}

Outcome AudioDocument::restore(Prompts& prompts)
{
    const Outcome outcome = files_.restore(prompts);
    // A declined restore leaves the copies, so the table needs no reread.
    if (outcome == Outcome::Done) {
        reread();
    }
    return outcome;
}

void AudioDocument::close()
{
    files_.close();
}

} // namespace wolf::audio
