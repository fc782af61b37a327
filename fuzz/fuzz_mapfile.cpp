#include "mapeditor/mapfile/mapfile.h"
#include "mapeditor/mapfile/mapsave.h"
#include "mapeditor/mapfile/mapscan.h"

#include "common/error.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace wolf::maps;

// Opens a MAPHEAD and a map file as if read from a game folder.
OpenResult openMap(bool maptemp, std::span<const std::uint8_t> head, std::span<const std::uint8_t> map)
{
    wolf::SeededRandom random(1);
    OpenHooks hooks{random, [](LevelSize) { return std::optional<LevelSize>{}; }, {}};
    return MapFile::open(maptemp ? "game/MAPTEMP.WL6" : "game/GAMEMAPS.WL6", wolf::Bytes(map.begin(), map.end()),
                         wolf::Bytes(head.begin(), head.end()), hooks);
}

bool sameLevel(const LevelBuffer& a, const LevelBuffer& b)
{
    if (a.width() != b.width() || a.height() != b.height() || a.planes() != b.planes()) {
        return false;
    }
    for (int plane = 0; plane < a.planes(); ++plane) {
        for (int y = 0; y < a.height(); ++y) {
            if (!std::equal(a.row(plane, y), a.row(plane, y) + a.width(), b.row(plane, y))) {
                return false;
            }
        }
    }
    return true;
}

// A level buffer as a new one starts, so that an input does the same whatever
// came before it: a buffer keeps cells and flags from the levels it loaded
// before. (The buffers hold the largest level; they are kept across inputs,
// since allocating them costs more than most inputs.)
LevelBuffer& fresh(LevelBuffer& buffer)
{
    buffer.clear();
    buffer.setSize(64, 64);
    buffer.setPlanes(LevelBuffer::maxPlanes);
    buffer.floorsPresent = false;
    buffer.floorsNotReal = false;
    buffer.ignoreFloors = false;
    return buffer;
}

// Every level that loads from the opened map loads the same from the saved one.
// The buffers start alike and stay alike: a load that fails changes nothing,
// and one that loads writes only the cells then compared.
void compareLevels(const MapFile& opened, const MapFile& saved)
{
    if (saved.levelCount() != opened.levelCount()) {
        std::abort();
    }
    static LevelBuffer before;
    static LevelBuffer after;
    fresh(before);
    fresh(after);
    for (int level = 0; level < opened.levelCount(); ++level) {
        try {
            opened.store().load(opened.store().filePositionOf(level), before, {});
        } catch (const wolf::FileError&) {
            continue;
        }
        saved.store().load(saved.store().filePositionOf(level), after, {});
        if (!sameLevel(before, after) || saved.store().name(level) != opened.store().name(level)) {
            std::abort();
        }
    }
}

// The opener reads RLEW and Carmack GAMEMAPS files alike: the game
// Carmack-expands every GAMEMAPS plane.
bool readAlike(Compression a, Compression b, bool maptemp)
{
    return a == b || (!maptemp && a != Compression::None && b != Compression::None);
}

} // namespace

// Splits the input into a MAPHEAD and a map file (GAMEMAPS or MAPTEMP by the
// first byte, the save's compression by the first byte too), opens them,
// stores the last level that loads back, saves, and opens the saved files:
// they must hold the same levels.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) {
        return 0;
    }
    const bool maptemp = (data[0] & 1) != 0;
    const auto compression = static_cast<Compression>(data[0] / 2 % 3);
    const std::size_t headSize = std::min<std::size_t>(data[1] | (data[2] & 0x03) << 8, size - 3);
    OpenResult opened;
    SavedFiles saved;
    try {
        opened = openMap(maptemp, {data + 3, headSize}, {data + 3 + headSize, size - 3 - headSize});
        if (!opened.file) {
            return 0;
        }
        LevelStore& store = opened.file->store();
        static LevelBuffer buffer;
        fresh(buffer);
        for (int file = store.levelCount() - 1; file >= 0; --file) {
            try {
                store.load(file, buffer, {});
            } catch (const wolf::FileError&) {
                continue;
            }
            store.store(file, buffer, buffer.width(), buffer.height());
            break;
        }
        saved = buildSavedFiles(*opened.file, compression, false);
    } catch (const wolf::FileError&) {
        return 0;
    }
    // What we saved must open (a FileError here ends the run as a crash),
    // save where the opener's guess of the saved file's compression goes
    // wrong. It counts tags among 2,000 sampled bytes: plane data rich in the
    // Carmack near tag (0xA7) passes for Carmack-compressed, and an "rlew"
    // save of data that hardly compresses holds too few RLEW tags and passes
    // for uncompressed. The opener then tries the other compressions, but
    // only levels that come out whole prove one right, and a level damaged
    // before it was saved does not.
    OpenResult again;
    try {
        again = openMap(maptemp, saved.maphead, saved.map);
    } catch (const wolf::FileError&) {
        wolf::SeededRandom random(1);
        if (detectCompression(wolf::ByteReader(saved.map, "saved"), random) == compression) {
            throw;
        }
        return 0;
    }
    if (!again.file) {
        std::abort();
    }
    // A file whose MAPHEAD was trusted must come back level for level. (The
    // levels found without one may hold streams that load but whose first
    // words no longer look like a level once saved, so the saved MAPHEAD is
    // not trusted and the opener searches the file.) Only when the opener
    // read it the way it was saved, though: rarely, planes come out whole
    // read the wrong way too, and then the guess stands.
    if (opened.panelMessage.empty()) {
        if (!again.panelMessage.empty()) {
            std::abort();
        }
        if (readAlike(again.file->sourceCompression(), compression, maptemp)) {
            compareLevels(*opened.file, *again.file);
        }
    }
    return 0;
}
