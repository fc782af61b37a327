/*
 * Gives a test run its own copy of a game folder under a per-user scratch folder. userFolder makes
 * or checks that per-user folder. The constructor first clears run folders whose owners have
 * ended, then makes a private "run-" folder, takes the owner lock inside it, and copies the game's
 * top-level files into its "game" subfolder; put replaces one of those files atomically. The lock
 * held for the object's life is what removeLeftOvers tests: a run folder whose lock can be taken
 * belongs to no living process. The members must stay in this order, because owner_ and game_ are
 * built from folder_.path().
 */
#include "scratchgame.h"

#include "common/error.h"
#include "common/files.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace wolf::game {

namespace {

constexpr const char* ownerLockName = "owner.lock";
constexpr const char* runPrefix = "run-";
// A folder this young without its owner's lock may be one being made now.
constexpr auto makingTime = std::chrono::minutes(1);

// A run folder is a real directory, not a symlink, whose name starts with "run-"; a check that
// fails with an error counts as false.
bool isRunFolder(const std::filesystem::directory_entry& entry)
{
    std::error_code error;
    return entry.is_directory(error) && !entry.is_symlink(error)
           && entry.path().filename().string().starts_with(runPrefix);
}

// The constructor makes the run folder before it creates the lock file, so a lockless folder
// written to less than a minute ago is left alone; if its time cannot be read, it does not count
// as being made.
bool beingMade(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::exists(folder / ownerLockName, error)) {
        return false;
    }
    const auto changed = std::filesystem::last_write_time(folder, error);
    return !error && std::filesystem::file_time_type::clock::now() - changed < makingTime;
}

// The user's folder once the copies of ended runs are gone from it.
const std::filesystem::path& withoutLeftOvers(const std::filesystem::path& userFolder)
{
    // Called from the first member initializer, so old runs are cleared before this object's own
    // folder exists, and that folder can never be taken for a leftover.
    ScratchGame::removeLeftOvers(userFolder);
    return userFolder;
}

} // namespace

std::filesystem::path ScratchGame::userFolder(const std::filesystem::path& temporaryFolder)
{
    // The numeric user id in the name gives each user a separate folder under a temporary folder
    // they share.
    const std::filesystem::path folder = temporaryFolder / ("wolf-test-game-" + std::to_string(::getuid()));
    // mkdir asks for 0700, still subject to the umask; an existing folder (EEXIST) is accepted
    // here and vetted below.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw FileError(folder, std::string("cannot make the scratch folder: ") + std::strerror(errno));
    }
    // In a temporary folder every user can write to, the name may have been
    // taken by someone else first: use it only when it is ours alone.
    struct stat found {};
    // lstat rather than stat, so a symlink planted under the name fails S_ISDIR instead of being
    // followed; the folder must also belong to this uid and give no permission bits to group or
    // others.
    if (::lstat(folder.c_str(), &found) != 0 || !S_ISDIR(found.st_mode) || found.st_uid != ::getuid()
        || (found.st_mode & 077) != 0) {
        throw FileError(folder, "is not a folder of this user's alone; remove it or set TMPDIR to another folder");
    }
    return folder;
}

ScratchGame::ScratchGame(const std::filesystem::path& gameFolder, const std::filesystem::path& userFolder)
    : folder_(withoutLeftOvers(userFolder), runPrefix)
    , owner_(InstanceLock::tryTake(folder_.path() / ownerLockName))
    , game_(folder_.path() / "game")
{
    // Only regular files are copied, so subfolders and other entries are skipped; any
    // filesystem_error becomes a FileError naming the failing path, or the source game folder when
    // the error carries no path.
    try {
        std::filesystem::create_directory(game_);
        for (const auto& entry : std::filesystem::directory_iterator(gameFolder)) {
            if (entry.is_regular_file()) {
                std::filesystem::copy_file(entry.path(), game_ / entry.path().filename());
            }
        }
    } catch (const std::filesystem::filesystem_error& error) {
        throw FileError(error.path1().empty() ? gameFolder : error.path1(),
                        "cannot be copied for the test: " + error.code().message());
    }
}

void ScratchGame::put(const std::string& name, const Bytes& contents) const
{
    const std::filesystem::path bare(name);
    // The name must be one path component: "a/b" has filename "b" and is refused, and "." and ".."
    // equal their own filename, so they are refused by name; writes therefore stay inside game_.
    if (name.empty() || bare.filename() != bare || name == "." || name == "..") {
        throw FileError(name, "is not a file name of the game folder");
    }
    writeFileAtomic(game_ / bare, contents);
}

void ScratchGame::removeLeftOvers(const std::filesystem::path& userFolder)
{
    std::error_code error;
    // The error-code form means a missing or unreadable userFolder gives no entries instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(userFolder, error)) {
        if (!isRunFolder(entry) || beingMade(entry.path())) {
            continue;
        }
        // Its owner holds the lock while it lives.
        if (InstanceLock::tryTake(entry.path() / ownerLockName)) {
            std::error_code ignored;
            // Removal errors are ignored, so a folder that cannot be removed is simply tried again
            // by a later run.
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

} // namespace wolf::game
