/*
 * Implements InstanceLock with flock on a lock file. tryTake opens or creates the file, takes an
 * exclusive non-blocking lock and keeps the descriptor open. The lock lasts exactly as long as
 * that descriptor, so destruction or move-assignment over a held lock releases it, and
 * releaseAndRemove also deletes the file.
 */
#include "instancelock.h"

#include "error.h"
#include "files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace wolf {

std::optional<InstanceLock> InstanceLock::tryTake(const std::filesystem::path& file)
{
    // Loops until the lock is on the file the path names right now.
    for (;;) {
        // O_CLOEXEC keeps child processes from inheriting the descriptor and holding the lock
        // after this process ends.
        const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            throw FileError(file, std::string("cannot create the instance lock: ") + std::strerror(errno));
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int reason = errno;
            ::close(descriptor);
            // EWOULDBLOCK means another open of the file holds it, which also covers a second open
            // in this same process, since flock locks belong to the open file description.
            if (reason == EWOULDBLOCK) {
                return std::nullopt;
            }
            throw FileError(file, std::string("cannot lock: ") + std::strerror(reason));
        }
        // The file may have been deleted by its previous owner between the
        // open and the lock; then the lock is on a file nobody else sees.
        struct stat locked {};
        struct stat named {};
        // Inode and device must match; on a mismatch or a failed stat, the descriptor is closed
        // and the loop opens the current file, or creates a new one.
        if (::fstat(descriptor, &locked) == 0 && ::stat(file.c_str(), &named) == 0 && locked.st_ino == named.st_ino
            && locked.st_dev == named.st_dev) {
            return InstanceLock(descriptor, file);
        }
        ::close(descriptor);
    }
}

InstanceLock::InstanceLock(int descriptor, std::filesystem::path file)
    : descriptor_(descriptor)
    , file_(std::move(file))
{
}

// The moved-from object gets -1, so its destructor closes nothing.
InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1))
    , file_(std::move(other.file_))
{
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
        descriptor_ = std::exchange(other.descriptor_, -1);
        file_ = std::move(other.file_);
    }
    return *this;
}

InstanceLock::~InstanceLock()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

void InstanceLock::releaseAndRemove()
{
    if (descriptor_ >= 0) {
        // The file is removed before the descriptor is closed, so a process that then gets the
        // lock on the old file finds the name gone or changed and retries.
        removeFileQuietly(file_);
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

} // namespace wolf
