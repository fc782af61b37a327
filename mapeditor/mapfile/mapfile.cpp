#include "mapfile.h"

#include "mapscan.h"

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
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper.find("MAPTEMP") != std::string::npos ? Layout::Maptemp : Layout::Gamemaps;
}

struct FoundLevels {
    std::vector<std::size_t> listOffsets; // header offsets in list order
    std::string panelText;
    std::string panelSuffix = ", do not worry";
};

FoundLevels findLevels(const ByteReader& map, Layout layout, const std::optional<Bytes>& maphead, OpenHooks& hooks)
{
    FoundLevels found;
    if (maphead) {
        const MapheadCheck check = checkMaphead(*maphead, map, layout);
        if (check.valid) {
            found.listOffsets.assign(check.levelOffsets.begin(), check.levelOffsets.end());
            return found;
        }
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

std::filesystem::path mapheadPathOf(const std::filesystem::path& mapPath)
{
    return resolveCaseInsensitive(folderOf(mapPath), "maphead" + extensionOf(mapPath));
}

} // namespace

MapFile::MapFile(std::filesystem::path path, std::filesystem::path maphead, Compression source, LevelStore store)
    : path_(std::move(path))
    , mapheadPath_(std::move(maphead))
    , source_(source)
    , save_(source)
    , store_(std::move(store))
{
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
        result.panelMessage = found.panelText + found.panelSuffix;
    }
    const std::size_t count = found.listOffsets.size();
    int mapheadWords = static_cast<int>(2 * count + 1);
    if (layout == Layout::Maptemp) {
        mapheadWords = maphead ? static_cast<int>(maphead->size() / 2) : 201;
    }
    mapheadWords = std::max(mapheadWords, 2 * minimumMapheadEntries + 1);

    std::vector<std::string> names;
    for (const std::size_t offset : found.listOffsets) {
        LevelHeader header;
        const auto bytes = map.slice(offset + LevelHeader::nameOffset, LevelHeader::nameSize);
        std::copy(bytes.begin(), bytes.end(), header.name.begin());
        names.push_back(header.nameText());
    }

    // File order is the ascending order of the header offsets, ties in list order.
    std::vector<int> byFile(count);
    std::iota(byFile.begin(), byFile.end(), 0);
    std::stable_sort(byFile.begin(), byFile.end(), [&](int a, int b) {
        return found.listOffsets[static_cast<std::size_t>(a)] < found.listOffsets[static_cast<std::size_t>(b)];
    });
    std::vector<int> listToFile(count);
    std::vector<std::size_t> fileOffsets(count);
    for (std::size_t file = 0; file < count; ++file) {
        listToFile[static_cast<std::size_t>(byFile[file])] = static_cast<int>(file);
        fileOffsets[file] = found.listOffsets[static_cast<std::size_t>(byFile[file])];
    }

    const Compression compression = detectCompression(map, hooks.random);
    Bytes work(LevelStore::signature, LevelStore::signature + 8);
    if (hooks.progress) {
        hooks.progress(5);
    }
    if (compression == Compression::Rlew && layout == Layout::Maptemp) {
        work = mapBytes;
    } else {
        // The game Carmack-expands every GAMEMAPS plane, so an RLEW-only
        // GAMEMAPS file is read the same way (its escaped words come back);
        // it keeps its own first bytes.
        if (compression == Compression::Rlew) {
            std::copy_n(mapBytes.begin(), std::min<std::size_t>(8, mapBytes.size()), work.begin());
        }
        LevelConversion conversion{layout,
                                   compression == Compression::None ? PlaneMode::RlewCompressFromFile
                                                                    : PlaneMode::CarmackExpand,
                                   {},
                                   false,
                                   nullptr};
        for (std::size_t file = 0; file < count; ++file) {
            if (hooks.progress) {
                hooks.progress(static_cast<int>(file / 8));
            }
            conversion.name = names[static_cast<std::size_t>(byFile[file])];
            fileOffsets[file] = convertLevel(map, fileOffsets[file], conversion, work);
        }
    }
    LevelStore store(layout, std::move(work), std::move(fileOffsets), std::move(listToFile), std::move(names),
                     mapheadWords, mapPath);
    result.file.reset(new MapFile(mapPath, mapheadPath, compression, std::move(store)));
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
        type.name = std::string("Spear of Destiny ") + (levelCount == 2 ? "demo" : "");
        return type;
    }
    type.shareware = levelCount == 10;
    type.name = std::string("Wolfenstein ") + (maptemp ? "1.0 " : "1.4 ") + (type.shareware ? "SW" : "");
    return type;
}

std::string mapCaption(const std::filesystem::path& mapPath, const GameType& type)
{
    return mapPath.string() + " - " + type.name + " type";
}

} // namespace wolf::maps
