/*
 * Opens a map file: it reads the map bytes and any MAPHEAD beside them, picks the layout from the
 * file name and finds the level headers. Levels come from a valid MAPHEAD, else from a scan for ID
 * tags, else from a header scan at sizes the user supplies. The levels are ordered by offset,
 * copied into work bytes (dropping unreadable ones) and renumbered, then wrapped in a `LevelStore`
 * owned by a new `MapFile`. Helpers also choose the save compression and name the game type.
 */
#include "mapfile.h"

#include "mapscan.h"
#include "workconversion.h"

#include "common/error.h"
#include "common/files.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace wolf::maps {

namespace {

// Only the file's own name counts: a folder called "maptemp" holding a
// GAMEMAPS file must not turn it into the older layout.
Layout layoutOf(const std::filesystem::path& mapPath)
{
    std::string upper = mapPath.filename().string();
    // Uppercasing makes "maptemp.wl1" in any case match.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find("MAPTEMP") != std::string::npos ? Layout::Maptemp : Layout::Gamemaps;
}

struct FoundLevels {
    std::vector<std::size_t> listOffsets; // header offsets in list order
    std::string panelText;
    // Replaced by " but trustworthy" once the header scan is needed.
    std::string panelSuffix = ", do not worry";
    bool fromSearch = true; // false when MAPHEAD lists them
};

FoundLevels findLevels(const ByteReader& map, Layout layout, const std::optional<Bytes>& maphead, OpenHooks& hooks)
{
    FoundLevels found;
    if (maphead) {
        const MapheadCheck check = checkMaphead(*maphead, map, layout);
        // A valid MAPHEAD supplies the offsets directly, leaves `panelText` empty and marks the
        // levels as not searched.
        if (check.valid) {
            found.listOffsets.assign(check.levelOffsets.begin(), check.levelOffsets.end());
            found.fromSearch = false;
            return found;
        }
        // A check that yields no offsets is reported like a missing MAPHEAD.
        found.panelText = check.levelOffsets.empty() ? "No mapheadfile " : "Bad mapheadfile";
    } else {
        found.panelText = "No mapheadfile ";
    }
    found.listOffsets = scanIdTags(map, layout);
    if (!found.listOffsets.empty()) {
        return found;
    }
    found.panelSuffix = " but trustworthy";
    LevelSize size;
    // Retries the header scan at each size the user enters, starting at 64 x 64. It stops when
    // levels are found, when there is no prompt, or on Cancel.
    while (true) {
        found.listOffsets = scanHeaders(map, layout, size.width, size.height);
        if (!found.listOffsets.empty() || !hooks.askLevelSize) {
            return found;
        }
        const auto answer = hooks.askLevelSize(size);
        if (!answer) {
            return found;
        }
        size = *answer;
    }
}

std::vector<std::string> levelNames(const ByteReader& map, const std::vector<std::size_t>& listOffsets)
{
    std::vector<std::string> names;
    for (const std::size_t offset : listOffsets) {
        LevelHeader header;
        // Only the name bytes are placed in a temporary header, so `nameText` can stop at the
        // first 0.
        const auto bytes = map.slice(offset + LevelHeader::nameOffset, LevelHeader::nameSize);
        std::copy(bytes.begin(), bytes.end(), header.name.begin());
        names.push_back(header.nameText());
    }
    return names;
}

// File order is the ascending order of the header offsets, ties in list order.
std::vector<int> fileOrder(const std::vector<std::size_t>& listOffsets)
{
    std::vector<int> byFile(listOffsets.size());
    std::iota(byFile.begin(), byFile.end(), 0);
    // `stable_sort` keeps list order for equal offsets: offsets {300, 100, 300} give {1, 0, 2}.
    std::stable_sort(byFile.begin(), byFile.end(), [&](int a, int b) {
        return listOffsets[static_cast<std::size_t>(a)] < listOffsets[static_cast<std::size_t>(b)];
    });
    return byFile;
}

struct LevelList {
    std::vector<int> listToFile;
    std::vector<std::string> names;
};

// The level list without the levels left out: the list keeps its order and
// the file positions close up.
LevelList keptLevels(const std::vector<int>& byFile, const std::vector<std::string>& names,
                     const std::vector<bool>& kept)
{
    // Kept levels get file numbers in file order, and dropped entries stay -1. With byFile {1, 0,
    // 2} and kept {true, false, true}, entry 1 becomes file 0, entry 2 becomes file 1, and entry 0
    // is dropped.
    std::vector<int> listToFile(byFile.size(), -1);
    int file = 0;
    for (std::size_t position = 0; position < byFile.size(); ++position) {
        if (kept[position]) {
            listToFile[static_cast<std::size_t>(byFile[position])] = file++;
        }
    }
    LevelList list;
    for (std::size_t entry = 0; entry < listToFile.size(); ++entry) {
        if (listToFile[entry] >= 0) {
            list.listToFile.push_back(listToFile[entry]);
            list.names.push_back(names[entry]);
        }
    }
    return list;
}

std::filesystem::path mapheadPathOf(const std::filesystem::path& mapPath)
{
    // MAPHEAD is "maphead" plus the map file's extension, in the same folder, matched regardless
    // of case.
    return resolveCaseInsensitive(folderOf(mapPath), "maphead" + extensionOf(mapPath));
}

} // namespace

