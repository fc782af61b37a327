/*
 * Runs the confirmation dialogs for saving and restoring game files, and calls the backup and
 * atomic-write helpers as the answers allow. An empty optional means the first question was
 * declined; an empty string means the work was done with nothing to add to the log.
 */
#include "gamesave.h"

#include "backup.h"

namespace wolf {

std::optional<std::string> saveToGame(Prompts& prompts, const SaveTexts& texts, const std::filesystem::path& mainFile,
                                      const std::vector<FileContents>& contents)
{
    if (!prompts.ask(MessageKind::Confirmation, texts.question)) {
        return std::nullopt;
    }
    const bool hadBackup = hasBackup(mainFile);
    std::string note;
    // The wording depends on whether mainFile already has a backup; answering No still writes the
    // files, just without a fresh backup, and the note stays empty.
    if (prompts.ask(MessageKind::Confirmation, hadBackup ? "Overwrite old backup?" : "No backup. Create one?")) {
        std::vector<std::filesystem::path> gameFiles;
        for (const FileContents& file : contents) {
            gameFiles.push_back(file.path);
        }
        // Backups are taken from the current game files, so this must come before writeFilesAtomic
        // replaces them.
        makeBackups(gameFiles);
        note = hadBackup ? texts.oldBackupNote : texts.newBackupNote;
    }
    writeFilesAtomic(contents);
    return note;
}

std::optional<std::string> restoreGame(Prompts& prompts, const std::vector<std::filesystem::path>& gameFiles)
{
    if (!prompts.ask(MessageKind::Confirmation, "Restore from backup?")) {
        return std::nullopt;
    }
    restoreBackups(gameFiles);
    // Deletion is offered only after the restore has returned without throwing.
    if (prompts.ask(MessageKind::Confirmation, "Delete backup?")) {
        deleteBackups(gameFiles);
        return std::string(" (deleted)");
    }
    return std::string();
}

} // namespace wolf
