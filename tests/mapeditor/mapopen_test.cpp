/*
 * Tests MapFile::open on files built by the fixture. It covers reading through MAPHEAD, choosing
 * the layout from the file name, and scanning for "!ID!" tags or asking for a level size when
 * MAPHEAD is missing or distrusted. It also covers guessing the compression, naming the game type
 * and reporting errors. A local openMap wraps the opener with seed 7 and a scripted size prompt
 * that records each preset it was shown. expectLevelMatches checks a loaded level cell by cell
 * against the FixtureLevel that built it.
 */
#include "mapfixture.h"

#include "mapeditor/mapfile/levelheader.h"
#include "mapeditor/mapfile/mapfile.h"
#include "mapeditor/mapfile/mapscan.h"

#include "common/error.h"
#include "common/files.h"

#include "support/fakes.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

struct Opened {
    OpenResult result;
    // Every preset the size prompt offered, in the order it was shown.
    std::vector<LevelSize> prompts;
};

Opened openMap(const std::filesystem::path& path, std::deque<std::optional<LevelSize>> answers = {})
{
    SeededRandom random(7);
    Opened opened;
    OpenHooks hooks{random,
                    [&](LevelSize preset) {
                        // The preset is recorded before answering, so tests can check what each
                        // prompt offered.
                        opened.prompts.push_back(preset);
                        // Answers are used in order; once they run out, the prompt returns
                        // nullopt, as a cancelled dialog would.
                        auto answer = answers.empty() ? std::nullopt : answers.front();
                        if (!answers.empty()) {
                            answers.pop_front();
                        }
                        return answer;
                    },
                    {}};
    opened.result = MapFile::open(path, hooks);
    return opened;
}

void expectLevelMatches(const MapFile& map, int listPosition, const test::FixtureLevel& level)
{
    LevelBuffer buffer;
    // Loads by list position, translated to the file position where the store keeps the level.
    map.store().load(map.store().filePositionOf(listPosition), buffer, {});
    // ASSERT leaves only this helper, so the calling test keeps running after a mismatch.
    ASSERT_EQ(buffer.width(), level.width);
    ASSERT_EQ(buffer.height(), level.height);
    ASSERT_EQ(buffer.planes(), level.planes);
    for (int p = 0; p < level.planes; ++p) {
        for (int y = 0; y < level.height; ++y) {
            for (int x = 0; x < level.width; ++x) {
                ASSERT_EQ(buffer.cell(p, x, y), level.code(p, x, y)) << "plane " << p << " at " << x << "," << y;
            }
        }
    }
}

// Turns each "!ID!" into "!XD!", so a scan finds no level tags and must fall back to asking for
// the level size.
Bytes replaceIdTags(Bytes bytes)
{
    for (std::size_t i = 0; i + 4 <= bytes.size(); ++i) {
        if (bytes[i] == '!' && bytes[i + 1] == 'I' && bytes[i + 2] == 'D' && bytes[i + 3] == '!') {
            bytes[i + 1] = 'X';
        }
    }
    return bytes;
}

} // namespace

TEST(MapOpen, ReadsAnUncompressedMapThroughItsMaphead)
{
    test::TempFolder folder;
    // The third level is 40 × 30 with two planes, unlike the two 64 × 64 levels with three planes.
    const std::vector levels{test::roomsLevel("Wolf1 Map1", 1), test::roomsLevel("\xC9tage 2", 2),
                             test::roomsLevel("Boss", 3, 40, 30, 2)};
    const auto fixture = test::uncompressedMap(Layout::Gamemaps, levels);
    const auto path = folder.write("GAMEMAPS.WL6", fixture.map);
    folder.write("MAPHEAD.WL6", fixture.maphead());

    const Opened opened = openMap(path);
    ASSERT_TRUE(opened.result.file);
    const MapFile& map = *opened.result.file;
    EXPECT_EQ(opened.result.panelMessage, "");
    EXPECT_EQ(map.sourceCompression(), Compression::None);
    EXPECT_EQ(map.saveCompression(), Compression::None);
    EXPECT_FALSE(map.isMaptemp());
    EXPECT_EQ(map.mapheadPath(), folder / "MAPHEAD.WL6");
    ASSERT_EQ(map.levelCount(), 3);
    EXPECT_EQ(map.store().listEntry(0), "   1 Wolf1 Map1");
    // The name's single non-ASCII byte comes back in the list entry as a two-byte sequence.
    EXPECT_EQ(map.store().listEntry(1), "   2 \xC3\x89tage 2");
    // The store's bytes begin with this signature, although the file on disk starts with
    // "TESTMAPS".
    EXPECT_EQ(Bytes(map.store().bytes().begin(), map.store().bytes().begin() + 8),
              Bytes({'B', 'R', 'A', 'K', 'M', 'I', 'R', ':'}));
    for (int i = 0; i < 3; ++i) {
        expectLevelMatches(map, i, levels[static_cast<std::size_t>(i)]);
    }
}

