#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wolf {

// A game backup is a byte copy beside the game file, named file name + "bk".
std::filesystem::path backupPathOf(const std::filesystem::path& gameFile);

bool hasBackup(const std::filesystem::path& gameFile);

// "backup of " + the backup's modification date and time when it exists,
// else "backup"; the editors name the backup by it in their questions.
std::string backupDescription(const std::filesystem::path& gameFile);

// Copies each game file to its backup (overwriting). A failing copy throws:
// a save must not go on believing it has a backup.
void makeBackups(const std::vector<std::filesystem::path>& gameFiles);

// Copies the backups back over their game files, all of them or none.
void restoreBackups(const std::vector<std::filesystem::path>& gameFiles);

void deleteBackups(const std::vector<std::filesystem::path>& gameFiles);

} // namespace wolf
