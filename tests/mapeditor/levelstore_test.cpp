#include "mapfixture.h"

#include "mapeditor/mapfile/mapfile.h"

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
    SeededRandom random(3);
    OpenHooks hooks{random, {}, {}};
    auto result = MapFile::open(path, hooks);
    EXPECT_TRUE(result.file);
    return std::move(result.file);
}

test::FixtureLevel withFloors(test::FixtureLevel level, std::function<std::uint16_t(int, int)> floor)
{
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
    auto map = openLevels(folder, {rooms, withFloors(rooms, [](int, int) { return std::uint16_t{0}; }),
                                   test::roomsLevel("Tiny", 1, 1, 1),
                                   withFloors(rooms, [=](int x, int y) { return objects(1, x, y); }),
                                   test::roomsLevel("Two", 4, 64, 64, 2)});
    const LevelStore& store = map->store();
    LevelBuffer buffer;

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

    report = store.load(2, buffer, {});
    EXPECT_EQ(report.messages,
              std::vector<std::string>{"Faulty map format. You may set MISC/Ignore floor+ceiling structures."});
    EXPECT_EQ(report.sizeLabel, " 1 x 1 tiles");

    report = store.load(3, buffer, {});
    EXPECT_TRUE(buffer.floorsNotReal);
    EXPECT_EQ(report.messages, std::vector<std::string>{"Floors and ceilings are not real. You may set "
                                                        "MISC/Ignore floor+ceiling structures."});

    EXPECT_FALSE(buffer.ignoreFloors);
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
    const std::size_t levelStart = static_cast<std::size_t>(store.header(1).planeOffset[0]);

    LevelBuffer buffer;
    store.load(1, buffer, {});
    for (int x = 1; x < 40; ++x) {
        buffer.setCell(0, x, 5, static_cast<std::uint16_t>(x)); // breaks a run into many literals
    }
    store.setName(1, "Renamed");
    EXPECT_EQ(store.store(1, buffer, 64, 64), "   Level 2 modified");
    EXPECT_EQ(store.store(1, buffer, 64, 64, " imported from /g/x.lvl"), "   Level 2 imported from /g/x.lvl");

    EXPECT_TRUE(
        std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(levelStart), store.bytes().begin()));
    EXPECT_GT(store.headerOffset(2), levelStart);
    EXPECT_EQ(readFile(folder / "map0"), store.bytes());
    EXPECT_EQ(store.header(1).nameText(), "Renamed");
    EXPECT_EQ(store.listEntry(1), "   2 Renamed");

    LevelBuffer check;
    store.load(1, check, {});
    EXPECT_EQ(check.cell(0, 39, 5), 39);
    EXPECT_EQ(check.cell(1, 10, 10), levels[1].code(1, 10, 10));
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