TEST(MapOpen, TheFileNameAloneDecidesTheLayout)
{
    struct Case {
        const char* map;
        const char* maphead;
        Layout layout;
    };
    test::TempFolder folder;
    std::filesystem::create_directories(folder / "maptemp");
    const std::vector levels{test::roomsLevel("Under maptemp", 1)};
    // A GAMEMAPS name inside a folder called maptemp still reads as GAMEMAPS. A lowercase
    // maptemp.wl1 reads as MAPTEMP, with its MAPHEAD matching its extension.
    for (const Case& c : {Case{"maptemp/GAMEMAPS.WL6", "maptemp/MAPHEAD.WL6", Layout::Gamemaps},
                          Case{"maptemp.wl1", "MAPHEAD.WL1", Layout::Maptemp}}) {
        const auto fixture = test::uncompressedMap(c.layout, levels);
        folder.write(c.maphead, fixture.maphead());
        const Opened opened = openMap(folder.write(c.map, fixture.map));
        ASSERT_TRUE(opened.result.file) << c.map;
        EXPECT_EQ(opened.result.file->isMaptemp(), c.layout == Layout::Maptemp) << c.map;
        expectLevelMatches(*opened.result.file, 0, levels[0]);
    }
}

TEST(MapOpen, ListOrderFollowsMapheadAndFileOrderTheOffsets)
{
    test::TempFolder folder;
    const std::vector levels{test::roomsLevel("A", 1), test::roomsLevel("B", 2), test::roomsLevel("C", 3)};
    auto fixture = test::uncompressedMap(Layout::Gamemaps, levels);
    // Swapping the first and third MAPHEAD entries makes level C first in the list while it stays
    // third in the file.
    std::swap(fixture.headerOffsets[0], fixture.headerOffsets[2]);
    const auto path = folder.write("GAMEMAPS.WL6", fixture.map);
    folder.write("MAPHEAD.WL6", fixture.maphead());
    const Opened opened = openMap(path);
    ASSERT_TRUE(opened.result.file);
    const MapFile& map = *opened.result.file;
    EXPECT_EQ(map.store().listEntry(0), "   1 C");
    EXPECT_EQ(map.store().filePositionOf(0), 2);
    // This is the reverse mapping: level A, first in the file, sits at list position 2.
    EXPECT_EQ(map.store().listPositionOf(0), 2);
    expectLevelMatches(map, 0, levels[2]);
    expectLevelMatches(map, 2, levels[0]);
}

