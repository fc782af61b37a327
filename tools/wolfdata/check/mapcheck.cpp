/*
 * Checks a set's MAPHEAD and its level file, GAMEMAPS or else MAPTEMP, the way the games load
 * them. checkMaps reads the RLEW tag and up to 100 level offsets from MAPHEAD and bundles the map
 * file, tag and game into a MapSource. checkSlots reports faults in the slot layout and passes
 * each used slot to checkLevel, which checks the level header and expands the three planes. When
 * walls and objects both decode, checkContents counts what the level would spawn against the
 * engine's table limits.
 */
#include "checks.h"
#include "levelcontents.h"
#include "planeexpansion.h"

#include "mapeditor/mapfile/levelheader.h"

#include <array>

namespace wolf::check {

namespace {

// The games read 60 MAPHEAD slots and load 64 × 64 levels only.
constexpr std::size_t gameSlots = 60;
constexpr int gameSide = 64;
// At most this many offsets are read from MAPHEAD, however long the file is.
constexpr std::size_t mapheadSlots = 100;

std::string text(std::int64_t value)
{
    return std::to_string(value);
}

// One MapSource is shared by every level of a check, and the file reference must outlive it.
// maptemp picks the plane expansion, and spear picks the range of static object codes.
struct MapSource {
    const GameFile& file;
    ByteReader reader;
    bool maptemp;
    std::uint16_t rlewTag;
    bool spear;
};

// A MAPTEMP plane stored the GAMEMAPS way: its first word is the Carmack
// byte count, not the plane's expanded size, and Carmack then RLEW expand
// gives the plane.
bool isCarmackPlane(std::span<const std::uint8_t> stored, std::uint16_t rlewTag, std::size_t words)
{
    // For 64 × 64 levels the expanded size is 8192 bytes. A first word other than that, together
    // with a successful Carmack-then-RLEW expansion, marks the plane as stored the GAMEMAPS way.
    return stored.size() >= 2 && static_cast<std::size_t>(stored[0] | stored[1] << 8) != 2 * words
           && expandGamemapsPlane(stored, rlewTag, words).ok();
}

void checkContents(const MapSource& map, const std::string& level,
                   const std::array<std::vector<std::uint16_t>, 2>& planes, Findings& findings)
{
    const LevelContents contents = countLevelContents(planes[0], planes[1], map.spear);
    const std::string& name = map.file.name;
    if (contents.playerStarts == 0) {
        findings.error(name, level, "has no player start (object codes 19 to 22)");
    } else if (contents.playerStarts > 1) {
        findings.warning(name, level,
                         "has " + text(contents.playerStarts) + " player starts; the player starts at the last one");
    }
    // The player takes a slot too, so 149 actors fit and 150 already overflow.
    if (contents.actors + 1 > maxActorsWithPlayer) {
        findings.error(name, level,
                       "has " + text(contents.actors) + " actors at the hardest difficulty; with the player that is "
                           + text(contents.actors + 1) + " of the " + text(maxActorsWithPlayer) + " the engine holds");
    }
    // The SDL port quits one static object earlier than the DOS game.
    if (contents.statics >= sdlStaticsThatQuit) {
        // Example: 399 statics is an SDL-only error, while 400 or more affects both engines.
        const bool both = contents.statics >= dosStaticsThatQuit;
        findings.error(
            name, level,
            "has " + text(contents.statics) + " static objects; "
                + (both ? "the DOS game quits when the level starts, at the " + text(dosStaticsThatQuit)
                              + "th, and the SDL port at the " + text(sdlStaticsThatQuit) + "th"
                        : "the SDL port quits when the level starts, at the " + text(sdlStaticsThatQuit) + "th"),
            both ? bothEngines : sdlEngine);
    }
    if (contents.doors > maxDoors) {
        findings.error(name, level, "has " + text(contents.doors) + " doors; the engine holds " + text(maxDoors));
    }
}

void checkLevel(const MapSource& map, std::size_t slot, std::int32_t offset, Findings& findings)
{
    const std::string& name = map.file.name;
    // Slots count from 0, but messages count levels from 1.
    const std::string level = "level " + text(static_cast<std::int64_t>(slot) + 1);
    // Slots and planes past the end are checked, not caught: most of a
    // damaged MAPHEAD's slots point nowhere.
    if (!map.reader.holds(static_cast<std::size_t>(offset), maps::LevelHeader::size)) {
        findings.error(name, level, "its header at offset " + text(offset) + " lies past the end of the file");
        return;
    }
    const maps::LevelHeader header = maps::LevelHeader::read(map.reader, static_cast<std::size_t>(offset));
    if (header.width != gameSide || header.height != gameSide) {
        findings.error(name, level,
                       "is " + text(header.width) + " x " + text(header.height)
                           + "; the games load 64 x 64 levels only");
        return;
    }
    std::array<std::vector<std::uint16_t>, 2> planes;
    bool decoded = true;
    // Three planes are checked, but only the first two, walls then objects, are kept for the
    // content count.
    for (std::size_t p = 0; p < 3; ++p) {
        const std::string plane = level + ", plane " + text(static_cast<std::int64_t>(p));
        if (header.planeLength[p] == 0) {
            // A zero-length wall or object plane blocks the content count; a zero-length third
            // plane only draws an SDL warning.
            if (p < 2) {
                findings.error(name, plane, "has length 0");
                decoded = false;
            } else {
                findings.warning(name, plane, "has length 0; the SDL port keeps the previous level's third plane",
                                 sdlEngine);
            }
            continue;
        }
        const auto planeOffset = static_cast<std::size_t>(header.planeOffset[p]);
        if (!map.reader.holds(planeOffset, header.planeLength[p])) {
            findings.error(name, plane, "lies past the end of the file");
            decoded = false;
            continue;
        }
        const std::span<const std::uint8_t> stored = map.reader.slice(planeOffset, header.planeLength[p]);
        const std::size_t words = static_cast<std::size_t>(gameSide) * gameSide;
        PlaneExpansion expansion = map.maptemp ? expandMaptempPlane(stored, map.rlewTag, words)
                                               : expandGamemapsPlane(stored, map.rlewTag, words);
        // The Carmack test comes first, so such a plane gets that DOS-only error and not a
        // decoding error.
        if (map.maptemp && isCarmackPlane(stored, map.rlewTag, words)) {
            findings.error(name, plane,
                           "is stored with Carmack compression; version 1.0 expands MAPTEMP with RLEW alone and "
                           "loads garbage when the level starts",
                           dosEngine);
            // A fault in plane 2 leaves decoded as it was, while a fault in plane 0 or 1 clears
            // it, so no partial plane reaches checkContents.
            decoded = decoded && p == 2;
        } else if (!expansion.ok()) {
            findings.error(name, plane, "does not decode the game's way: " + expansion.fault);
            decoded = decoded && p == 2;
        } else if (p < 2) {
            planes[p] = std::move(expansion.words);
        }
    }
    if (decoded) {
        checkContents(map, level, planes, findings);
    }
}

void checkSlots(const MapSource& map, const GameFile& maphead, const std::vector<std::int32_t>& slots,
                Findings& findings)
{
    // Both engines read the 60 slots whatever the file holds; the rest comes
    // from memory and only a level that play reaches goes wrong.
    if (slots.size() < gameSlots) {
        const std::string held = text(static_cast<std::int64_t>(slots.size()));
        findings.warning(maphead.name, "",
                         "holds " + held + " level slots; the games read " + text(gameSlots)
                             + " and take the rest from memory: "
                             + (slots.empty() ? "every level" : "levels 1 to " + held + " are safe, a later level")
                             + " loads garbage when play reaches it");
    }
    // lastUsed is one past the last slot with a positive offset; slots at zero or below count as
    // empty.
    std::size_t lastUsed = 0;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] > 0) {
            lastUsed = slot + 1;
        }
    }
    // Example: offsets {100, 0, 300} give lastUsed 3, and level 2 is reported empty. Empty slots
    // after the last used one, or beyond the 60 that are read, are not reported.
    for (std::size_t slot = 0; slot < std::min(lastUsed, gameSlots); ++slot) {
        if (slots[slot] <= 0) {
            findings.error(maphead.name, "level " + text(static_cast<std::int64_t>(slot) + 1),
                           "is empty while a later slot holds a level; the game quits when play reaches it");
        }
    }
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] <= 0) {
            continue;
        }
        // A slot past 60 is still checked after its warning, so its level faults are reported as
        // well.
        if (slot >= gameSlots) {
            findings.warning(maphead.name, "level " + text(static_cast<std::int64_t>(slot) + 1),
                             "lies past the 60 slots the games read; it never loads");
        }
        checkLevel(map, slot, slots[slot], findings);
    }
}

} // namespace

