/*
 * Writes the sample game's maps into a temporary folder, opens the Carmack-compressed GAMEMAPS and
 * the MAPTEMP variant, and checks that both hold the same four 64 x 64 levels, each with one
 * player start, guards and doors.
 */
#include "mapfixture.h"

#include "mapeditor/mapfile/mapfile.h"

#include "tools/wolfdata/samplegame.h"

#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

// Fails the test if opening leaves a panel message; the returned file may still be null, which
// each caller asserts.
std::unique_ptr<MapFile> openPath(const std::filesystem::path& path)
{
    OpenResult result = test::openMap(path, 9);
    EXPECT_EQ(result.panelMessage, "");
    return std::move(result.file);
}

// Counts the cells of one plane whose code lies in first..last, both ends included.
int countCodes(const LevelBuffer& level, int plane, std::uint16_t first, std::uint16_t last)
{
    int count = 0;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            const std::uint16_t code = level.cell(plane, x, y);
            count += code >= first && code <= last ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(SampleMaps, CarmackGamemapsAndAMaptempVariant)
{
    test::TempFolder folder;
    cli::writeSampleMaps({folder.path(), false});
    const auto gamemaps = openPath(folder / "GAMEMAPS.WL6");
    ASSERT_TRUE(gamemaps);
    EXPECT_EQ(gamemaps->sourceCompression(), Compression::Carmack);
    ASSERT_EQ(gamemaps->levelCount(), 4);
    const auto maptemp = openPath(folder / "maptemp" / "MAPTEMP.WL6");
    ASSERT_TRUE(maptemp);
    EXPECT_TRUE(maptemp->isMaptemp());
    ASSERT_EQ(maptemp->levelCount(), 4);

    for (int level = 0; level < 4; ++level) {
        LevelBuffer a;
        LevelBuffer b;
        gamemaps->store().load(level, a, {});
        maptemp->store().load(level, b, {});
        EXPECT_EQ(a.width(), 64);
        // Only the third level carries floor codes.
        EXPECT_EQ(a.floorsPresent, level == 2);
        EXPECT_EQ(countCodes(a, 1, 19, 22), 1) << "one player start";
        EXPECT_GT(countCodes(a, 1, 108, 227), 2) << "guards";
        EXPECT_GT(countCodes(a, 0, 90, 101), 6) << "doors";
        // Every cell of all three planes must match between the two files.
        for (int p = 0; p < 3; ++p) {
            for (int y = 0; y < 64; ++y) {
                for (int x = 0; x < 64; ++x) {
                    ASSERT_EQ(a.cell(p, x, y), b.cell(p, x, y)) << "the variants hold the same levels";
                }
            }
        }
    }
}

} // namespace wolf::maps
