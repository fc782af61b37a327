/*
 * Builds empty level records and stores, and rewrites a map file and its MAPHEAD with a different
 * number of levels. emptyLevelRecord writes each plane as a uniform plane of 0, puts the header
 * before the planes in the Maptemp layout and after them otherwise, and ends with the id tag.
 * makeEmptyStore and changeLevelCount place such records one after another and note each header's
 * offset. changeLevelCount either cuts the file after the kept levels or appends empty ones. It
 * writes both files to scratch paths, then over the real pair, and can rename the game's files to
 * the new extension.
 */
#include "levelcount.h"

#include "levelheader.h"
#include "mapsave.h"
#include "maptexts.h"

#include "mapeditor/codecs/rlew.h"

#include "common/files.h"
#include "common/numbertext.h"

#include <algorithm>
#include <system_error>

namespace wolf::maps {

std::size_t emptyLevelRecordLength(Layout layout, int planes)
{
    // Each uniform plane takes 8 bytes, or 10 with the L0 word; changeLevelCount uses this length
    // to find the header in a record emptyLevelRecord writes.
    return static_cast<std::size_t>(planes) * (hasL0(layout) ? 10 : 8) + LevelHeader::size + idTag.size();
}

Bytes emptyLevelRecord(Layout layout, int planes, int width, int height, int number, std::size_t recordStart)
{
    LevelHeader header;
    header.width = static_cast<std::uint16_t>(width);
    header.height = static_cast<std::uint16_t>(height);
    header.setName("level" + rightAligned4(number));
    Bytes record;
    if (layout == Layout::Maptemp) {
        // In the Maptemp layout the header is appended first as a placeholder and rewritten at
        // offset 0 once the plane offsets and lengths are known.
        header.append(record);
    }
    for (std::size_t p = 0; p < static_cast<std::size_t>(planes); ++p) {
        const std::size_t start = record.size();
        // Plane offsets are absolute in the file, hence recordStart plus the position in the
        // record.
        header.planeOffset[p] = static_cast<std::int32_t>(recordStart + start);
        writeUniformPlane(width, height, 0, hasL0(layout), record);
        header.planeLength[p] = static_cast<std::uint16_t>(record.size() - start);
    }
    if (layout == Layout::Maptemp) {
        header.writeAt(record, 0);
    } else {
        header.append(record);
    }
    record.insert(record.end(), idTag.begin(), idTag.end());
    return record;
}

LevelStore makeEmptyStore(Layout layout, const std::vector<std::string>& names, int width, int height, int planes)
{
    Bytes work(LevelStore::signature, LevelStore::signature + 8);
    std::vector<std::size_t> offsets;
    std::vector<int> listToFile;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Bytes record = emptyLevelRecord(layout, planes, width, height, static_cast<int>(i + 1), work.size());
        // Outside Maptemp the header lies at the record's end, just before the 4-byte tag.
        const std::size_t headerInRecord = layout == Layout::Maptemp ? 0 : record.size() - LevelHeader::size - 4;
        offsets.push_back(work.size() + headerInRecord);
        listToFile.push_back(static_cast<int>(i));
        work.insert(work.end(), record.begin(), record.end());
    }
    // Counts 16-bit words of MAPHEAD: one for the RLEW tag and two for each 32-bit offset entry,
    // with at least minimumMapheadEntries entries.
    const int words = 2 * std::max(static_cast<int>(names.size()), minimumMapheadEntries) + 1;
    return LevelStore(layout, std::move(work), std::move(offsets), std::move(listToFile), names, words, {});
}

namespace {

// The kept levels must be the first ones of the file, so that cutting the
// file after them loses no level of the list.
bool keptLevelsLeadTheFile(const LevelStore& store, int levels)
{
    // With levels = 2, a list level stored at file position 3 fails the test, since cutting after
    // position 1 would lose it.
    for (int list = 0; list < levels; ++list) {
        if (store.filePositionOf(list) >= levels) {
            return false;
        }
    }
    return true;
}

void appendOffset(ByteWriter& head, std::size_t offset)
{
    head.u32(static_cast<std::uint32_t>(offset));
}

} // namespace

