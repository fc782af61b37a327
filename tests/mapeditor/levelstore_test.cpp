/*
 * Tests LevelStore, the in-memory copy of a GAMEMAPS file: how loading a level reports planes,
 * floors and format faults, and how storing a level rewrites its record. openLevels writes a
 * fixture map with its MAPHEAD and returns the opened MapFile, whose store() each test loads
 * levels from and stores them back into. A final group builds store bytes by hand to check short,
 * long and oversized plane data, and the single-level file format that export and import use.
 */
#include "mapfixture.h"

#include "mapeditor/mapfile/lvlfile.h"
#include "mapeditor/mapfile/mapfile.h"

#include "common/error.h"

#include "common/files.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

// Opens a GAMEMAPS file of the given levels, with a MAPHEAD.
std::unique_ptr<MapFile> openLevels(const test::TempFolder& folder, const std::vector<test::FixtureLevel>& levels)
{
    const auto fixture = test::uncompressedMap(Layout::Gamemaps, levels);
    const auto path = folder.write("GAMEMAPS.WL6", fixture.map);
    folder.write("MAPHEAD.WL6", fixture.maphead());
    // Only the opened file is kept; the rest of the open result is dropped.
    return std::move(test::openMap(path, 3).file);
}

// Makes a copy of a fixture level whose plane 2 comes from floor, while planes 0 and 1 keep their
// codes.
test::FixtureLevel withFloors(test::FixtureLevel level, std::function<std::uint16_t(int, int)> floor)
{
    // The old code is copied first: a lambda that called level.code would call itself once
    // level.code is replaced.
    const auto base = level.code;
    level.code = [=](int plane, int x, int y) { return plane == 2 ? floor(x, y) : base(plane, x, y); };
    return level;
}

} // namespace

TEST(LevelLoad, ReportsPlanesFloorsAndFaults)
{
    test::TempFolder folder;
    const auto rooms = test::roomsLevel("Rooms", 1);
    const auto objects = rooms.code;
    // Levels 0 to 4: rooms with floors, an all-zero third plane, a 1 × 1 level, floors copied from
    // the object plane, and a level of only two planes.
    auto map = openLevels(folder, {rooms, withFloors(rooms, [](int, int) { return std::uint16_t{0}; }),
                                   test::roomsLevel("Tiny", 1, 1, 1),
                                   withFloors(rooms, [=](int x, int y) { return objects(1, x, y); }),
                                   test::roomsLevel("Two", 4, 64, 64, 2)});
    const LevelStore& store = map->store();
    LevelBuffer buffer;

    // With the first option set, the same load below reports no message at all.
    LoadReport report = store.load(0, buffer, {false, true});
    EXPECT_TRUE(buffer.floorsPresent);
    EXPECT_EQ(report.messages, std::vector<std::string>{"There are floors and ceilings"});
    EXPECT_FALSE(report.floorButtonHint);
    EXPECT_EQ(report.sizeLabel, " 64 x 64 tiles");
    EXPECT_TRUE(store.load(0, buffer, {true, true}).messages.empty());

    // A uniform third plane takes exactly 10 bytes: no floors, and no fault.
    EXPECT_EQ(store.header(1).planeLength[2], 10);
    report = store.load(1, buffer, {});
    EXPECT_FALSE(buffer.floorsPresent);
    EXPECT_TRUE(report.messages.empty());
    EXPECT_EQ(report.floorButtonHint, "no floors/ceilings");

    // The 1 × 1 level cannot hold the floor structure, and its size label reads " 1 x 1 tiles".
    report = store.load(2, buffer, {});
    EXPECT_EQ(report.messages,
              std::vector<std::string>{"Faulty map format. You may set MISC/Ignore floor+ceiling structures."});
    EXPECT_EQ(report.sizeLabel, " 1 x 1 tiles");

    // Floors equal to the object plane are flagged in the buffer as not real.
    report = store.load(3, buffer, {});
    EXPECT_TRUE(buffer.floorsNotReal);
    EXPECT_EQ(report.messages, std::vector<std::string>{"Floors and ceilings are not real. You may set "
                                                        "MISC/Ignore floor+ceiling structures."});

    EXPECT_FALSE(buffer.ignoreFloors);
    // Loading a two-plane level turns ignoreFloors on in the buffer, and the flag stays on in
    // later loads into the same buffer.
    report = store.load(4, buffer, {});
    EXPECT_EQ(buffer.planes(), 2);
    EXPECT_EQ(report.floorButtonHint, "only 2 planes");
    EXPECT_TRUE(buffer.ignoreFloors);
    // Once on, the ignore flag silences the fault message.
    EXPECT_TRUE(store.load(2, buffer, {}).messages.empty());
}