void checkMaps(const GameSet& set, Findings& findings)
{
    const GameFile* maphead = set.file(GameFileKind::Maphead);
    const GameFile* gamemaps = set.file(GameFileKind::Gamemaps);
    const GameFile* maptemp = set.file(GameFileKind::Maptemp);
    // GAMEMAPS wins when both files exist. MAPTEMP is used only when GAMEMAPS is absent, and the
    // maptemp flag is set by comparing pointers with it.
    const GameFile* mapFile = gamemaps ? gamemaps : maptemp;
    if (!maphead || !mapFile) {
        return;
    }
    const ByteReader head(maphead->data, maphead->name);
    if (head.size() < 2) {
        findings.error(maphead->name, "", "is too short to hold the RLEW tag");
        return;
    }
    std::vector<std::int32_t> slots;
    // Offsets are 4 bytes each after the 2-byte tag: a 242-byte MAPHEAD gives 60 slots, and a
    // trailing partial offset is ignored.
    for (std::size_t pos = 2; pos + 4 <= head.size() && slots.size() < mapheadSlots; pos += 4) {
        slots.push_back(head.i32(pos));
    }
    const MapSource map{*mapFile, ByteReader(mapFile->data, mapFile->name), mapFile == maptemp, head.u16(0),
                        isSpearExtension(set.extension)};
    checkSlots(map, *maphead, slots, findings);
}

} // namespace wolf::check