LevelCountResult changeLevelCount(const MapFile& map, const LevelCountChange& change, const LevelCountScratch& scratch,
                                  Prompts& questions)
{
    const LevelStore& store = map.store();
    const int n = change.levels;
    const int c = store.levelCount();
    if (n < c && !keptLevelsLeadTheFile(store, n)) {
        questions.tell(MessageKind::Error, texts::unbrokenSequence);
        return {};
    }
    if (n == c || n < 1) {
        return {};
    }
    if (!questions.ask(MessageKind::Information, texts::levelCountUsual)) {
        return {};
    }

    // The work file's levels as the game reads them: a GAMEMAPS file gets its
    // planes escaped for the game's Carmack pass, as an "rlew" save does.
    std::vector<std::size_t> gameOffsets;
    // A Maptemp store is used as it is; otherwise convertAll rewrites each level for the game and
    // fills gameOffsets with the new header offsets.
    const Bytes work = map.isMaptemp() ? store.bytes() : store.convertAll(PlaneMode::CopyForGame, false, gameOffsets);
    const auto headerAt = [&](int filePosition) {
        return map.isMaptemp() ? store.headerOffset(filePosition) : gameOffsets[static_cast<std::size_t>(filePosition)];
    };
    ByteWriter head;
    head.u16(rlewTag);
    Bytes maps;
    if (n < c) {
        for (int list = 0; list < n; ++list) {
            appendOffset(head, headerAt(store.filePositionOf(list)));
        }
        const std::size_t last = headerAt(n - 1);
        // A Maptemp header starts the next record, so the cut falls at level n's header; otherwise
        // it falls after the last kept header and its tag.
        const std::size_t end = map.isMaptemp() ? headerAt(n) : last + LevelHeader::size + idTag.size();
        maps.assign(work.begin(), work.begin() + static_cast<std::ptrdiff_t>(std::min(end, work.size())));
    } else {
        for (int list = 0; list < c; ++list) {
            appendOffset(head, headerAt(store.filePositionOf(list)));
        }
        maps = work;
        const std::size_t length = emptyLevelRecordLength(store.layout(), change.planes);
        // Each appended record's header offset is known before the record is built, from the fixed
        // length of an empty record.
        const std::size_t headerInRecord = map.isMaptemp() ? 0 : length - LevelHeader::size - idTag.size();
        for (int number = c + 1; number <= n; ++number) {
            appendOffset(head, maps.size() + headerInRecord);
            const Bytes record =
                emptyLevelRecord(store.layout(), change.planes, change.width, change.height, number, maps.size());
            maps.insert(maps.end(), record.begin(), record.end());
        }
    }
    // MAPHEAD is padded with 0xFFFFFFFF entries up to minimumMapheadEntries.
    for (int entry = n; entry < minimumMapheadEntries; ++entry) {
        head.u32(0xFFFFFFFFu);
    }
    // Both files go to scratch paths first, before the backup offer and before the map and MAPHEAD
    // are replaced together.
    writeFileAtomic(scratch.maps, maps);
    writeFileAtomic(scratch.head, head.bytes());

    offerBackup(map, questions);
    writeFilesAtomic({{map.path(), maps}, {map.mapheadPath(), head.bytes()}});

    LevelCountResult result{true, map.path()};
    // The digit is n / 10 in integer division: 60 levels give ".WL6", 25 give ".WL2".
    const std::string newExtension = ".WL" + std::to_string(n / 10);
    if (questions.ask(MessageKind::Confirmation, "Rename game files to *" + newExtension + " ?")) {
        renameGameFiles(map.gameFolder(), map.extension(), newExtension);
        result.mapPath =
            resolveCaseInsensitive(map.gameFolder(), (map.isMaptemp() ? "maptemp" : "gamemaps") + newExtension);
    }
    return result;
}

std::vector<std::string> renameGameFiles(const std::filesystem::path& folder, const std::string& oldExtension,
                                         const std::string& newExtension)
{
    std::vector<std::string> passedOver;
    for (const char* stem :
         {"audiot", "audiohed", "gamemaps", "maptemp", "maphead", "vgagraph", "vgahead", "vgadict", "vswap"}) {
        const std::filesystem::path from = resolveCaseInsensitive(folder, stem + oldExtension);
        if (!fileExists(from)) {
            continue;
        }
        const std::filesystem::path to = folder / (from.stem().string() + newExtension);
        if (to == from) {
            continue;
        }
        // A target name that already exists is left alone and the source's name is returned as
        // passed over.
        if (fileExists(resolveCaseInsensitive(folder, to.filename().string()))) {
            passedOver.push_back(from.filename().string());
            continue;
        }
        std::error_code ignored;
        // Rename errors go to a discarded error_code, so nothing is thrown and a failed rename is
        // not listed.
        std::filesystem::rename(from, to, ignored);
    }
    return passedOver;
}

} // namespace wolf::maps
