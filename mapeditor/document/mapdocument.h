#pragma once

#include "levelsnapshot.h"

#include "mapeditor/mapfile/levelcount.h"
#include "mapeditor/mapfile/mapfile.h"
#include "mapeditor/mapfile/mapsave.h"
#include "mapeditor/mapfile/savedgame.h"

#include "common/prompts.h"
#include "common/random.h"
#include "common/toollog.h"
#include "common/workcopies.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wolf::maps {

// Where the document keeps its files and what it reports to.
struct MapWorkspace {
    // The work folder. There the document claims the instance work file the
    // level store is written to after every change ("map" + n), hands levels
    // to other instances and builds a changed level count. Empty keeps the
    // store in memory only and changes no level count (the command-line
    // tool).
    std::filesystem::path folder;
    // The editor's log, or none.
    ToolLog* log = nullptr;
};

// The map editor's document: the opened map file with its MAPHEAD and level
// store, the level being edited, the two change counts, the one-step undo
// point, save with backup and restore. Every question and message goes
// through `Prompts`; every file it writes is replaced atomically. The window
// and the command-line tool both work through it.
class MapDocument {
public:
    // Claims the instance work file; when that fails it says so and keeps
    // the level store in memory.
    MapDocument(MapWorkspace workspace, Prompts& prompts, RandomSource& random);
    // Closes, as close() does.
    ~MapDocument();
    MapDocument(const MapDocument&) = delete;
    MapDocument& operator=(const MapDocument&) = delete;

    // The size prompt of the header scan and the progress while opening.
    std::function<std::optional<LevelSize>(LevelSize preset)> askLevelSize;
    std::function<void(int)> progress;
    // The definitions file in use names a floor/ceiling structure range.
    bool definitionsDefineFloorRange = false;

    // Opens a map file and loads the first level of the list. A file without
    // levels shows "Fatal error: …" and returns false; the document then
    // keeps the map file it had. Files are never changed by opening.
    [[nodiscard]] bool open(const std::filesystem::path& mapPath);
    bool isOpen() const { return map_ != nullptr; }
    // The instance work file; empty when the store is kept in memory.
    std::filesystem::path workFile() const;
    // Deletes the instance work file, and the level exchange files when no
    // other instance lives.
    void close();
    const MapFile& map() const { return *map_; }
    // Panel1's text of the latest opening ("No mapheadfile , do not worry"…).
    const std::string& panelMessage() const { return panelMessage_; }

    // The game type (the Spear flag as opening sets it, or as the
    // definitions file sets it anew) and the window caption.
    void setSpear(bool spear) { spear_ = spear; }
    GameType gameType() const;
    std::string caption() const;

    // The level being edited.
    int currentListPosition() const { return map_->store().listPositionOf(currentFile_); }
    const LevelBuffer& level() const { return level_; }
    const LoadReport& lastLoad() const { return lastLoad_; }

    // Choosing a level in the list: with unsaved changes of the current
    // level asks "Keep the changes?" and stores them on Yes, then loads the
    // chosen one. Changes of the level are then none and UNDO is off.
    void chooseLevel(int listPosition);
    // Before the level is left another way (another file is opened): with
    // unsaved changes asks "Keep the changes?"; Yes stores them, No loads
    // the level as the store holds it. True when the level shown changed.
    bool settleLevelChanges();

    // An edit of the level: takes the undo point, counts the change and
    // gives the buffer to change.
    LevelBuffer& beginChange();
    // The buffer of the change begun last, for a drag that goes on painting:
    // no new undo point, no further count.
    LevelBuffer& continueChange() { return level_; }
    // The level title (Latin-1): a new one is an edit like any other.
    const std::string& title() const { return map_->store().name(currentListPosition()); }
    void setTitle(const std::string& latin1);

    bool canUndo() const { return undo_.has_value(); }
    // Puts the undo point back (cells, size, title) and switches UNDO off.
    // An import already stored is taken out of the level store as well.
    void undo();

    // Changes of the current level since it was loaded or saved, and
    // changes stored into the level store since opening or saving.
    int levelChanges() const { return levelChanges_; }
    int storeChanges() const { return storeChanges_; }
    // The work copy differs from the game files: "Save Maps" is enabled and
    // closing or opening asks "Close without saving?".
    bool hasUnsavedChanges() const { return levelChanges_ > 0 || storeChanges_ > 0; }
    // A change of the level store made outside the level (opening the panel of
    // the level count, which may replace the game files).
    void countStoreChange() { ++storeChanges_; }
    // "Close without saving?" when there are unsaved changes; true when the
    // caller may go on.
    [[nodiscard]] bool confirmDiscard();

    // Writes the level into the level store (logging "   Level n modified").
    void storeLevel();

