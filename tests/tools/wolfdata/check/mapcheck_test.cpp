/*
 * Builds small GAMEMAPS or MAPTEMP files and a MAPHEAD in memory, then checks that checkMaps
 * reports exactly the expected findings for each way a level can break the DOS game or the SDL
 * port. LevelSpec describes one level's planes. MapFixture lays the levels out behind the TED5v1.0
 * signature and fills the MAPHEAD slot table, and check() runs checkMaps and joins its findings
 * into lines. Most tests change one fixture field from a well-formed default, so any finding comes
 * from that change alone. The last test edits the built bytes directly to reach truncated files
 * and stray offsets.
 */
#include "checkfixtures.h"

#include "tools/wolfdata/check/checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace wolf::check {
namespace {

using test::joinedLines;
using test::makeSet;

// Words in one 64 x 64 plane, 4096; both the literal plane lengths and the decoding faults in the
// tests are measured against this count.
constexpr std::size_t planeSize = 64 * 64;

// One level as the fixture writes it: each plane stored as Carmack literals
// around RLEW literals, which both of the game's passes take word for word.
struct LevelSpec {
    int width = 64;
    int height = 64;
    // Wall code 1 everywhere, so a level holds no doors until a test places them.
    std::vector<std::uint16_t> walls = std::vector<std::uint16_t>(planeSize, 1);
    std::vector<std::uint16_t> objects = std::vector<std::uint16_t>(planeSize, 0);
    bool thirdPlane = true;
    // When set, these bytes are stored for plane 0 as they stand, bypassing planeForm; this lets a
    // test store an empty wall plane or one that misdecodes.
    std::optional<Bytes> storedWalls; // replaces the walls' stored form

    // Word 130 (64 * 2 + 2) holds object code 19, a player start, so the default level has one
    // start; the cases that remove or add starts change that count.
    LevelSpec() { objects[64 * 2 + 2] = 19; }
};

// For n words, writes the Carmack pass's output length in bytes (2 + 2n: the RLEW length word plus
// the words), then the RLEW output length 2n, then the words. A full plane is 4 + 8192 = 8196
// bytes. The words stay literal only while none is a tag that either pass acts on.
Bytes literalPlane(const std::vector<std::uint16_t>& words)
{
    ByteWriter plane;
    plane.u16(static_cast<std::uint16_t>(2 + 2 * words.size()));
    plane.u16(static_cast<std::uint16_t>(2 * words.size()));
    for (const std::uint16_t word : words) {
        plane.u16(word);
    }
    return plane.take();
}

// A plane as version 1.0 stores MAPTEMP: the RLEW byte count, then RLEW
// literals.
Bytes rlewPlane(const std::vector<std::uint16_t>& words)
{
    // Without the outer Carmack length word, a full plane is 2 + 8192 = 8194 bytes.
    ByteWriter plane;
    plane.u16(static_cast<std::uint16_t>(2 * words.size()));
    for (const std::uint16_t word : words) {
        plane.u16(word);
    }
    return plane.take();
}

// Defaults to one level in slot 0 of a GAMEMAPS file, with planes in the literal form and 100
// MAPHEAD slots; tests change these fields before calling check() or set().
struct MapFixture {
    std::vector<LevelSpec> levels{LevelSpec{}};
    std::vector<int> slotOfLevel{0};
    GameFileKind mapKind = GameFileKind::Gamemaps;
    // Chooses how every plane is stored; rlewPlane swaps in the form that version 1.0 expects for
    // MAPTEMP.
    Bytes (*planeForm)(const std::vector<std::uint16_t>&) = literalPlane;
    // Number of four-byte slots written after the MAPHEAD tag; 10 slots give 2 + 40 = 42 bytes,
    // and 0 leaves the tag alone.
    std::size_t mapheadSlots = 100;