TEST(MapOpen, ScansForLevelsWhenMapheadIsMissingOrBad)
{
    test::TempFolder folder;
    const std::vector levels{test::roomsLevel("One", 1), test::roomsLevel("Two", 2)};
    const auto gamemaps = test::uncompressedMap(Layout::Gamemaps, levels);
    const auto maptemp = test::uncompressedMap(Layout::Maptemp, levels);

    // No MAPHEAD: the MAPTEMP layout finds its first header at 8 without a tag.
    const auto temp = folder.write("MAPTEMP.WL1", maptemp.map);
    // No MAPHEAD is written in this folder, so the opener must find the levels on its own.
    const Opened missing = openMap(temp);
    ASSERT_TRUE(missing.result.file);
    EXPECT_EQ(missing.result.panelMessage, "No mapheadfile , do not worry");
    EXPECT_TRUE(missing.result.file->isMaptemp());
    // 201 16-bit words make 402 bytes, the size of a MAPHEAD holding a leading word and 100 32-bit
    // offsets.
    EXPECT_EQ(missing.result.file->store().mapheadWordCount(), 201);
    expectLevelMatches(*missing.result.file, 0, levels[0]);
    expectLevelMatches(*missing.result.file, 1, levels[1]);

    // An offset beyond the map file makes MAPHEAD bad.
    auto head = gamemaps.maphead();
    // Bytes 2 to 5 hold the first level's offset, so these two writes overwrite two bytes of the
    // second level's offset.
    head[6] = 0xFF;
    head[7] = 0x7F;
    const auto path = folder.write("GAMEMAPS.WL6", gamemaps.map);
    folder.write("MAPHEAD.WL6", head);
    const Opened bad = openMap(path);
    ASSERT_TRUE(bad.result.file);
    EXPECT_EQ(bad.result.panelMessage, "Bad mapheadfile, do not worry");
    // Only the second level is checked, the one whose MAPHEAD entry was spoiled.
    expectLevelMatches(*bad.result.file, 1, levels[1]);

    // A MAPHEAD without a level counts as missing.
    folder.write("MAPHEAD.WL6", Bytes{0xCD, 0xAB, 0, 0, 0, 0});
    EXPECT_EQ(openMap(path).result.panelMessage, "No mapheadfile , do not worry");
}

// A level whose plane is stored empty (length 0, pointing at its header, as a
// save writes a plane that came out empty) declares no size, so MAPHEAD stays
// trusted; planes that both declare a size must still agree. Level data that
// holds "!ID!" by chance shows what a distrusted MAPHEAD would cost.
TEST(MapOpen, AnEmptyPlaneKeepsMapheadTrusted)
{
    test::TempFolder folder;
    const auto fixture =
        test::uncompressedMap(Layout::Gamemaps, {test::roomsLevel("One", 1), test::roomsLevel("Two", 2)});
    const auto first = static_cast<std::size_t>(fixture.headerOffsets[0]);
    // A header's first 12 bytes are its three 32-bit plane offsets.
    const auto planeOffset = [&](std::size_t header, std::size_t plane) {
        return static_cast<std::size_t>(ByteReader(fixture.map, {}).i32(header + 4 * plane));
    };
    folder.write("MAPHEAD.WL6", fixture.maphead());

    Bytes map = fixture.map;
    // Plants a tag 100 bytes into plane 1's data. Those bytes stay in the file, though nothing
    // points at them once the plane is emptied below.
    std::copy_n("!ID!", 4, map.begin() + static_cast<std::ptrdiff_t>(planeOffset(first, 1) + 100));
    for (std::size_t i = 0; i < 4; ++i) {
        // Points plane 1 at the level's own header offset.
        map[first + 4 + i] = static_cast<std::uint8_t>(first >> (8 * i));
    }
    // Header bytes 14 and 15 are plane 1's 16-bit length; setting them to zero marks the plane
    // empty.
    map[first + 14] = 0;
    map[first + 15] = 0;
    const auto path = folder.write("GAMEMAPS.WL6", map);
    const Opened opened = openMap(path);
    ASSERT_TRUE(opened.result.file);
    EXPECT_EQ(opened.result.panelMessage, "");
    EXPECT_EQ(opened.result.file->levelCount(), 2);

    // Both planes stored, declaring different sizes: MAPHEAD is bad.
    Bytes unlike = fixture.map;
    // In GAMEMAPS the size word follows the plane's leading word. This flips a bit of plane 1's
    // size word only, so it disagrees with planes 0 and 2.
    unlike[planeOffset(first, 1) + 2] ^= 0x10;
    folder.write("GAMEMAPS.WL6", unlike);
    EXPECT_EQ(openMap(path).result.panelMessage, "Bad mapheadfile, do not worry");
}