    // "Save Maps": the save question, the backup offer, storing the level,
    // writing the map file and MAPHEAD together and "Maps saved". Both change
    // counts become 0. False when the save was declined.
    [[nodiscard]] bool save();
    // The bytes a save in `compression` would write, from the level store
    // as it is (the current level's unstored changes are not in it).
    SavedFiles savedFiles(Compression compression, bool ignoreFloors) const;
    // The files as the editor has them now, the current level's unstored
    // changes included, for playing them elsewhere; `adjust` may change the
    // level first (the player's start). Nothing is stored, counted or logged.
    SavedFiles filesAsEdited(const std::function<void(LevelBuffer&)>& adjust = {}) const;
    // "Change map compression": the next saves use `compression`; counts a
    // stored change so a declined save leaves "Save Maps" enabled.
    [[nodiscard]] bool changeCompression(Compression compression);
    // "Do/Don't Ignore floors+ceilings": toggles the flag; turning it on saves.
    bool ignoresFloors() const { return level_.ignoreFloors; }
    [[nodiscard]] bool toggleIgnoreFloors();

    // Button SB6: asks "Do you want to work with floor/ceiling structures?";
    // Yes reloads the level from the level store with its floors and
    // ceilings and stops ignoring them.
    [[nodiscard]] bool workWithFloors();

    // Hands the level to other running editors: writes it as a Floedit level
    // file to "map.lvl" in the work folder, then "mes" with the map file and
    // the level's number. Without a work folder nothing is written.
    void exportForOtherInstances() const;

    // "save this level as a Floedit levelfile": the level as a Floedit level
    // file, then "mes" in the work folder.
    void exportLevel(const std::filesystem::path& path) const;

    // "from *.lvl": imports a Floedit level file into the current level with
    // the import note " imported from " + path.
    void importFromFile(const std::filesystem::path& path, const std::function<void()>& show);
    // "from App": imports the level another running editor exported to
    // "map.lvl", with the note " imported from " + map file + " level" + number.
    void importFromOtherInstance(const std::function<void()>& show);
    // The import: keeps an undo point, shows the imported level through
    // `show` and asks "Keep the new level?". Yes stores it into the level
    // store; No puts the old level back. Either way the level is handed to
    // other instances and stored with the import note, which every later
    // store logs until UNDO takes the import back.
    void importLevel(const std::filesystem::path& path, const std::string& note, const std::function<void()>& show);
    const std::string& importNote() const { return importNote_; }

    // "Open a Savegame file ": shows the level read out of a saved game in
    // the level buffer, after its messages. The map file and the level store
    // stay as they are, and nothing is counted unsaved. A file without a tile
    // map shows "No level found in …" and changes nothing: false.
    [[nodiscard]] bool openSavedGame(const std::filesystem::path& path);
    // The saved game shown, until a map file is opened; null otherwise.
    const SavedGame* savedGame() const { return savedGame_ ? &*savedGame_ : nullptr; }

    // "Save level list": the caption, an empty line and the level list.
    void saveLevelList(const std::filesystem::path& path) const;

    bool canRestore() const;
    // "Restore": copies both backups back, re-opens the map file, offers to
    // delete the backups. UNDO is off afterwards and nothing is unsaved.
    [[nodiscard]] bool restore();

    // Resizing the current level, shown at the new size by the caller first:
    // asks "Keep the changes?"; Yes stores it at the new size (cells inside
    // both sizes kept, added ones 0), reloads it and counts a change.
    [[nodiscard]] bool resizeLevel(int width, int height);
    // Changing the number of levels: rebuilds the game files and re-opens the
    // map file (renamed when the user agreed). False when nothing changed.
    [[nodiscard]] bool changeLevelCount(const LevelCountChange& change);

private:
    bool reopen(const std::filesystem::path& mapPath, bool keepIgnoreFloors);
    void load(int filePosition);
    bool askKeepLevelChanges();
    void loaded(int filePosition, const LoadReport& report);
    void forgetLevelChanges();
    void log(const std::string& entry) const;

    MapWorkspace workspace_;
    std::optional<WorkCopies> workFiles_;
    Prompts& prompts_;
    RandomSource& random_;
    std::unique_ptr<MapFile> map_;
    std::string panelMessage_;
    bool spear_ = false;
    LevelBuffer level_;
    LoadReport lastLoad_;
    int currentFile_ = 0;
    int levelChanges_ = 0;
    int storeChanges_ = 0;
    std::string loadedTitle_;
    std::optional<LevelSnapshot> undo_;
    bool savedSinceUndoPoint_ = false;
    // The undo point was taken by an import: undoing it forgets the note.
    bool undoIsImport_ = false;
    // The undo point was taken by a rename that may still be typed on.
    bool undoIsRename_ = false;
    std::string importNote_;
    std::optional<SavedGame> savedGame_;
};

} // namespace wolf::maps
