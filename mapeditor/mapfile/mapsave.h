#pragma once

#include "common/prompts.h"
#include "mapfile.h"

#include "common/bytes.h"

#include <functional>
#include <string>

namespace wolf::maps {

// "When gamemaps are saved, it will be with " + ("new ") + name +
// " compression and !ID! tags" + (", ignoring floor/ceiling structures") + ". Save now?"
std::string saveQuestion(Compression save, Compression source, bool ignoreFloors);

// The backup offer before game files are overwritten: "Overwrite " + backup
// description + "?" or "No backup. Create one?"; Yes copies the map file and
// MAPHEAD to their backups.
struct BackupOffer {
    bool made = false;
    bool overwrote = false;
    std::string description; // the backup description as it was before the offer
    // " with backup" (+ " overwriting " + description), as the log entries carry it.
    std::string logSuffix() const;
};
BackupOffer offerBackup(const MapFile& map, Prompts& questions);

// The bytes a save writes: the map file in the chosen compression and the
// rebuilt MAPHEAD.
struct SavedFiles {
    Bytes map;
    Bytes maphead;
};
SavedFiles buildSavedFiles(const MapFile& map, Compression compression, bool ignoreFloors);

struct SaveResult {
    bool saved = false;
    bool mapheadWritten = false;
    // "   " + map file name + " Saved" + backup suffix; for the log.
    std::string logEntry;
};

// Writes the map file and MAPHEAD over the game's files, both or neither;
// asks "No mapheadfile. Save a created?" when MAPHEAD does not exist.
SaveResult writeGameFiles(const MapFile& map, bool ignoreFloors, Prompts& questions);

// The whole "Save Maps" sequence: the question, the backup offer, storing the
// current level when it has unsaved changes (`storeCurrentLevel`), writing the
// files and "Maps saved". The level store is left as it was.
SaveResult saveMaps(const MapFile& map, bool ignoreFloors, Prompts& questions,
                    const std::function<void()>& storeCurrentLevel);

// "Restore", first half: asks "Restore from " + backup description + "?" and
// copies the backups of the map file and MAPHEAD back. The window then
// re-opens the map file and calls finishRestore.
bool restoreFromBackup(const std::filesystem::path& mapPath, const std::filesystem::path& mapheadPath,
                       Prompts& questions);

// "Restore", second half: asks "Delete backup?" and deletes both backups on
// Yes. Returns the log entry: "   " + map file name + " Restored from " +
// description (+ " (deleted)").
std::string finishRestore(const std::filesystem::path& mapPath, const std::filesystem::path& mapheadPath,
                          const std::string& description, Prompts& questions);

} // namespace wolf::maps