TEST(LevelStore, StoringRewritesOneRecordAndMovesTheOnesAfterIt)
{
    test::TempFolder folder;
    const std::vector levels{test::roomsLevel("One", 1), test::roomsLevel("Two", 2), test::roomsLevel("Three", 3)};
    auto map = openLevels(folder, levels);
    LevelStore& store = map->store();
    store.attachWorkFile(folder / "map0");
    const Bytes before = store.bytes();
    // Where level 1's plane 0 begins; every byte before it must survive the store unchanged.
    const std::size_t levelStart = static_cast<std::size_t>(store.header(1).planeOffset[0]);

    LevelBuffer buffer;
    store.load(1, buffer, {});
    // Values 1 to 39 along row 5 give the compressor no repeats, so the stored record grows.
    for (int x = 1; x < 40; ++x) {
        buffer.setCell(0, x, 5, static_cast<std::uint16_t>(x)); // breaks a run into many literals
    }
    store.setName(1, "Renamed");
    EXPECT_EQ(store.store(1, buffer, 64, 64), "   Level 2 modified");
    // Storing the same buffer with a note puts the note in the log line instead of "modified".
    EXPECT_EQ(store.store(1, buffer, 64, 64, " imported from /g/x.lvl"), "   Level 2 imported from /g/x.lvl");

    EXPECT_TRUE(
        std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(levelStart), store.bytes().begin()));
    // The third level's header comes after the rewritten record, where the larger record moved it.
    EXPECT_GT(store.headerOffset(2), levelStart);
    // The attached work file receives the same bytes as the store.
    EXPECT_EQ(readFile(folder / "map0"), store.bytes());
    EXPECT_EQ(store.header(1).nameText(), "Renamed");
    EXPECT_EQ(store.listEntry(1), "   2 Renamed");

    LevelBuffer check;
    store.load(1, check, {});
    EXPECT_EQ(check.cell(0, 39, 5), 39);
    EXPECT_EQ(check.cell(1, 10, 10), levels[1].code(1, 10, 10));
    // The moved level must still decode cell by cell into its original plane 2.
    store.load(2, check, {});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(check.cell(2, x, y), levels[2].code(2, x, y));
        }
    }
}

TEST(LevelStore, ResizingKeepsTheContentAndFillsNewCellsWithZero)
{
    test::TempFolder folder;
    const auto level = test::roomsLevel("One", 5);
    auto map = openLevels(folder, {level});
    LevelBuffer buffer;
    map->store().load(0, buffer, {});
    // Storing at 128 × 64 widens the 64 × 64 level; x ≥ 64 are new columns and must read 0 in all
    // three planes.
    map->store().store(0, buffer, 128, 64);
    map->store().load(0, buffer, {});
    ASSERT_EQ(buffer.width(), 128);
    ASSERT_EQ(buffer.height(), 64);
    for (int p = 0; p < 3; ++p) {
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 128; ++x) {
                ASSERT_EQ(buffer.cell(p, x, y), x < 64 ? level.code(p, x, y) : 0) << p << " " << x << "," << y;
            }
        }
    }
}

} // namespace wolf::maps

namespace wolf::maps {

TEST(LevelLoad, ShortPlanesLeaveCellsAndLongOnesAreCut)
{
    // One 2 × 2 level of two planes: plane 0 holds 2 cells only, plane 1 holds 6.
    Bytes work(LevelStore::signature, LevelStore::signature + 8);
    const auto words = [&](std::initializer_list<std::uint16_t> list) {
        for (const std::uint16_t w : list) {
            appendWord(work, w);
        }
    };
    LevelHeader header;
    header.width = 2;
    header.height = 2;
    header.planeOffset[0] = static_cast<std::int32_t>(work.size());
    words({6, 8, 1, 2});
    // Plane 0's data takes 8 bytes and plane 1's takes 12.
    header.planeLength[0] = 8;
    header.planeOffset[1] = static_cast<std::int32_t>(work.size());
    words({14, 8, 0xABCD, 6, 9});
    words({7});
    header.planeLength[1] = 12;
    const std::size_t headerAt = work.size();
    header.append(work);
    work.insert(work.end(), idTag.begin(), idTag.end());
    // One level whose header is at headerAt, named "x"; errors name "GAMEMAPS.TST".
    const LevelStore store(Layout::Gamemaps, work, {headerAt}, {0}, {"x"}, 201, "GAMEMAPS.TST");

    LevelBuffer buffer;
    // Fills six buffer rows of two cells with 0x55 before the load, so cells the load does not
    // write keep that value.
    for (int row = 0; row < 6; ++row) {
        for (int x = 0; x < 2; ++x) {
            buffer.set(x, row, 0x55);
        }
    }
    store.load(0, buffer, {});
    // Plane 0 decodes to only two cells: (0, 0) and (1, 0) get 1 and 2, and its second row keeps
    // 0x55.
    EXPECT_EQ(buffer.cell(0, 0, 0), 1);
    EXPECT_EQ(buffer.cell(0, 1, 0), 2);
    EXPECT_EQ(buffer.cell(0, 0, 1), 0x55);
    EXPECT_EQ(buffer.cell(0, 1, 1), 0x55);
    // Plane 1 decodes to more than its four cells; all four read 9 and the rest is cut.
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(buffer.cell(1, 0, y), 9);
        EXPECT_EQ(buffer.cell(1, 1, y), 9);
    }
    // The checks take plane p row y to be buffer row 2p + y for this height of 2, so row 4 comes
    // after both planes.
    EXPECT_EQ(buffer.at(0, 4), 0x55); // the row after the last plane is untouched
}

