/*
 * Backups are whole-file copies at the game path with "bk" appended. Making and restoring both
 * read every source file first, then write the whole set in one atomic write.
 */
#include "backup.h"

#include "clock.h"
#include "files.h"

namespace wolf {

std::filesystem::path backupPathOf(const std::filesystem::path& gameFile)
{
    std::filesystem::path backup = gameFile;
    // Appends to the file name itself, so "VSWAP" becomes "VSWAPbk".
    backup += "bk";
    return backup;
}

bool hasBackup(const std::filesystem::path& gameFile)
{
    return fileExists(backupPathOf(gameFile));
}

std::string backupDescription(const std::filesystem::path& gameFile)
{
    if (!hasBackup(gameFile)) {
        return "backup";
    }
    return "backup of " + formatDateTime(modificationTime(backupPathOf(gameFile)));
}

void makeBackups(const std::vector<std::filesystem::path>& gameFiles)
{
    std::vector<FileContents> backups;
    for (const auto& file : gameFiles) {
        // Every file is read before anything is written.
        backups.push_back({backupPathOf(file), readFile(file)});
    }
    writeFilesAtomic(backups);
}

void restoreBackups(const std::vector<std::filesystem::path>& gameFiles)
{
    std::vector<FileContents> restored;
    for (const auto& file : gameFiles) {
        restored.push_back({file, readFile(backupPathOf(file))});
    }
    writeFilesAtomic(restored);
}

void deleteBackups(const std::vector<std::filesystem::path>& gameFiles)
{
    for (const auto& file : gameFiles) {
        removeFileQuietly(backupPathOf(file));
    }
}

} // namespace wolf