    GameSet set() const
    {
        ByteWriter map;
        map.append(std::string("TED5v1.0"));
        // Header offset per slot, with 0 meaning empty; only slots named in slotOfLevel are
        // filled, so a skipped slot stays 0.
        std::vector<std::int32_t> slots(100, 0);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const LevelSpec& level = levels[i];
            const std::vector<std::uint16_t> third(planeSize, 0);
            // Plane 2 is all zero words, or an empty byte string when thirdPlane is off; in that
            // case its offset is the current end and its stored length is 0.
            const std::array<Bytes, 3> planes{level.storedWalls.value_or(planeForm(level.walls)),
                                              planeForm(level.objects), level.thirdPlane ? planeForm(third) : Bytes{}};
            std::array<std::uint32_t, 3> offsets{};
            for (std::size_t p = 0; p < 3; ++p) {
                // The planes come first and the level header after them, so with one default level
                // the header starts at 8 + 3 * 8196 = 24596, the offset the truncation test
                // expects.
                offsets[p] = static_cast<std::uint32_t>(map.size());
                map.append(planes[p]);
            }
            // The MAPHEAD slot points at the level header, not at the planes.
            slots[static_cast<std::size_t>(slotOfLevel[i])] = static_cast<std::int32_t>(map.size());
            for (const std::uint32_t offset : offsets) {
                map.u32(offset);
            }
            for (const Bytes& plane : planes) {
                map.u16(static_cast<std::uint16_t>(plane.size()));
            }
            map.u16(static_cast<std::uint16_t>(level.width));
            map.u16(static_cast<std::uint16_t>(level.height));
            // A 16-byte name field ("Level" padded with zeros), then "!ID!". The explicit length
            // 20 keeps the embedded zeros that would otherwise end the string. The header totals
            // 12 + 6 + 4 + 20 = 42 bytes.
            map.append(std::string("Level\0\0\0\0\0\0\0\0\0\0\0!ID!", 20));
        }
        ByteWriter head;
        // The same 0xABCD value is planted in a plane by the "decodes to more words" case.
        head.u16(0xABCD);
        for (std::size_t slot = 0; slot < mapheadSlots; ++slot) {
            head.u32(static_cast<std::uint32_t>(slots[slot]));
        }
        // The findings name the files by kind plus this extension, as in GAMEMAPS.wl6 and
        // MAPHEAD.wl6.
        return makeSet(".wl6", {{GameFileKind::Maphead, head.take()}, {mapKind, map.take()}});
    }

    // Rebuilds the files on each call, so fixture edits made after an earlier check() still take
    // effect.
    std::string check() const
    {
        Findings findings;
        checkMaps(set(), findings);
        return joinedLines(findings.all());
    }
};

// Writes count copies of code into consecutive words starting at word 640 (64 * 10); 400 copies
// end at word 1039, inside the plane.
void place(std::vector<std::uint16_t>& plane, int count, std::uint16_t code)
{
    for (int i = 0; i < count; ++i) {
        plane[static_cast<std::size_t>(64 * 10 + i)] = code;
    }
}

// Each level sits just under a limit from the fault cases: 149 of code 108 (with the player, 150),
// 64 of door code 90, and 398 of code 23 (one below the 399 at which the SDL port quits).
TEST(MapCheck, WellFormedLevelsAreSilent)
{
    MapFixture fixture;
    fixture.levels.resize(3);
    fixture.slotOfLevel = {0, 1, 2};
    place(fixture.levels[1].objects, 149, 108);
    place(fixture.levels[1].walls, 64, 90);
    place(fixture.levels[2].objects, 398, 23);
    EXPECT_EQ(fixture.check(), "");
}

