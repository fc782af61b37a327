/*
 * Carries out Save Maps and Restore on the game's files, asking every question through the Prompts
 * passed in. saveMaps chains the save question, offerBackup, the caller's storeCurrentLevel and
 * writeGameFiles, which gets both files' bytes from buildSavedFiles. Restore runs in two calls,
 * restoreFromBackup and then finishRestore, with the map re-opened between them.
 */
#include "mapsave.h"

#include "maptexts.h"

#include "common/backup.h"
#include "common/files.h"

namespace wolf::maps {

std::string saveQuestion(Compression save, Compression source, bool ignoreFloors)
{
    // Saving Carmack over an RLEW source reads "new Carmack"; saving in the source's own
    // compression drops "new".
    const std::string name = (save != source ? "new " : "") + compressionName(save);
    return "When gamemaps are saved, it will be with " + name + " compression and !ID! tags"
           + (ignoreFloors ? ", ignoring floor/ceiling structures" : "") + ". Save now?";
}

std::string BackupOffer::logSuffix() const
{
    if (!made) {
        return {};
    }
    return " with backup" + (overwrote ? " overwriting " + description : std::string());
}

BackupOffer offerBackup(const MapFile& map, Prompts& questions)
{
    BackupOffer offer;
    offer.description = backupDescription(map.path());
    const bool exists = hasBackup(map.path());
    // exists is read before copying, so the question and overwrote reflect the backup found on
    // disk, not the one about to be made.
    const std::string question = exists ? "Overwrite " + offer.description + "?" : "No backup. Create one?";
    if (!questions.ask(MessageKind::Confirmation, question)) {
        return offer;
    }
    std::vector<std::filesystem::path> files{map.path()};
    // MAPHEAD is copied only when it exists; the map file always is.
    if (fileExists(map.mapheadPath())) {
        files.push_back(map.mapheadPath());
    }
    makeBackups(files);
    offer.made = true;
    offer.overwrote = exists;
    return offer;
}

SavedFiles buildSavedFiles(const MapFile& map, Compression compression, bool ignoreFloors)
{
    map.requireGameReads(compression);
    PlaneMode mode = PlaneMode::CopyForGame;
    if (compression == Compression::None) {
        mode = PlaneMode::RlewExpand;
    } else if (compression == Compression::Carmack) {
        mode = PlaneMode::CarmackCompress;
    }
    SavedFiles files;
    std::vector<std::size_t> offsets;
    // convertAll fills offsets with each level's position in the new bytes, so it must run before
    // maphead is built from them.
    files.map = map.store().convertAll(mode, ignoreFloors, offsets);
    files.maphead = map.store().maphead(offsets);
    return files;
}

SaveResult writeGameFiles(const MapFile& map, bool ignoreFloors, Prompts& questions)
{
    const SavedFiles files = buildSavedFiles(map, map.saveCompression(), ignoreFloors);
    SaveResult result;
    // The short circuit asks only when MAPHEAD is missing; a No writes the map file alone.
    result.mapheadWritten = fileExists(map.mapheadPath()) || questions.ask(MessageKind::Confirmation, texts::noMaphead);
    std::vector<FileContents> written{{map.path(), files.map}};
    if (result.mapheadWritten) {
        written.push_back({map.mapheadPath(), files.maphead});
    }
    writeFilesAtomic(written);
    result.saved = true;
    result.logEntry = "   " + map.path().filename().string() + " Saved";
    return result;
}

SaveResult saveMaps(const MapFile& map, bool ignoreFloors, Prompts& questions,
                    const std::function<void()>& storeCurrentLevel)
{
    if (!questions.ask(MessageKind::Confirmation,
                       saveQuestion(map.saveCompression(), map.sourceCompression(), ignoreFloors))) {
        // A No returns saved false and an empty log entry, with nothing else asked or written.
        return {};
    }
    const BackupOffer backup = offerBackup(map, questions);
    // Storing comes before writeGameFiles, whose buildSavedFiles reads the level store.
    if (storeCurrentLevel) {
        storeCurrentLevel();
    }
    SaveResult result = writeGameFiles(map, ignoreFloors, questions);
    // For example, " with backup overwriting " plus the old description is added when an existing
    // backup was replaced.
    result.logEntry += backup.logSuffix();
    questions.tell(MessageKind::Information, texts::mapsSaved);
    return result;
}

namespace {

// The game files whose backups exist, of the map file and its MAPHEAD.
std::vector<std::filesystem::path> backedUp(const std::filesystem::path& mapPath,
                                            const std::filesystem::path& mapheadPath)
{
    std::vector<std::filesystem::path> files;
    // Files without a backup are left out, so restore and delete touch only backups that exist.
    for (const auto& file : {mapPath, mapheadPath}) {
        if (hasBackup(file)) {
            files.push_back(file);
        }
    }
    return files;
}

} // namespace

bool restoreFromBackup(const std::filesystem::path& mapPath, const std::filesystem::path& mapheadPath,
                       Prompts& questions)
{
    if (!questions.ask(MessageKind::Confirmation, "Restore from " + backupDescription(mapPath) + "?")) {
        return false;
    }
    restoreBackups(backedUp(mapPath, mapheadPath));
    return true;
}

std::string finishRestore(const std::filesystem::path& mapPath, const std::filesystem::path& mapheadPath,
                          const std::string& description, Prompts& questions)
{
    std::string entry = "   " + mapPath.filename().string() + " Restored from " + description;
    if (questions.ask(MessageKind::Confirmation, "Delete backup?")) {
        deleteBackups(backedUp(mapPath, mapheadPath));
        entry += " (deleted)";
    }
    return entry;
}

} // namespace wolf::maps
