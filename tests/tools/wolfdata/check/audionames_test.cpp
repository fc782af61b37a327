#include "checkfixtures.h"

#include "tools/wolfdata/check/checks.h"

#include <gtest/gtest.h>

namespace wolf::check {
namespace {

using test::joinedLines;
using test::makeSet;

Bytes offsets(std::initializer_list<std::uint32_t> values)
{
    ByteWriter header;
    for (const std::uint32_t value : values) {
        header.u32(value);
    }
    return header.take();
}

TEST(AudioCheck, OffsetsGoingBackwardsOrPastTheEnd)
{
    const struct {
        Bytes header;
        const char* expected;
    } cases[] = {
        {offsets({0, 10, 20}), ""},
        {offsets({0, 10, 5}), "ERROR AUDIOHED.wl6: the offsets go backwards at chunk 1 [dos, sdl]\n"},
        {offsets({0, 10, 30}),
         "ERROR AUDIOHED.wl6: the offsets point beyond the end of AUDIOT.wl6 (20 bytes) [dos, sdl]\n"},
        {Bytes{}, "ERROR AUDIOHED.wl6: not an audio header: its size of 0 bytes is not a whole number of 4-byte "
                  "offsets [dos, sdl]\n"},
    };
    for (const auto& c : cases) {
        Findings findings;
        checkAudio(makeSet(".wl6", {{GameFileKind::Audiot, Bytes(20, 1)}, {GameFileKind::Audiohed, c.header}}),
                   findings);
        EXPECT_EQ(joinedLines(findings.all()), c.expected);
    }
}

TEST(GameSets, GroupedByExtensionInAnyCase)
{
    const std::vector<GameSet> sets = groupGameFiles({{"vswap.wl6", {}},
                                                      {"VSWAP.WL1", {}},
                                                      {"MAPHEAD.wl6", {}},
                                                      {"readme.txt", {}},
                                                      {"GAMEMAPS.WL6bk", {}},
                                                      {"AUDIOT.SOD", {}}});
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].extension, ".sod");
    EXPECT_EQ(sets[1].extension, ".wl1");
    EXPECT_EQ(sets[2].extension, ".wl6");
    EXPECT_EQ(sets[2].file(GameFileKind::Vswap)->name, "vswap.wl6");
    EXPECT_EQ(sets[2].file(GameFileKind::Maphead)->name, "MAPHEAD.wl6");
    EXPECT_EQ(sets[2].file(GameFileKind::Gamemaps), nullptr);
}

TEST(FileNameCheck, LowerCaseNamesOfOneCompleteSetAreSilent)
{
    std::vector<GameFile> files;
    for (const char* name : {"gamemaps", "maphead", "vswap", "vgagraph", "vgahead", "vgadict", "audiot", "audiohed"}) {
        files.push_back({std::string(name) + ".wl6", {}});
    }
    const std::vector<GameSet> sets = groupGameFiles(files);
    Findings findings;
    checkFileNames(sets[0], sets, findings);
    EXPECT_EQ(joinedLines(findings.all()), "");
}

TEST(FileNameCheck, UpperCaseNamesAndFilesWithAnotherExtension)
{
    const GameSet wl6 = makeSet(".wl6", {{GameFileKind::Maptemp, {}},
                                         {GameFileKind::Maphead, {}},
                                         {GameFileKind::Vgagraph, {}},
                                         {GameFileKind::Vgahead, {}},
                                         {GameFileKind::Vgadict, {}},
                                         {GameFileKind::Audiot, {}},
                                         {GameFileKind::Audiohed, {}}});
    const GameSet wl1 = makeSet(".wl1", {{GameFileKind::Vswap, {}}});
    Findings findings;
    checkFileNames(wl6, {wl1, wl6}, findings);
    const std::string found = joinedLines(findings.all());
    EXPECT_NE(found.find("ERROR VSWAP.WL6: is missing; VSWAP.wl1 has another extension, and the games open all files "
                         "of a game with one [dos, sdl]\n"),
              std::string::npos)
        << found;
    EXPECT_NE(found.find("WARNING MAPHEAD.wl6: is not lower case; the SDL port opens maphead.wl6 only, which a "
                         "case-sensitive file system does not find [sdl]\n"),
              std::string::npos)
        << found;
    EXPECT_EQ(found.find("GAMEMAPS"), std::string::npos) << "MAPTEMP stands in for GAMEMAPS";
}

} // namespace
} // namespace wolf::check