TEST(MapCheck, EachEngineFaultIsReported)
{
    // Each case compares the joined findings verbatim, so an extra or reordered finding fails it.
    const struct {
        const char* name;
        std::function<void(MapFixture&)> change;
        const char* expected;
    } cases[] = {
        {"not 64 x 64", [](MapFixture& f) { f.levels[0].width = 32; },
         "ERROR GAMEMAPS.wl6, level 1: is 32 x 64; the games load 64 x 64 levels only [dos, sdl]\n"},
        {"plane of length 0", [](MapFixture& f) { f.levels[0].storedWalls = Bytes{}; },
         "ERROR GAMEMAPS.wl6, level 1, plane 0: has length 0 [dos, sdl]\n"},
        {"third plane of length 0", [](MapFixture& f) { f.levels[0].thirdPlane = false; },
         "WARNING GAMEMAPS.wl6, level 1, plane 2: has length 0; the SDL port keeps the previous level's third plane "
         "[sdl]\n"},
        {"plane decodes to fewer words",
         [](MapFixture& f) { f.levels[0].storedWalls = literalPlane(std::vector<std::uint16_t>(planeSize - 1, 1)); },
         "ERROR GAMEMAPS.wl6, level 1, plane 0: does not decode the game's way: the RLEW pass runs out of data after "
         "4095 of the 4096 words the level needs [dos, sdl]\n"},
        {"plane decodes to more words",
         [](MapFixture& f) {
             // 4095 literal words, then an RLEW run (tag 0xABCD, count 2, value 1) that takes the
             // expansion to 4097 words, one past 4096.
             std::vector<std::uint16_t> words(planeSize - 1, 1);
             words.insert(words.end(), {0xABCD, 2, 1});
             f.levels[0].storedWalls = literalPlane(words);
         },
         "ERROR GAMEMAPS.wl6, level 1, plane 0: does not decode the game's way: the RLEW pass writes 1 words past the "
         "4096 words the level holds [dos, sdl]\n"},
        {"150 actors", [](MapFixture& f) { place(f.levels[0].objects, 150, 252); },
         "ERROR GAMEMAPS.wl6, level 1: has 150 actors at the hardest difficulty; with the player that is 151 of the "
         "150 the engine holds [dos, sdl]\n"},
        {"399 statics", [](MapFixture& f) { place(f.levels[0].objects, 399, 72); },
         "ERROR GAMEMAPS.wl6, level 1: has 399 static objects; the SDL port quits when the level starts, at the "
         "399th [sdl]\n"},
        {"400 statics", [](MapFixture& f) { place(f.levels[0].objects, 400, 72); },
         "ERROR GAMEMAPS.wl6, level 1: has 400 static objects; the DOS game quits when the level starts, at the "
         "400th, and the SDL port at the 399th [dos, sdl]\n"},
        {"MAPHEAD of ten slots (42 bytes)", [](MapFixture& f) { f.mapheadSlots = 10; },
         "WARNING MAPHEAD.wl6: holds 10 level slots; the games read 60 and take the rest from memory: levels 1 to 10 "
         "are safe, a later level loads garbage when play reaches it [dos, sdl]\n"},
        {"MAPHEAD of the tag alone", [](MapFixture& f) { f.mapheadSlots = 0; },
         "WARNING MAPHEAD.wl6: holds 0 level slots; the games read 60 and take the rest from memory: every level "
         "loads garbage when play reaches it [dos, sdl]\n"},
        {"Carmack MAPTEMP", [](MapFixture& f) { f.mapKind = GameFileKind::Maptemp; },
         "ERROR MAPTEMP.wl6, level 1, plane 0: is stored with Carmack compression; version 1.0 expands MAPTEMP with "
         "RLEW alone and loads garbage when the level starts [dos]\n"
         "ERROR MAPTEMP.wl6, level 1, plane 1: is stored with Carmack compression; version 1.0 expands MAPTEMP with "
         "RLEW alone and loads garbage when the level starts [dos]\n"
         "ERROR MAPTEMP.wl6, level 1, plane 2: is stored with Carmack compression; version 1.0 expands MAPTEMP with "
         "RLEW alone and loads garbage when the level starts [dos]\n"},
        {"RLEW MAPTEMP",
         [](MapFixture& f) {
             // The same MAPTEMP file with planes in the RLEW-only form, which should draw no
             // finding.
             f.mapKind = GameFileKind::Maptemp;
             f.planeForm = rlewPlane;
         },
         ""},
        {"65 doors", [](MapFixture& f) { place(f.levels[0].walls, 65, 101); },
         "ERROR GAMEMAPS.wl6, level 1: has 65 doors; the engine holds 64 [dos, sdl]\n"},
        {"no player start", [](MapFixture& f) { f.levels[0].objects.assign(planeSize, 0); },
         "ERROR GAMEMAPS.wl6, level 1: has no player start (object codes 19 to 22) [dos, sdl]\n"},
        {"two player starts", [](MapFixture& f) { f.levels[0].objects[5] = 22; },
         "WARNING GAMEMAPS.wl6, level 1: has 2 player starts; the player starts at the last one [dos, sdl]\n"},
        {"empty slot before a used one", [](MapFixture& f) { f.slotOfLevel = {1}; },
         "ERROR MAPHEAD.wl6, level 1: is empty while a later slot holds a level; the game quits when play reaches it "
         "[dos, sdl]\n"},
    };
    // A fresh fixture per case keeps one case's change out of the next.
    for (const auto& c : cases) {
        MapFixture fixture;
        c.change(fixture);
        EXPECT_EQ(fixture.check(), c.expected) << c.name;
    }
}

