// The document's level exchange: Floedit level files, the level another
// running editor exported, and the level of a saved game.
#include "mapdocument.h"

#include "mapeditor/mapfile/lvlfile.h"

#include "common/error.h"
#include "common/files.h"
#include "common/workfiles.h"

namespace wolf::maps {

namespace {

constexpr const char* keepNewLevel = "Keep the new level?";

} // namespace

void MapDocument::exportLevel(const std::filesystem::path& path) const
{
    writeFileAtomic(path, exportLevelFile(level_, path));
    if (workspace_.folder.empty() || !map_) {
        return;
    }
    const std::string entry = map_->store().listEntry(currentListPosition());
    writeLinesAtomic(workspace_.folder / workfile::mapExchangeNote, {map_->path().string(), entry.substr(0, 4)});
}

void MapDocument::importFromFile(const std::filesystem::path& path, const std::function<void()>& show)
{
    importLevel(path, " imported from " + path.string(), show);
}

void MapDocument::importFromOtherInstance(const std::function<void()>& show)
{
    const std::filesystem::path mes = workspace_.folder / workfile::mapExchangeNote;
    const std::vector<std::string> lines = readLines(mes);
    if (lines.size() < 2) {
        throw FileError(mes, "does not name the exported map file and level");
    }
    importLevel(workspace_.folder / workfile::mapExchangeLevel, " imported from " + lines[0] + " level" + lines[1],
                show);
}

void MapDocument::importLevel(const std::filesystem::path& path, const std::string& note,
                              const std::function<void()>& show)
{
    const Bytes file = readFile(path);
    const LevelSnapshot before = LevelSnapshot::take(level_, title());
    // Reads nothing into the level when the file is damaged.
    maps::importLevelFile(file, path, level_.planes(), level_);
    importNote_ = note;
    undo_ = before;
    undoIsImport_ = true;
    show();
    const bool keep = prompts_.ask(MessageKind::Confirmation, keepNewLevel);
    if (keep) {
        (void)map_->store().store(currentFile_, level_, level_.width(), level_.height(), importNote_);
        // Loading the stored level back forgets the undo point; the import
        // keeps it.
        load(currentFile_);
        maps::importLevelFile(file, path, level_.planes(), level_);
        undo_ = before;
        undoIsImport_ = true;
        ++storeChanges_;
    } else {
        before.restoreInto(level_);
    }
    show();
    exportForOtherInstances();
    log(map_->store().store(currentFile_, level_, level_.width(), level_.height(), importNote_));
    if (levelChanges_ > 0) {
        // The old level's changes went into the store with it.
        ++storeChanges_;
        levelChanges_ = 0;
    }
    // The stored level differs from the undo point: undoing counts a change.
    savedSinceUndoPoint_ = true;
}

bool MapDocument::openSavedGame(const std::filesystem::path& path)
{
    LevelBuffer level;
    SavedGameRead read = readSavedGame(readFile(path), path, level_.planes(), level);
    for (const SavedGameMessage& message : read.game.messages) {
        prompts_.tell(message.kind, message.text);
    }
    if (!read.found) {
        prompts_.tell(MessageKind::Error, noLevelFoundMessage(path));
        return false;
    }
    level.ignoreFloors = level_.ignoreFloors;
    level_ = std::move(level);
    forgetLevelChanges();
    // The user agreed to leave the map file's changes; its commands stay off
    // until a map file is opened again.
    storeChanges_ = 0;
    savedGame_ = std::move(read.game);
    return true;
}

} // namespace wolf::maps
