#include "gamemapreader.h"
#include "mapfixture.h"

#include "mapeditor/codecs/rlew.h"
#include "mapeditor/mapfile/mapsave.h"

#include "common/error.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

// Words the game's two passes would misread if they were written plainly:
// high bytes 0xA7 and 0xA8 (Carmack pointers) and the RLEW tag, single and in runs.
void putAwkwardWords(LevelBuffer& buffer)
{
    for (int p = 0; p < 3; ++p) {
        const auto plane = static_cast<std::uint16_t>(p);
        buffer.setCell(p, 0, 0, 0xA700 + plane);
        buffer.setCell(p, 1, 0, 0xA8FF - plane);
        buffer.setCell(p, 2, 0, 0xA7A8);
        buffer.setCell(p, 20, 20, 0xABCD);
        buffer.setCell(p, 40, 40, 0x00A7);
        for (int x = 10; x < 16; ++x) {
            buffer.setCell(p, x, 5, 0xA801); // a run: the tag triple's value is escaped
            buffer.setCell(p, x, 6, 0xABCD); // a run of the tag itself
        }
        buffer.setCell(p, 30, 7, 0xABCD);
        buffer.setCell(p, 31, 7, 0xABCD);
    }
}

std::unique_ptr<MapFile> openWithSeed(const std::filesystem::path& path, std::uint32_t seed)
{
    return std::move(test::openMap(path, seed).file);
}

// The game expands every GAMEMAPS plane with Carmack and then RLEW, whatever
// the save compression, and every MAPTEMP plane with RLEW; each form we write
// must give the level's own words both ways, and read back the same.
TEST(GameReading, AwkwardWordsSurviveEveryFormAsTheGameReadsIt)
{
    for (const Layout layout : {Layout::Gamemaps, Layout::Maptemp}) {
        test::TempFolder folder;
        const auto fixture = test::uncompressedMap(layout, {test::roomsLevel("One", 1), test::roomsLevel("Two", 2)});
        const std::string prefix = layout == Layout::Gamemaps ? "GAMEMAPS" : "MAPTEMP";
        const auto path = folder.write(prefix + ".WL6", fixture.map);
        folder.write("MAPHEAD.WL6", fixture.maphead());
        const auto map = openWithSeed(path, 5);
        ASSERT_TRUE(map);
        LevelBuffer buffer;
        map->store().load(1, buffer, {});
        putAwkwardWords(buffer);
        map->store().store(1, buffer, 64, 64);
        const auto expected = test::levelWords(*map);
        ASSERT_EQ(expected[1][2 + 20 * 64 + 20], 0xABCD);

        const auto compressions = layout == Layout::Gamemaps
                                      ? std::vector{Compression::None, Compression::Rlew, Compression::Carmack}
                                      : std::vector{Compression::None, Compression::Rlew};
        for (const Compression compression : compressions) {
            const SavedFiles files = buildSavedFiles(*map, compression, false);
            const std::string form = prefix + " " + compressionKey(compression);
            EXPECT_EQ(test::GameMapReader(files.map, layout).levels(files.maphead), expected) << form;

            test::TempFolder out;
            out.write("MAPHEAD.WL6", files.maphead);
            const auto savedPath = out.write(prefix + ".WL6", files.map);
            for (const std::uint32_t seed : {1u, 77u, 2026u}) {
                const auto saved = openWithSeed(savedPath, seed);
                ASSERT_TRUE(saved) << form;
                EXPECT_EQ(test::levelWords(*saved), expected) << form << " seed " << seed;
            }
        }
        // MAPTEMP has no Carmack pass: its RLEW form is the work form itself.
        if (layout == Layout::Maptemp) {
            std::vector<std::size_t> offsets;
            EXPECT_EQ(buildSavedFiles(*map, Compression::Rlew, false).map,
                      map->store().convertAll(PlaneMode::Copy, false, offsets));
        }
    }
}

