/*
 * Keeps one editor instance's numbered files in a work folder that other instances share. claim()
 * has to come before any path that uses the number: it sweeps away files of ended instances, then
 * holds an InstanceLock on the lowest free number as proof that this instance lives. copyIn,
 * commit and undo rewrite the work copies through writeFilesAtomic, and setUndoPoint saves them
 * first. release and removeAll delete the instance's own files, and the shared files go only when
 * no other instance holds a lock.
 */
#include "workcopies.h"

#include "error.h"
#include "files.h"

namespace wolf {

namespace {

// Numbers 0 to 999 are scanned; with all of them taken, claim throws.
constexpr int maxInstances = 1000;

} // namespace

WorkCopies::WorkCopies(std::filesystem::path workFolder, WorkCopyNames names)
    : folder_(std::move(workFolder))
    , names_(std::move(names))
{
}

// The number follows the prefix directly: "vswap" and 3 give "vswap3".
std::filesystem::path WorkCopies::numbered(std::string_view prefix, int number) const
{
    return folder_ / (std::string(prefix) + std::to_string(number));
}

// The number goes before the first dot: "sound.wav" and 0 give "sound0.wav", "a.b.c" and 2 give
// "a2.b.c", and a name without a dot gets it at the end.
std::filesystem::path WorkCopies::numberedBeforeExtension(std::string_view name, int number) const
{
    const std::size_t dot = name.find('.');
    const std::string_view stem = name.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
    return folder_ / (std::string(stem) + std::to_string(number) + std::string(extension));
}

// Uses the held number, so it names the right file only after claim.
std::filesystem::path WorkCopies::privateFile(std::string_view name) const
{
    return numberedBeforeExtension(name, number_);
}

// Named after the first copy's prefix, so names_.copies must hold at least one entry.
std::filesystem::path WorkCopies::lockFile(int number) const
{
    std::filesystem::path file = numbered(names_.copies.front().prefix, number);
    file += ".lock";
    return file;
}

std::filesystem::path WorkCopies::copy(std::size_t index) const
{
    // at() throws std::out_of_range for an index past the named copies.
    return numbered(names_.copies.at(index).prefix, number_);
}

std::filesystem::path WorkCopies::wk(std::size_t index) const
{
    std::filesystem::path file = copy(index);
    file += "wk";
    return file;
}

std::filesystem::path WorkCopies::undoCopy(std::size_t index) const
{
    return numbered(names_.copies.at(index).undo, number_);
}

// Lists every file one number owns; exchange files and the marker are left out, so sweeps and
// release never delete them.
std::vector<std::filesystem::path> WorkCopies::filesOf(int number) const
{
    std::vector<std::filesystem::path> files;
    for (const WorkCopyNames::Copy& names : names_.copies) {
        files.push_back(numbered(names.prefix, number));
        std::filesystem::path wkFile = files.back();
        wkFile += "wk";
        files.push_back(wkFile);
        if (!names.undo.empty()) {
            files.push_back(numbered(names.undo, number));
        }
    }
    for (const std::string& name : names_.privateFiles) {
        files.push_back(numberedBeforeExtension(name, number));
    }
    return files;
}

// A number with no file at all is skipped. Otherwise taking its lock proves the owner has ended,
// and its files are deleted. A lock held by a living instance cannot be taken, so its files stay.
void WorkCopies::removeEndedInstances() const
{
    for (int number = 0; number < maxInstances; ++number) {
        const std::vector<std::filesystem::path> files = filesOf(number);
        // A lock file on its own counts too, so a leftover lock is cleared as well.
        bool any = fileExists(lockFile(number));
        for (const auto& file : files) {
            any = any || fileExists(file);
        }
        if (!any) {
            continue;
        }
        std::optional<InstanceLock> owner = InstanceLock::tryTake(lockFile(number));
        if (owner) {
            for (const auto& file : files) {
                removeFileQuietly(file);
            }
            owner->releaseAndRemove();
        }
    }
}

// release comes first so this instance's old number is freed. The sweep runs before the scan so
// that numbers left by ended instances show as free.
void WorkCopies::claim()
{
    release();
    removeEndedInstances();
    if (!names_.marker.empty()) {
        writeFileAtomic(file(names_.marker), {});
    }
    for (int number = 0; number < maxInstances; ++number) {
        // After the sweep, an existing work copy belongs to a living instance, so its number is
        // passed over.
        if (fileExists(numbered(names_.copies.front().prefix, number))) {
            continue;
        }
        // The lock can still fail for a number whose owner has not written its copy yet; the scan
        // then moves on, so with 0 and 1 held the result is 2.
        if (std::optional<InstanceLock> lock = InstanceLock::tryTake(lockFile(number))) {
            lock_ = std::move(lock);
            number_ = number;
            return;
        }
    }
    throw FileError(folder_, "every work copy number is in use by a running editor");
}

void WorkCopies::release()
{
    if (!claimed()) {
        return;
    }
    for (const auto& file : filesOf(number_)) {
        removeFileQuietly(file);
    }
    // The files go while the lock is still held, so no other instance's sweep can take this number
    // partway through.
    lock_->releaseAndRemove();
    lock_.reset();
    number_ = -1;
}

void WorkCopies::copyIn(const std::vector<std::filesystem::path>& gameFiles) const
{
    std::vector<FileContents> copies;
    for (std::size_t i = 0; i < gameFiles.size(); ++i) {
        // All game files are read before anything is written, so a failed read leaves the work
        // copies as they were.
        copies.push_back({copy(i), readFile(gameFiles[i])});
    }
    writeFilesAtomic(copies);
}

Bytes WorkCopies::read(std::size_t index) const
{
    return readFile(copy(index));
}

void WorkCopies::commit(const std::vector<std::optional<Bytes>>& contents) const
{
    std::vector<FileContents> copies;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (contents[i]) {
            // Each new content reaches its "wk" file before the work copies are replaced together,
            // so a copy of the change exists before the swap.
            writeFileAtomic(wk(i), *contents[i]);
            copies.push_back({copy(i), *contents[i]});
        }
    }
    writeFilesAtomic(copies);
}

