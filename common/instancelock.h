#pragma once

#include <filesystem>
#include <optional>

namespace wolf {

// A lock that a running instance holds on a file in the work folder for as
// long as it lives. The operating system lets go of it when the process ends
// in any way, so a lock that can be taken belongs to no living instance.
class InstanceLock {
public:
    // Takes the lock on `file` (creating the file); nothing when another
    // instance (or another lock in this process) holds it. Throws FileError
    // when the file cannot be created.
    static std::optional<InstanceLock> tryTake(const std::filesystem::path& file);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // Deletes the lock file and lets go of the lock.
    void releaseAndRemove();

private:
    InstanceLock(int descriptor, std::filesystem::path file);

    int descriptor_ = -1;
    std::filesystem::path file_;
};

} // namespace wolf