// A plane's expanded length L0 is a plain word the game reads before it
// expands the rest, even when its high byte is a Carmack tag: 125 x 171
// cells that no run shortens make 2 + 2 x 21,375 = 42,752 bytes, 0xA700.
TEST(GameReading, AnExpandedLengthWithATagHighByteIsNoCarmackCode)
{
    test::TempFolder folder;
    const auto fixture = test::uncompressedMap(Layout::Gamemaps, {test::roomsLevel("Wide", 1, 125, 171)});
    const auto path = folder.write("GAMEMAPS.WL6", fixture.map);
    folder.write("MAPHEAD.WL6", fixture.maphead());
    const auto map = openWithSeed(path, 5);
    ASSERT_TRUE(map);
    LevelBuffer buffer;
    map->store().load(0, buffer, {});
    ASSERT_EQ(buffer.width() * buffer.height(), 21375);
    for (int p = 0; p < 3; ++p) {
        for (int y = 0; y < buffer.height(); ++y) {
            for (int x = 0; x < buffer.width(); ++x) {
                buffer.setCell(p, x, y, static_cast<std::uint16_t>(y * buffer.width() + x));
            }
        }
    }
    map->store().store(0, buffer, buffer.width(), buffer.height());
    const auto expected = test::levelWords(*map);

    for (const Compression compression : {Compression::None, Compression::Rlew, Compression::Carmack}) {
        const SavedFiles files = buildSavedFiles(*map, compression, false);
        const std::string form = compressionKey(compression);
        const ByteReader saved(files.map, "saved");
        const auto firstPlane = saved.u32(ByteReader(files.maphead, "head").u32(2));
        ASSERT_EQ(saved.u16(firstPlane), 0xA700) << form;
        EXPECT_EQ(test::GameMapReader(files.map, Layout::Gamemaps).levels(files.maphead), expected) << form;

        test::TempFolder out;
        out.write("MAPHEAD.WL6", files.maphead);
        const auto reopened = openWithSeed(out.write("GAMEMAPS.WL6", files.map), 5);
        ASSERT_TRUE(reopened) << form;
        EXPECT_EQ(test::levelWords(*reopened), expected) << form;
    }
}

// Reading an uncompressed plane back spells its tag triples out again, after
// the two length words: 258 x 127 cells are 65,532 bytes, which with those
// words pass a chunk's 65,535, though with the tag cells written as one
// triple the plane takes a fraction of that. The save refuses it rather than
// write a file that does not open again.
TEST(GameReading, AnUncompressedPlaneMustFitAChunkAsExpanded)
{
    test::TempFolder folder;
    const auto fixture = test::uncompressedMap(Layout::Gamemaps, {test::roomsLevel("Tall", 1, 64, 64)});
    const auto path = folder.write("GAMEMAPS.WL6", fixture.map);
    folder.write("MAPHEAD.WL6", fixture.maphead());
    const auto map = openWithSeed(path, 5);
    ASSERT_TRUE(map);
    LevelBuffer buffer;
    map->store().load(0, buffer, {});
    buffer.setSize(258, 127);
    for (int p = 0; p < 3; ++p) {
        for (int y = 0; y < buffer.height(); ++y) {
            for (int x = 0; x < buffer.width(); ++x) {
                const bool plain = p == 0 && y < 64;
                buffer.setCell(p, x, y, static_cast<std::uint16_t>(plain ? y * buffer.width() + x : rlewTag));
            }
        }
    }
    map->store().store(0, buffer, buffer.width(), buffer.height());
    const auto expected = test::levelWords(*map);

    EXPECT_THROW(buildSavedFiles(*map, Compression::None, false), FileError);
    for (const Compression compression : {Compression::Rlew, Compression::Carmack}) {
        const SavedFiles files = buildSavedFiles(*map, compression, false);
        const std::string form = compressionKey(compression);
        EXPECT_EQ(test::GameMapReader(files.map, Layout::Gamemaps).levels(files.maphead), expected) << form;
        test::TempFolder out;
        out.write("MAPHEAD.WL6", files.maphead);
        const auto reopened = openWithSeed(out.write("GAMEMAPS.WL6", files.map), 5);
        ASSERT_TRUE(reopened) << form;
        EXPECT_EQ(test::levelWords(*reopened), expected) << form;
    }
}

} // namespace

} // namespace wolf::maps