void WorkCopies::setUndoPoint() const
{
    std::vector<FileContents> undo;
    // Saves the current work copies, for the copies that have an undo name only.
    for (std::size_t i = 0; i < names_.copies.size(); ++i) {
        if (hasUndoCopy(i)) {
            undo.push_back({undoCopy(i), read(i)});
        }
    }
    writeFilesAtomic(undo);
}

bool WorkCopies::hasUndo() const
{
    for (std::size_t i = 0; i < names_.copies.size(); ++i) {
        if (hasUndoCopy(i) && !fileExists(undoCopy(i))) {
            return false;
        }
    }
    // Every undo copy that has a name must exist; without any undo names the result depends only
    // on claimed().
    return claimed();
}

void WorkCopies::undo() const
{
    std::vector<FileContents> copies;
    for (std::size_t i = 0; i < names_.copies.size(); ++i) {
        if (hasUndoCopy(i)) {
            copies.push_back({copy(i), readFile(undoCopy(i))});
        }
    }
    writeFilesAtomic(copies);
    // The undo point is dropped after the restore, so a second undo finds nothing to put back.
    dropUndo();
}

void WorkCopies::dropUndo() const
{
    // Without a number the undo names would carry -1 and name no file of this instance.
    if (!claimed()) {
        return;
    }
    for (std::size_t i = 0; i < names_.copies.size(); ++i) {
        if (hasUndoCopy(i)) {
            removeFileQuietly(undoCopy(i));
        }
    }
}

bool WorkCopies::hasUndoCopy(std::size_t index) const
{
    return !names_.copies.at(index).undo.empty();
}

bool WorkCopies::otherInstanceLives() const
{
    for (int number = 0; number < maxInstances; ++number) {
        // This instance's own number is skipped, since its lock is held by lock_.
        if (number == number_ || !fileExists(lockFile(number))) {
            continue;
        }
        // A lock that can be taken belongs to an instance that has ended.
        std::optional<InstanceLock> ended = InstanceLock::tryTake(lockFile(number));
        if (!ended) {
            return true;
        }
        // The lock of an ended instance is released and its file removed, so later scans skip that
        // number.
        ended->releaseAndRemove();
    }
    return false;
}

void WorkCopies::removeAll()
{
    // The instance's own files and number go whether or not others live.
    release();
    if (otherInstanceLives()) {
        return;
    }
    for (const std::string& name : names_.exchangeFiles) {
        removeFileQuietly(file(name));
    }
    if (!names_.marker.empty()) {
        removeFileQuietly(file(names_.marker));
    }
}

} // namespace wolf
