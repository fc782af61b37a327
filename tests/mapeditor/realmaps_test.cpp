/*
 * Runs the map loader and saver against the shareware map files when the test data provides them,
 * and skips otherwise. One test saves the opened files in each compression, reopens them, and
 * checks the level words against the original and against a reader that decodes as the game does.
 * The other truncates GAMEMAPS to several lengths. Opening must then end in a fatal message, a
 * file whose levels all load, or a FileError naming the path.
 */
#include "gamemapreader.h"
#include "mapfixture.h"

#include "mapeditor/mapfile/mapsave.h"

#include "common/error.h"
#include "common/files.h"

#include "support/gamedata.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

// A copy of the shareware map files in a folder of their own.
std::optional<std::filesystem::path> copyRealMaps(const test::TempFolder& folder)
{
    const auto maps = test::realGameFile("GAMEMAPS.WL1");
    const auto head = test::realGameFile("MAPHEAD.WL1");
    // Either file missing skips the test rather than failing it.
    if (!maps || !head) {
        return std::nullopt;
    }
    // The header is copied first, and the map file's path is returned, since that is the path the
    // tests open.
    folder.write("MAPHEAD.WL1", readFile(*head));
    return folder.write("GAMEMAPS.WL1", readFile(*maps));
}

std::unique_ptr<MapFile> openPath(const std::filesystem::path& path)
{
    OpenResult result = test::openMap(path, 2026);
    return std::move(result.file);
}

} // namespace

TEST(RealMaps, SavedInEveryCompressionTheLevelsStayTheSame)
{
    test::TempFolder folder;
    const auto path = copyRealMaps(folder);
    if (!path) {
        GTEST_SKIP() << "the shareware game data is not present";
    }
    const auto original = openPath(*path);
    ASSERT_EQ(original->sourceCompression(), Compression::Carmack);
    ASSERT_EQ(original->levelCount(), 10);
    EXPECT_EQ(original->store().listEntry(0), "   1 Wolf1 Map1");
    EXPECT_EQ(nameGameType(false, 10, false).name, "Wolfenstein 1.4 SW");
    // The original's level words are the reference every saved copy must match.
    const auto expected = test::levelWords(*original);

    for (const Compression compression : {Compression::None, Compression::Rlew, Compression::Carmack}) {
        test::TempFolder out;
        const SavedFiles files = buildSavedFiles(*original, compression, false);
        // Both files go to a fresh folder on each pass, so one compression's output never mixes
        // with another's.
        out.write("MAPHEAD.WL1", files.maphead);
        const auto saved = openPath(out.write("GAMEMAPS.WL1", files.map));
        EXPECT_EQ(saved->sourceCompression(), compression) << compressionKey(compression);
        EXPECT_EQ(test::levelWords(*saved), expected) << compressionKey(compression);
        // And as the game reads them: Carmack expand, then RLEW expand.
        EXPECT_EQ(test::GameMapReader(files.map, Layout::Gamemaps).levels(files.maphead), expected)
            << compressionKey(compression);
        if (compression == Compression::Rlew) {
            // Saving an RLEW copy again in RLEW gives the same bytes, so that round trip is
            // stable.
            EXPECT_EQ(buildSavedFiles(*saved, Compression::Rlew, false).map, files.map);
        }
    }
}

TEST(RealMaps, DamagedCopiesFailCleanly)
{
    test::TempFolder folder;
    const auto path = copyRealMaps(folder);
    if (!path) {
        GTEST_SKIP() << "the shareware game data is not present";
    }
    const Bytes whole = readFile(*path);
    // Lengths run from empty through a few bytes up to one byte short of the whole file.
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{7}, std::size_t{100}, whole.size() / 2, whole.size() - 50, whole.size() - 1}) {
        folder.write("GAMEMAPS.WL1", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        try {
            SeededRandom random(1);
            OpenHooks hooks{random, {}, {}};
            const OpenResult result = MapFile::open(*path, hooks);
            // An open that succeeds must also load every level without throwing anything but
            // FileError.
            if (result.file) {
                LevelBuffer buffer;
                for (int file = 0; file < result.file->levelCount(); ++file) {
                    result.file->store().load(file, buffer, {});
                }
            } else {
                EXPECT_FALSE(result.fatalMessage.empty());
            }
        } catch (const FileError& error) {
            // A FileError must name the damaged file. Any other exception leaves the test as an
            // error.
            EXPECT_EQ(error.path(), *path);
        }
    }
}

} // namespace wolf::maps