// The compression is guessed from sampled bytes: plane data rich in 0xA7
// passes for Carmack-compressed. Read that way the levels do not come out
// whole, so the opener reads them the way under which they do.
TEST(MapOpen, TheCompressionGuessMustGiveWholeLevels)
{
    test::TempFolder folder;
    std::vector levels{test::roomsLevel("One", 1), test::roomsLevel("Two", 2, 40, 30)};
    for (test::FixtureLevel& level : levels) {
        // The old code function is captured by value before level.code is replaced, so the new
        // function calls the rooms codes and not itself.
        level.code = [rooms = level.code](int plane, int x, int y) {
            // (x + y) % 3 == 0 picks a third of plane 1's cells, and both bytes of each such word
            // are 0xA7.
            return plane == 1 && (x + y) % 3 == 0 ? std::uint16_t{0xA7A7} : rooms(plane, x, y);
        };
    }
    const auto fixture = test::uncompressedMap(Layout::Maptemp, levels);
    const auto path = folder.write("MAPTEMP.WL6", fixture.map);
    folder.write("MAPHEAD.WL6", fixture.maphead());
    SeededRandom random(7);
    // With seed 7, the same seed the local openMap uses, the sampled guess alone comes out
    // Carmack.
    ASSERT_EQ(detectCompression(ByteReader(fixture.map, path), random), Compression::Carmack);

    const Opened opened = openMap(path);
    ASSERT_TRUE(opened.result.file);
    EXPECT_EQ(opened.result.panelMessage, "");
    // Read as None the levels come out whole, so the opener settles on None despite the guess.
    EXPECT_EQ(opened.result.file->sourceCompression(), Compression::None);
    expectLevelMatches(*opened.result.file, 0, levels[0]);
    expectLevelMatches(*opened.result.file, 1, levels[1]);
}

// Without MAPHEAD the levels are found by their "!ID!" tags, and level data
// may hold one by chance; a header before it that names planes which cannot be
// read is left out with the reason, and the true levels open.
TEST(MapOpen, AFalseTagWhoseHeaderCannotBeReadIsLeftOut)
{
    test::TempFolder folder;
    const std::vector levels{test::roomsLevel("One", 1), test::roomsLevel("Two", 2)};
    Bytes map = test::uncompressedMap(Layout::Gamemaps, levels).map;
    // Byte 3000 falls inside the first level's plane 0, which spans bytes 8 to 8203.
    std::copy_n("!ID!", 4, map.begin() + 3000);
    // Sets the first plane offset of the would-be header before the false tag to -1. The expected
    // message puts that header at byte 2962, so a header is 3000 − 2962 = 38 bytes.
    std::fill_n(map.begin() + 3000 - LevelHeader::size, 4, std::uint8_t{0xFF});
    const auto path = folder.write("GAMEMAPS.WL6", map);

    const Opened opened = openMap(path);
    ASSERT_TRUE(opened.result.file);
    // No MAPHEAD was written, so this is the tag scan path.
    EXPECT_EQ(opened.result.panelMessage, "No mapheadfile , do not worry");
    EXPECT_EQ(opened.result.leftOut, (std::vector<std::string>{"the level header found at byte 2962 names planes "
                                                               "that cannot be read (a level header names a plane "
                                                               "at the negative offset -1)"}));
    ASSERT_EQ(opened.result.file->levelCount(), 2);
    EXPECT_EQ(opened.result.file->store().name(0), "One");
    expectLevelMatches(*opened.result.file, 1, levels[1]);
}

TEST(MapOpen, HeaderScanAsksForTheLevelSize)
{
    test::TempFolder folder;
    const std::vector levels{test::roomsLevel("Small", 1, 32, 20), test::roomsLevel("Small 2", 2, 32, 20)};
    // With no MAPHEAD and no tags, the opener has only the size prompt left.
    const auto path = folder.write("GAMEMAPS.WL6", replaceIdTags(test::uncompressedMap(Layout::Gamemaps, levels).map));

    const Opened cancelled = openMap(path, {std::nullopt});
    EXPECT_FALSE(cancelled.result.file);
    EXPECT_EQ(cancelled.result.fatalMessage, "Fatal error: No mapheadfile ");
    ASSERT_EQ(cancelled.prompts.size(), 1u);
    // The first prompt offers 64 × 64 as its preset.
    EXPECT_EQ(cancelled.prompts[0].width, 64);
    EXPECT_EQ(cancelled.prompts[0].height, 64);

    // The first answer, 40 × 40, leads to a second prompt whose preset is that answer. The second
    // answer matches the levels, and the open succeeds.
    const Opened accepted = openMap(path, {LevelSize{40, 40}, LevelSize{32, 20}});
    ASSERT_TRUE(accepted.result.file);
    ASSERT_EQ(accepted.prompts.size(), 2u);
    EXPECT_EQ(accepted.prompts[1].width, 40);
    EXPECT_EQ(accepted.result.panelMessage, "No mapheadfile  but trustworthy");
    expectLevelMatches(*accepted.result.file, 1, levels[1]);
}