MapFile::MapFile(std::filesystem::path path, std::filesystem::path maphead, Compression source, LevelStore store)
    : path_(std::move(path))
    , mapheadPath_(std::move(maphead))
    , source_(source)
    , save_(store.layout() == Layout::Maptemp && source == Compression::Carmack ? Compression::Rlew : source)
    , store_(std::move(store))
{
}

void MapFile::setSaveCompression(Compression compression)
{
    // Checked before assigning, so a refused compression leaves `save_` unchanged.
    requireGameReads(compression);
    save_ = compression;
}

void MapFile::requireGameReads(Compression compression) const
{
    if (!gameReads(compression)) {
        throw FileError(path_, "version 1.0 reads MAPTEMP with RLEW expansion only, so it cannot be saved with "
                               "Carmack compression; choose rlew or no compression");
    }
}

std::filesystem::path MapFile::gameFolder() const
{
    return folderOf(path_);
}

std::string MapFile::extension() const
{
    return extensionOf(path_);
}

OpenResult MapFile::open(const std::filesystem::path& mapPath, OpenHooks& hooks)
{
    const Bytes mapBytes = readFile(mapPath);
    const std::filesystem::path mapheadPath = mapheadPathOf(mapPath);
    std::optional<Bytes> maphead;
    // A missing MAPHEAD stays `nullopt`, so `findLevels` searches the file instead.
    if (fileExists(mapheadPath)) {
        maphead = readFile(mapheadPath);
    }
    return open(mapPath, mapBytes, maphead, hooks);
}

OpenResult MapFile::open(const std::filesystem::path& mapPath, const Bytes& mapBytes,
                         const std::optional<Bytes>& maphead, OpenHooks& hooks)
{
    const Layout layout = layoutOf(mapPath);
    const std::filesystem::path mapheadPath = mapheadPathOf(mapPath);
    const ByteReader map(mapBytes, mapPath);

    OpenResult result;
    const FoundLevels found = findLevels(map, layout, maphead, hooks);
    if (found.listOffsets.empty()) {
        result.fatalMessage = "Fatal error: " + found.panelText;
        return result;
    }
    if (!found.panelText.empty()) {
        // The panel text is set only when MAPHEAD was missing or invalid.
        result.panelMessage = found.panelText + found.panelSuffix;
    }
    const std::vector<std::string> names = levelNames(map, found.listOffsets);
    const std::vector<int> byFile = fileOrder(found.listOffsets);
    std::vector<SourceLevel> sources;
    // Levels are passed in file order, each with its header offset and name.
    for (const int entry : byFile) {
        const auto list = static_cast<std::size_t>(entry);
        sources.push_back({found.listOffsets[list], names[list]});
    }
    WorkLevels levels = readLevelsIntoWork(map, layout, sources, detectCompression(map, hooks.random), found.fromSearch,
                                           hooks.progress);
    result.leftOut = std::move(levels.leftOut);
    // When every found level was left out, opening fails like finding none.
    if (levels.headerOffsets.empty()) {
        result.fatalMessage = "Fatal error: " + found.panelText;
        return result;
    }
    LevelList list = keptLevels(byFile, names, levels.kept);
    // The word count is the tag plus two words per level. MAPTEMP keeps its MAPHEAD's word count,
    // or 201 without one. The result is then raised to at least 201: 60 GAMEMAPS levels give 121,
    // which becomes 201.
    int mapheadWords = static_cast<int>(2 * list.names.size() + 1);
    if (layout == Layout::Maptemp) {
        mapheadWords = maphead ? static_cast<int>(maphead->size() / 2) : 201;
    }
    mapheadWords = std::max(mapheadWords, 2 * minimumMapheadEntries + 1);
    LevelStore store(layout, std::move(levels.work), std::move(levels.headerOffsets), std::move(list.listToFile),
                     std::move(list.names), mapheadWords, mapPath);
    // The constructor is private, so `new` is used in place of `make_unique`.
    result.file.reset(new MapFile(mapPath, mapheadPath, levels.compression, std::move(store)));
    return result;
}

bool looksLikeSpear(int levelCount)
{
    return levelCount == 2 || levelCount == 21;
}

GameType nameGameType(bool spear, int levelCount, bool maptemp)
{
    GameType type;
    type.spear = spear;
    if (spear) {
        // With a level count other than 2, the name ends in the trailing blank: "Spear of Destiny
        // ".
        type.name = std::string("Spear of Destiny ") + (levelCount == 2 ? "demo" : "");
        return type;
    }
    type.shareware = levelCount == 10;
    // A non-MAPTEMP file with 10 levels gives "Wolfenstein 1.4 SW".
    type.name = std::string("Wolfenstein ") + (maptemp ? "1.0 " : "1.4 ") + (type.shareware ? "SW" : "");
    return type;
}

std::string mapCaption(const std::filesystem::path& mapPath, const GameType& type)
{
    return mapPath.string() + " - " + type.name + " type";
}

} // namespace wolf::maps
