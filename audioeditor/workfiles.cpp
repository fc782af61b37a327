/*
 * Keeps the audio editor's files in a work folder: numbered work copies of the game's audio and
 * header, the "wk" staging files beside them, and the undo copies, marker and chunk file that all
 * instances of the folder share. open has to run first, because removeWorkCopies does nothing
 * while number_ is still -1. Commits go through the staging files, and setUndoPoint and undo copy
 * the pair to and from "aud" and "auh".
 */
#include "workfiles.h"

#include "common/files.h"
#include "common/workfiles.h"

namespace wolf::audio {

namespace {

std::filesystem::path withWk(std::filesystem::path path)
{
    // The suffix is appended to the file name itself, so it becomes part of the name and is not
    // added as a new path component.
    path += "wk";
    return path;
}

} // namespace

WorkFiles::WorkFiles(std::filesystem::path workFolder)
    : folder_(std::move(workFolder))
{
}

std::filesystem::path WorkFiles::audio() const
{
    return numberedFile(folder_, "audio", number_);
}
std::filesystem::path WorkFiles::header() const
{
    return numberedFile(folder_, "auhed", number_);
}
std::filesystem::path WorkFiles::audioWk() const
{
    return withWk(audio());
}
std::filesystem::path WorkFiles::headerWk() const
{
    return withWk(header());
}

void WorkFiles::removeWorkCopies()
{
    if (number_ >= 0) {
        for (const auto& file : {audio(), header(), audioWk(), headerWk()}) {
            removeFileQuietly(file);
        }
    }
}

void WorkFiles::open(const std::filesystem::path& gameAudio, const std::filesystem::path& gameHeader)
{
    removeWorkCopies();
    removeStaleWorkFiles(folder_, "audi", {"audio", "auhed"});
    writeFileAtomic(marker(), {});
    number_ = smallestFreeNumber(folder_, "audio");
    copyIn(gameAudio, gameHeader);
}

void WorkFiles::copyIn(const std::filesystem::path& gameAudio, const std::filesystem::path& gameHeader)
{
    copyFileAtomic(gameHeader, header());
    copyFileAtomic(gameAudio, audio());
}

Bytes WorkFiles::readAudio() const
{
    return readFile(audio());
}

Bytes WorkFiles::readHeader() const
{
    return readFile(header());
}

void WorkFiles::commit(const Bytes& header, const Bytes* audio)
{
    // Both staging files are written in full before either work copy is overwritten, so a failed
    // write leaves the work copies untouched. A null audio means only the header is rewritten.
    if (audio != nullptr) {
        writeFileAtomic(audioWk(), *audio);
    }
    writeFileAtomic(headerWk(), header);
    if (audio != nullptr) {
        copyFileAtomic(audioWk(), this->audio());
    }
    copyFileAtomic(headerWk(), this->header());
}

void WorkFiles::setUndoPoint()
{
    copyFileAtomic(header(), undoHeader());
    copyFileAtomic(audio(), undoAudio());
}

bool WorkFiles::hasUndo() const
{
    // Both copies must exist; if either one is missing, there is no undo.
    return fileExists(undoHeader()) && fileExists(undoAudio());
}

void WorkFiles::undo()
{
    copyFileAtomic(undoHeader(), header());
    copyFileAtomic(undoAudio(), audio());
    // The undo copies are deleted after they are restored, so hasUndo becomes false and a second
    // undo needs a new setUndoPoint first.
    removeFileQuietly(undoAudio());
    removeFileQuietly(undoHeader());
}

void WorkFiles::removeAll()
{
    removeWorkCopies();
    for (const auto& file : {undoAudio(), undoHeader(), marker(), chunk()}) {
        removeFileQuietly(file);
    }
}

} // namespace wolf::audio