TEST(MapOpen, CompressionDetectionCountsTwentySamples)
{
    // Byte 0 starts a near tag, byte 2 an RLEW tag, byte 4 neither.
    const Bytes bytes{0xA7, 0, 0xCD, 0xAB, 0, 0};
    const ByteReader map(bytes, "m");
    const auto detect = [&](int nearSamples, int rlewSamples) {
        std::deque<std::uint32_t> positions;
        for (int i = 0; i < 2000; ++i) {
            // The first nearSamples draws point at the near tag, the next rlewSamples draws at the
            // RLEW tag, and the rest at byte 4.
            positions.push_back(i < nearSamples ? 0 : i < nearSamples + rlewSamples ? 2 : 4);
        }
        test::ScriptedRandom random(positions);
        return detectCompression(map, random);
    };
    // Nineteen samples of each kind decide nothing.
    EXPECT_EQ(detect(19, 19), Compression::None);
    EXPECT_EQ(detect(0, 20), Compression::Rlew);
    EXPECT_EQ(detect(20, 0), Compression::Carmack);
    // With twenty near samples drawn before any RLEW one, Carmack wins even though RLEW samples
    // later reach 25.
    EXPECT_EQ(detect(20, 25), Compression::Carmack);
}

TEST(MapOpen, NamesTheGameType)
{
    struct Case {
        int levels;
        bool maptemp;
        const char* name;
        bool shareware;
    };
    for (const Case& c : {Case{2, false, "Spear of Destiny demo", false}, Case{21, false, "Spear of Destiny ", false},
                          Case{10, false, "Wolfenstein 1.4 SW", true}, Case{60, true, "Wolfenstein 1.0 ", false},
                          Case{60, false, "Wolfenstein 1.4 ", false}}) {
        const GameType type = nameGameType(looksLikeSpear(c.levels), c.levels, c.maptemp);
        EXPECT_EQ(type.name, c.name);
        EXPECT_EQ(type.shareware, c.shareware);
    }
    // The caption is the path, " - ", the game name and " type".
    EXPECT_EQ(mapCaption("/g/GAMEMAPS.WL6", nameGameType(false, 60, false)), "/g/GAMEMAPS.WL6 - Wolfenstein 1.4  type");
}

TEST(MapOpen, BadFilesGiveClearErrorsOrTheFatalMessage)
{
    test::TempFolder folder;
    const auto fixture = test::uncompressedMap(Layout::Gamemaps, {test::roomsLevel("One", 1)});
    // Truncated inside the level: MAPHEAD turns bad, the tag is gone, and no header fits.
    const Bytes cut(fixture.map.begin(), fixture.map.begin() + 9000);
    const auto path = folder.write("GAMEMAPS.WL6", cut);
    folder.write("MAPHEAD.WL6", fixture.maphead());
    EXPECT_EQ(openMap(path).result.fatalMessage, "Fatal error: Bad mapheadfile");
    // A header whose plane reaches beyond the file.
    Bytes broken = fixture.map;
    const std::size_t header = static_cast<std::size_t>(fixture.headerOffsets[0]);
    // Header bytes 12 and 13 are plane 0's length; 0xFFFF reaches past the file's end.
    broken[header + 12] = 0xFF;
    broken[header + 13] = 0xFF;
    folder.write("GAMEMAPS.WL6", broken);
    // This file throws instead of returning a fatal message, and so does a path that does not
    // exist.
    EXPECT_THROW(openMap(path), FileError);
    EXPECT_THROW(openMap(folder / "NOSUCH.WL6"), FileError);
}

} // namespace wolf::maps