// Slots 0 to 60 each hold a level, yet only the 61st, in slot 60, is reported.
TEST(MapCheck, LevelsPastSixtySlotsNeverLoad)
{
    MapFixture fixture;
    fixture.levels.resize(61);
    fixture.slotOfLevel.clear();
    for (int slot = 0; slot < 61; ++slot) {
        fixture.slotOfLevel.push_back(slot);
    }
    EXPECT_EQ(fixture.check(), "WARNING MAPHEAD.wl6, level 61: lies past the 60 slots the games read; it never loads "
                               "[dos, sdl]\n");
}

TEST(MapCheck, TruncatedFilesAreFindings)
{
    // Cutting 30 bytes from the only level's 42-byte header leaves part of it past the end.
    GameSet set = MapFixture().set();
    auto& map = set.files[static_cast<std::size_t>(GameFileKind::Gamemaps)]->data;
    map.resize(map.size() - 30);
    Findings findings;
    checkMaps(set, findings);
    EXPECT_EQ(joinedLines(findings.all()),
              "ERROR GAMEMAPS.wl6, level 1: its header at offset 24596 lies past the end of the file [dos, sdl]\n");

    // Planes past the end, and before the start: offsets far out and negative.
    GameSet farPlanes = MapFixture().set();
    auto& farMap = farPlanes.files[static_cast<std::size_t>(GameFileKind::Gamemaps)]->data;
    // ByteWriter starts from the built bytes and putU32 overwrites in place, so only the first two
    // plane offsets in the header at 24596 change.
    ByteWriter offsets(farMap);
    // Plane 0 starts exactly at the end of the file, and plane 1 at 0xFFFFFFFF, which is -1 when
    // read as signed. Plane 2 keeps its offset and draws no finding.
    offsets.putU32(24596, static_cast<std::uint32_t>(farMap.size()));
    offsets.putU32(24596 + 4, 0xFFFFFFFF);
    farMap = offsets.take();
    Findings planes;
    checkMaps(farPlanes, planes);
    EXPECT_EQ(joinedLines(planes.all()),
              "ERROR GAMEMAPS.wl6, level 1, plane 0: lies past the end of the file [dos, sdl]\n"
              "ERROR GAMEMAPS.wl6, level 1, plane 1: lies past the end of the file [dos, sdl]\n");

    // A one-byte MAPHEAD cannot hold the two-byte tag; that line alone is expected, even though
    // the map file is still the truncated one.
    set.files[static_cast<std::size_t>(GameFileKind::Maphead)]->data = {0xCD};
    Findings shortHead;
    checkMaps(set, shortHead);
    EXPECT_EQ(joinedLines(shortHead.all()), "ERROR MAPHEAD.wl6: is too short to hold the RLEW tag [dos, sdl]\n");
}

} // namespace
} // namespace wolf::check