TEST(LevelLoad, OversizedLevelsAreClearErrors)
{
    Bytes work(LevelStore::signature, LevelStore::signature + 8);
    LevelHeader header;
    // Width 300 does not fit a level; no plane data follows this header.
    header.width = 300;
    header.height = 64;
    header.append(work);
    const LevelStore store(Layout::Gamemaps, work, {8}, {0}, {"big"}, 201, "GAMEMAPS.TST");
    LevelBuffer buffer;
    try {
        store.load(0, buffer, {});
        FAIL() << "a level of 300 tiles loaded";
    } catch (const FileError& error) {
        // The error names the store's file and the level size.
        EXPECT_EQ(error.path(), "GAMEMAPS.TST");
        EXPECT_NE(error.reason().find("300 x 64"), std::string::npos);
    }
}

TEST(LevelFile, ExportsAndImportsColumnOrderPlanes)
{
    LevelBuffer level;
    level.setSize(64, 64);
    level.setPlanes(3);
    level.setCell(0, 1, 0, 0x1234);
    level.setCell(2, 63, 63, 7);
    const Bytes file = exportLevelFile(level);
    // 64 × 64 cells × 2 bytes = 8192 bytes per plane, after a 9-byte header.
    ASSERT_EQ(file.size(), 9u + 3u * 8192u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 5), "FE1.0");
    // Width and height 64 are written as 0.
    EXPECT_EQ(file[7], 0);
    EXPECT_EQ(file[8], 0);
    // Planes go column by column: column 1 starts 64 cells × 2 bytes = 128 bytes into the plane,
    // and the low byte 0x34 of 0x1234 comes first.
    EXPECT_EQ(file[9 + 128], 0x34); // column 1, row 0

    // Three planes into a level of two read only two.
    LevelBuffer two;
    // Asking for two planes reads only planes 0 and 1 of the three in the file.
    importLevelFile(file, "x.lvl", 2, two);
    EXPECT_EQ(two.cell(0, 1, 0), 0x1234);
    EXPECT_EQ(two.cell(2, 63, 63), 0);

    // Two planes into a level of three clear the third.
    LevelBuffer small;
    small.setSize(10, 5);
    small.setPlanes(2);
    small.setCell(1, 9, 4, 3);
    const Bytes twoPlanes = exportLevelFile(small);
    EXPECT_EQ(twoPlanes[7], 10);
    LevelBuffer three;
    three.setSize(10, 5);
    three.setCell(2, 0, 0, 99);
    importLevelFile(twoPlanes, "y.lvl", 3, three);
    EXPECT_EQ(three.width(), 10);
    EXPECT_EQ(three.height(), 5);
    EXPECT_EQ(three.cell(1, 9, 4), 3);
    EXPECT_EQ(three.cell(2, 0, 0), 0);

    // A file cut inside its first plane fails, naming the file.
    Bytes cut = twoPlanes;
    // Header plus 2 × 10 × 5 = 100 bytes minus one: the first plane is one byte short.
    cut.resize(levelFileHeaderSize + 2 * 10 * 5 - 1);
    LevelBuffer partial;
    try {
        importLevelFile(cut, "cut.lvl", 3, partial);
        FAIL() << "a cut level file imported";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("cut.lvl"), std::string::npos) << error.what();
    }
}

} // namespace wolf::maps
