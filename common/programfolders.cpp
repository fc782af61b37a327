/*
 * Chooses the program's data and work folders. Data is the program folder when it holds hexe.txt,
 * else the installed data folder relative to it when that one holds the marker, else the program
 * folder. Work is the chosen folder when one is given, the user folder when the program folder is
 * not the data folder or cannot be written, and it is created before returning.
 */
#include "programfolders.h"

#include "error.h"

#include <unistd.h>

namespace wolf {

namespace fs = std::filesystem;

namespace {

// The file that marks a folder of supplied data.
constexpr const char* dataMarker = "hexe.txt";

bool canWrite(const fs::path& folder)
{
    // access tests the real user id's write permission.
    return ::access(folder.c_str(), W_OK) == 0;
}

} // namespace

fs::path suppliedDataFolder(const fs::path& programFolder)
{
    std::error_code error;
    if (fs::exists(programFolder / dataMarker, error)) {
        return programFolder;
    }
    // WOLF_INSTALLED_DATA is joined to the program folder and normalized lexically, folding ".."
    // parts without touching the disk.
    const fs::path installed = (programFolder / WOLF_INSTALLED_DATA).lexically_normal();
    return fs::exists(installed / dataMarker, error) ? installed : programFolder;
}

ProgramFolders programFolders(const fs::path& programFolder, const fs::path& userFolder,
                              const std::optional<fs::path>& chosenWork)
{
    ProgramFolders folders{programFolder, suppliedDataFolder(programFolder)};
    if (chosenWork) {
        folders.work = *chosenWork;
    } else if (folders.data != programFolder || !canWrite(programFolder)) {
        folders.work = userFolder;
    }
    std::error_code error;
    // Creates the work folder and any missing parents; existing ones are fine, and a failure
    // throws FileError with the system message.
    fs::create_directories(folders.work, error);
    if (error) {
        throw FileError(folders.work, error.message());
    }
    return folders;
}

} // namespace wolf
