#pragma once

#include "files.h"
#include "prompts.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wolf {

// What an editor asks and logs when it saves its game files.
struct SaveTexts {
    std::string question;      // "Save AUDIO files?"
    std::string newBackupNote; // logged when a first backup was made
    std::string oldBackupNote; // logged when an existing backup was overwritten
};

// "Save to game": asks `question`, offers the backup of every game file
// (asking by the backup of `mainFile`), then writes `contents` over the game
// files, all of them or none. Returns the note for the log line, nothing when
// the question was answered No. File problems throw FileError.
[[nodiscard]] std::optional<std::string> saveToGame(Prompts& prompts, const SaveTexts& texts,
                                                    const std::filesystem::path& mainFile,
                                                    const std::vector<FileContents>& contents);

// "Restore game": asks "Restore from backup?", copies the backups over the
// game files (all or none), then asks "Delete backup?". Returns the note for
// the log line (" (deleted)" or empty), nothing when the first question was
// answered No.
[[nodiscard]] std::optional<std::string> restoreGame(Prompts& prompts,
                                                     const std::vector<std::filesystem::path>& gameFiles);

} // namespace wolf
