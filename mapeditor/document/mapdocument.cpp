/*
 * Ties the opened MapFile, the level buffer being edited and a one-step LevelSnapshot undo point
 * into one document. levelChanges_ counts edits of the current level that are not yet in the level
 * store, and storeChanges_ counts stored changes that are not yet saved; hasUnsavedChanges
 * combines the two. Opening goes through reopen, which commits only after the file and its first
 * level have been read. Leaving a level goes through askKeepLevelChanges before load, and edits
 * begin with beginChange. The work files are claimed in the constructor and removed by close and
 * the destructor.
 */
#include "mapdocument.h"

#include "mapdocumenttexts.h"

#include "mapeditor/mapfile/lvlfile.h"
#include "mapeditor/mapfile/maptexts.h"

#include "common/backup.h"
#include "common/error.h"
#include "common/files.h"
#include "common/workfiles.h"

#include <algorithm>

namespace wolf::maps {

namespace {

WorkCopyNames mapWorkFiles()
{
    using namespace workfile;
    // The single copy listed here is the one workFile() reaches as copy(0). The two private files
    // are the targets changeLevelCount passes on.
    return {.copies = {{.prefix = std::string(mapWork), .undo = {}}},
            .privateFiles = {std::string(mapLevelCountMaps), std::string(mapLevelCountHead)},
            .exchangeFiles = {std::string(mapExchangeLevel), std::string(mapExchangeNote),
                              std::string(mapOldExchangeLevel)},
            .marker = {}};
}

} // namespace

MapDocument::MapDocument(MapWorkspace workspace, Prompts& prompts, RandomSource& random)
    : workspace_(std::move(workspace))
    , prompts_(prompts)
    , random_(random)
{
    // Without a folder there is no WorkCopies, so workFile() stays empty and changeLevelCount
    // throws.
    if (workspace_.folder.empty()) {
        return;
    }
    workFiles_.emplace(workspace_.folder, mapWorkFiles());
    try {
        // A failed claim is only reported: claimed() stays false, so no work file is attached and
        // the store lives in memory.
        workFiles_->claim();
    } catch (const FileError& error) {
        prompts_.tell(MessageKind::Error, error.what());
    }
}

MapDocument::~MapDocument()
{
    close();
}

std::filesystem::path MapDocument::workFile() const
{
    return workFiles_ && workFiles_->claimed() ? workFiles_->copy(0) : std::filesystem::path();
}

void MapDocument::close()
{
    if (workFiles_) {
        workFiles_->removeAll();
    }
}

bool MapDocument::open(const std::filesystem::path& mapPath)
{
    // Opening a map file turns ignoring floors off; a failed opening keeps it.
    if (!reopen(mapPath, false)) {
        return false;
    }
    // A new map file: no import is pending and no saved game is shown.
    importNote_.clear();
    savedGame_.reset();
    // The log run starts only after a successful opening.
    if (workspace_.log) {
        workspace_.log->startRun(mapPath);
    }
    return true;
}

bool MapDocument::reopen(const std::filesystem::path& mapPath, bool keepIgnoreFloors)
{
    OpenHooks hooks{random_, askLevelSize, progress};
    OpenResult opened = MapFile::open(mapPath, hooks);
    // On failure nothing of the document has been touched, so the previous map file stays open.
    if (!opened.file) {
        prompts_.tell(MessageKind::Error, opened.fatalMessage);
        return false;
    }
    if (!opened.leftOut.empty()) {
        std::string text = mapPath.string() + ": left out of the level list:";
        for (const std::string& reason : opened.leftOut) {
            text += "\n" + reason;
        }
        prompts_.tell(MessageKind::Warning, text);
    }
    // Everything that can fail happens before the document changes.
    auto level = std::make_unique<LevelBuffer>();
    // Only the callers that pass true (restore, level count change) carry the old flag over; open
    // always starts with floors not ignored.
    level->ignoreFloors = keepIgnoreFloors && level_.ignoreFloors;
    const int first = opened.file->store().filePositionOf(0);
    const LoadReport report = opened.file->store().load(first, *level, LoadOptions{definitionsDefineFloorRange, true});
    // The work file is attached only when one was claimed; otherwise stores stay in memory.
    if (const std::filesystem::path file = workFile(); !file.empty()) {
        opened.file->store().attachWorkFile(file);
    }
    map_ = std::move(opened.file);
    level_ = std::move(*level);
    panelMessage_ = opened.panelMessage;
    spear_ = looksLikeSpear(map_->levelCount());
    // A fresh file has no stored changes; loaded() then clears the level changes and the undo
    // point.
    storeChanges_ = 0;
    loaded(first, report);
    return true;
}

void MapDocument::load(int filePosition)
{
    loaded(filePosition, map_->store().load(filePosition, level_, LoadOptions{definitionsDefineFloorRange, false}));
}

void MapDocument::loaded(int filePosition, const LoadReport& report)
{
    lastLoad_ = report;
    currentFile_ = filePosition;
    // Remembered so that answering No in askKeepLevelChanges can put this title back into the
    // store.
    loadedTitle_ = title();
    forgetLevelChanges();
    for (const std::string& message : lastLoad_.messages) {
        prompts_.tell(MessageKind::Information, message);
    }
}

void MapDocument::forgetLevelChanges()
{
    levelChanges_ = 0;
    undo_.reset();
    savedSinceUndoPoint_ = false;
}

GameType MapDocument::gameType() const
{
    return nameGameType(spear_, map_->levelCount(), map_->isMaptemp());
}

std::string MapDocument::caption() const
{
    return mapCaption(map_->path(), gameType());
}

void MapDocument::chooseLevel(int listPosition)
{
    // The return value is ignored: the chosen level is loaded whether or not the changes were
    // kept.
    const int chosen = map_->store().filePositionOf(listPosition);
    (void)askKeepLevelChanges();
    load(chosen);
}

bool MapDocument::settleLevelChanges()
{
    // A saved game is never stored into the map's level store, so nothing is asked and nothing is
    // reloaded.
    if (savedGame_ || !askKeepLevelChanges()) {
        return false;
    }
    load(currentFile_);
    return true;
}

bool MapDocument::askKeepLevelChanges()
{
    // Without level changes there is nothing to ask, and the caller reloads nothing.
    if (levelChanges_ == 0) {
        return false;
    }
    if (prompts_.ask(MessageKind::Confirmation, texts::keepResize)) {
        storeLevel();
    } else {
        // The title is part of the discarded changes.
        map_->store().setName(currentListPosition(), loadedTitle_);
    }
    return true;
}

LevelBuffer& MapDocument::beginChange()
{
    // Each call replaces the previous point, so UNDO reaches back only one change.
    undo_ = LevelSnapshot::take(level_, title());
    savedSinceUndoPoint_ = false;
    undoIsImport_ = false;
    undoIsRename_ = false;
    ++levelChanges_;
    return level_;
}

void MapDocument::setTitle(const std::string& latin1)
{
    const std::string name = latin1.substr(0, LevelHeader::nameSize);
    if (name == title()) {
        return;
    }
    // Typing a name is one change: UNDO gives the name before the typing.
    if (!undoIsRename_ || !undo_ || levelChanges_ == 0) {
        beginChange();
        undoIsRename_ = true;
    }
    map_->store().setName(currentListPosition(), name);
}

void MapDocument::undo()
{
    if (!undo_) {
        return;
    }
    undo_->restoreInto(level_);
    map_->store().setName(currentListPosition(), undo_->title());
    undo_.reset();
    if (undoIsImport_) {
        // The import went into the level store: the level it replaced goes
        // back there too, logged as a plain change.
        importNote_.clear();
        undoIsImport_ = false;
        levelChanges_ = 0;
        storeLevel();
        return;
    }
    // After a save the level put back differs from the game files again.
    levelChanges_ = savedSinceUndoPoint_ ? 1 : std::max(levelChanges_ - 1, 0);
}

bool MapDocument::confirmDiscard()
{
    return !hasUnsavedChanges() || prompts_.ask(MessageKind::Confirmation, "Close without saving?");
}

void MapDocument::storeLevel()
{
    // The level is stored at its current size. loadedTitle_ follows, so a later No keeps this
    // title.
    log(map_->store().store(currentFile_, level_, level_.width(), level_.height(), importNote_));
    loadedTitle_ = title();
    ++storeChanges_;
}

bool MapDocument::save()
{
    // The callback stores the current level only when it has unstored edits, so the save always
    // includes them.
    const SaveResult result = saveMaps(*map_, level_.ignoreFloors, prompts_, [this] {
        if (levelChanges_ > 0) {
            storeLevel();
        }
    });
    if (!result.saved) {
        return false;
    }
    log(result.logEntry);
    levelChanges_ = 0;
    storeChanges_ = 0;
    savedSinceUndoPoint_ = true;
    return true;
}

SavedFiles MapDocument::savedFiles(Compression compression, bool ignoreFloors) const
{
    return buildSavedFiles(*map_, compression, ignoreFloors);
}

SavedFiles MapDocument::filesAsEdited(const std::function<void(LevelBuffer&)>& adjust) const
{
    // The copy is detached from the work file, and the level buffer is copied too, so neither the
    // store's work file nor the edited buffer is touched. The log entry returned by store is
    // dropped.
    MapFile edited = *map_;
    edited.store().detachWorkFile();
    LevelBuffer level = level_;
    if (adjust) {
        adjust(level);
    }
    (void)edited.store().store(currentFile_, level, level.width(), level.height(), importNote_);
    return buildSavedFiles(edited, map_->saveCompression(), level_.ignoreFloors);
}

bool MapDocument::changeCompression(Compression compression)
{
    map_->setSaveCompression(compression);
    // Counted before saving, so a declined save still leaves unsaved changes.
    ++storeChanges_;
    return save();
}

bool MapDocument::toggleIgnoreFloors()
{
    level_.ignoreFloors = !level_.ignoreFloors;
    // The flag stays toggled even when the save is declined. Turning it off never saves and
    // returns false.
    return level_.ignoreFloors && save();
}

bool MapDocument::workWithFloors()
{
    if (!prompts_.ask(MessageKind::Confirmation, texts::workWithFloors)) {
        return false;
    }
    load(currentFile_);
    // The flags are set after load, so the reloaded buffer ends with floors present and not
    // ignored.
    level_.floorsPresent = true;
    level_.ignoreFloors = false;
    return true;
}

void MapDocument::exportForOtherInstances() const
{
    // A saved game's level belongs to no map file, and a level wider than a
    // level file holds cannot be handed on: the last export stays.
    if (workspace_.folder.empty() || savedGame_ || level_.width() > maxLevelFileSide
        || level_.height() > maxLevelFileSide) {
        return;
    }
    exportLevel(workspace_.folder / workfile::mapExchangeLevel);
}

void MapDocument::saveLevelList(const std::filesystem::path& path) const
{
    writeLinesAtomic(path, savedLevelList(caption(), map_->store()));
}

bool MapDocument::canRestore() const
{
    return isOpen() && hasBackup(map_->path());
}

bool MapDocument::restore()
{
    if (!canRestore()) {
        return false;
    }
    // These are taken before restoreFromBackup, so finishRestore gets the original paths and
    // description.
    const std::filesystem::path mapPath = map_->path();
    const std::filesystem::path mapheadPath = map_->mapheadPath();
    const std::string description = backupDescription(mapPath);
    if (!restoreFromBackup(mapPath, mapheadPath, prompts_)) {
        return false;
    }
    // The backups stay when the restored files cannot be read.
    if (!reopen(mapPath, true)) {
        return false;
    }
    log(finishRestore(mapPath, mapheadPath, description, prompts_));
    return true;
}

bool MapDocument::resizeLevel(int width, int height)
{
    // Declining stores nothing, and the caller still holds the buffer at the new size.
    if (!prompts_.ask(MessageKind::Confirmation, texts::keepResize)) {
        return false;
    }
    // The level is stored at the new size, then reloaded from the store. load() clears the counts,
    // so they are raised only after it.
    log(map_->store().store(currentFile_, level_, width, height, importNote_));
    load(currentFile_);
    // Stored already: it stays unsaved even when the level is left unkept.
    ++storeChanges_;
    ++levelChanges_;
    return true;
}

bool MapDocument::changeLevelCount(const LevelCountChange& change)
{
    // The new files are built in the claimed work folder's private files; without them this throws
    // instead of asking anything.
    if (!workFiles_ || !workFiles_->claimed()) {
        throw FileError(workspace_.folder, "no work folder to build the new level count in");
    }
    const LevelCountResult result = maps::changeLevelCount(
        *map_, change,
        {workFiles_->privateFile(workfile::mapLevelCountMaps), workFiles_->privateFile(workfile::mapLevelCountHead)},
        prompts_);
    // result.mapPath may differ from the old path when the user agreed to a rename; the floors
    // flag is carried over.
    return result.changed && reopen(result.mapPath, true);
}

void MapDocument::log(const std::string& entry) const
{
    // Without a log, entries are dropped.
    if (workspace_.log) {
        workspace_.log->append(entry);
    }
}

} // namespace wolf::maps
