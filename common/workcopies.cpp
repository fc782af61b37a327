#include "workcopies.h"

#include "error.h"
#include "files.h"

namespace wolf {

namespace {

constexpr int maxInstances = 1000;

} // namespace

WorkCopies::WorkCopies(std::filesystem::path workFolder, WorkCopyNames names)
    : folder_(std::move(workFolder))
    , names_(std::move(names))
{
}

std::filesystem::path WorkCopies::numbered(const std::string& prefix, int number) const
{
    return folder_ / (prefix + std::to_string(number));
}

std::filesystem::path WorkCopies::lockFile(int number) const
{
    std::filesystem::path file = numbered(names_.copies.front().prefix, number);
    file += ".lock";
    return file;
}

std::filesystem::path WorkCopies::copy(std::size_t index) const
{
    return numbered(names_.copies.at(index).prefix, number_);
}

std::filesystem::path WorkCopies::wk(std::size_t index) const
{
    const WorkCopyNames::Copy& names = names_.copies.at(index);
    return folder_ / ((names.numberedWk ? names.prefix + std::to_string(number_) : names.prefix) + "wk");
}

std::filesystem::path WorkCopies::undoCopy(std::size_t index) const
{
    const WorkCopyNames::Copy& names = names_.copies.at(index);
    return names.numberedUndo ? numbered(names.undo, number_) : folder_ / names.undo;
}

std::vector<std::filesystem::path> WorkCopies::filesOf(int number) const
{
    std::vector<std::filesystem::path> files;
    for (const WorkCopyNames::Copy& names : names_.copies) {
        files.push_back(numbered(names.prefix, number));
        if (names.numberedWk) {
            std::filesystem::path wkFile = files.back();
            wkFile += "wk";
            files.push_back(wkFile);
        }
        if (names.numberedUndo) {
            files.push_back(numbered(names.undo, number));
        }
    }
    for (const std::string& name : names_.privateFiles) {
        files.push_back(numbered(name, number));
    }
    return files;
}

void WorkCopies::removeEndedInstances() const
{
    for (int number = 0; number < maxInstances; ++number) {
        const std::vector<std::filesystem::path> files = filesOf(number);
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

void WorkCopies::claim()
{
    release();
    removeEndedInstances();
    if (!names_.marker.empty()) {
        writeFileAtomic(file(names_.marker), {});
    }
    for (int number = 0; number < maxInstances; ++number) {
        if (fileExists(numbered(names_.copies.front().prefix, number))) {
            continue;
        }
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
    for (std::size_t i = 0; i < names_.copies.size(); ++i) {
        removeFileQuietly(wk(i));
    }
    lock_->releaseAndRemove();
    lock_.reset();
    number_ = -1;
}

void WorkCopies::copyIn(const std::vector<std::filesystem::path>& gameFiles) const
{
    std::vector<FileContents> copies;
    for (std::size_t i = 0; i < gameFiles.size(); ++i) {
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
            writeFileAtomic(wk(i), *contents[i]);
            copies.push_back({copy(i), *contents[i]});
        }
    }
    writeFilesAtomic(copies);
}

void WorkCopies::setUndoPoint() const
{
    std::vector<FileContents> undo;
    for (std::size_t i = 0; i < names_.copies.size(); ++i) {
        undo.push_back({undoCopy(i), read(i)});
    }
    writeFilesAtomic(undo);
}

bool WorkCopies::hasUndo() const
{
    for (std::size_t i = 0; i < names_.copies.size(); ++i) {
        if (!fileExists(undoCopy(i))) {
            return false;
        }
    }
    return true;
}

void WorkCopies::undo() const
{
    std::vector<FileContents> copies;
    for (std::size_t i = 0; i < names_.copies.size(); ++i) {
        copies.push_back({copy(i), readFile(undoCopy(i))});
    }
    writeFilesAtomic(copies);
    dropUndo();
}

void WorkCopies::dropUndo() const
{
    for (std::size_t i = 0; i < names_.copies.size(); ++i) {
        removeFileQuietly(undoCopy(i));
    }
}

void WorkCopies::removeAll()
{
    dropUndo();
    release();
    for (const std::string& name : names_.closeFiles) {
        removeFileQuietly(file(name));
    }
    if (!names_.marker.empty()) {
        removeFileQuietly(file(names_.marker));
    }
}

} // namespace wolf
