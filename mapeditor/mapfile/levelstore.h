#pragma once

#include "levelbuffer.h"
#include "levelconverter.h"
#include "levelheader.h"
#include "mapkinds.h"

#include "common/bytes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wolf::maps {

// The game reads a fixed number of MAPHEAD slots, so a written MAPHEAD never
// has fewer entries than the game's own files carry; the unused ones are −1.
constexpr int minimumMapheadEntries = 100;

struct LoadOptions {
    // The definitions file names a range of floor/ceiling structure codes.
    bool definitionsDefineFloorRange = false;
    // The first load after opening the map file also reports floors and ceilings.
    bool afterOpening = false;
};

// What loading a level tells the window.
struct LoadReport {
    // Information boxes, in the order they are shown.
    std::vector<std::string> messages;
    // The new hint of the floor button SB6, when loading changes it.
    std::optional<std::string> floorButtonHint;
    // Label14: " " + width + " x " + height + " tiles".
    std::string sizeLabel;
};

// The level store: the editor's work file, every level as a record whose
// planes are RLEW streams, kept in memory and written to the instance work
// file after every change. Levels are known by their file position; the level
// list (MAPHEAD order) maps to file positions and back.
class LevelStore {
public:
    static constexpr const char* signature = "BRAKMIR:";

    LevelStore(Layout layout, Bytes work, std::vector<std::size_t> headerOffsets, std::vector<int> listToFile,
               std::vector<std::string> names, int mapheadWords, std::filesystem::path mapPath);

    Layout layout() const { return layout_; }
    int levelCount() const { return static_cast<int>(headerOffsets_.size()); }
    const Bytes& bytes() const { return work_; }
    std::size_t headerOffset(int filePosition) const;
    LevelHeader header(int filePosition) const;

    int filePositionOf(int listPosition) const;
    int listPositionOf(int filePosition) const;
    // Words of MAPHEAD on saving: the tag and two per entry.
    int mapheadWordCount() const { return mapheadWords_; }

    // Level names are Latin-1 inside the editor.
    const std::string& name(int listPosition) const;
    void setName(int listPosition, const std::string& latin1);
    // "   1 Wolf1 Map1": number right-aligned in 4, a blank, the name as UTF-8.
    std::string listEntry(int listPosition) const;

    // Writes the store to this file now and after every change.
    void attachWorkFile(const std::filesystem::path& path);
    // A copy changed for another purpose leaves the work file alone.
    void detachWorkFile() { workFile_.clear(); }

    // Decodes the level into the buffer and sets its size and plane flags.
    LoadReport load(int filePosition, LevelBuffer& buffer, const LoadOptions& options) const;

    // Rewrites the level from the buffer at a new size: records before it keep
    // their bytes, records after it move. Returns the log entry
    // ("   Level " + number + " modified", or + the import note).
    std::string store(int filePosition, const LevelBuffer& buffer, int newWidth, int newHeight,
                      const std::string& importNote = {});

    // Every level converted for the game, after the store's first 8 bytes;
    // `newOffsets` receives each file position's new header offset.
    Bytes convertAll(PlaneMode mode, bool ignoreFloors, std::vector<std::size_t>& newOffsets) const;

    // MAPHEAD for the given header offsets (by file position): the tag, then
    // one offset per list entry, −1 for the entries beyond the last level.
    Bytes maphead(const std::vector<std::size_t>& fileOffsets) const;

private:
    void persist() const;
    ByteReader reader() const { return ByteReader(work_, mapPath_); }
    void requireLevel(int filePosition) const;

    Layout layout_;
    Bytes work_;
    std::vector<std::size_t> headerOffsets_;
    std::vector<int> listToFile_;
    std::vector<int> fileToList_;
    std::vector<std::string> names_;
    int mapheadWords_;
    std::filesystem::path mapPath_;
    std::filesystem::path workFile_;
};

} // namespace wolf::maps
