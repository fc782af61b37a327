/*
 * Tests the audio checks on AUDIOHED offsets and AUDIOT chunk contents, the grouping of game files
 * into sets by extension, and the file-name check. Each test builds in-memory sets with makeSet,
 * runs one check into a Findings and compares the joined finding lines with the expected text. The
 * chunk tests start from a well-formed .wl6 chunk list and change one byte or the chunk count per
 * case.
 */
#include "checkfixtures.h"

#include "tools/wolfdata/check/checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace wolf::check {
namespace {

using test::joinedLines;
using test::makeSet;

// Packs each value as one 32-bit header entry, so three values make a 12-byte AUDIOHED.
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
        {offsets({0, 10, 5}), "ERROR AUDIOHED.sdm: the offsets go backwards at chunk 1 [dos, sdl]\n"},
        {offsets({0, 10, 30}),
         "ERROR AUDIOHED.sdm: the offsets point beyond the end of AUDIOT.sdm (20 bytes) [dos, sdl]\n"},
        {Bytes{}, "ERROR AUDIOHED.sdm: not an audio header: its size of 0 bytes is not a whole number of 4-byte "
                  "offsets [dos, sdl]\n"},
    };
    // Every case pairs its header with the same 20-byte AUDIOT. So {0, 10, 20} ends exactly at the
    // file's end, {0, 10, 5} ends chunk 1 before it starts, and {0, 10, 30} reaches 10 bytes past
    // the end.
    for (const auto& c : cases) {
        Findings findings;
        checkAudio(makeSet(".sdm", {{GameFileKind::Audiot, Bytes(20, 1)}, {GameFileKind::Audiohed, c.header}}),
                   findings);
        EXPECT_EQ(joinedLines(findings.all()), c.expected);
    }
}

// The chunks of a .wl6 audio set: 87 PC-speaker sounds, 87 AdLib sounds, 87
// digitised ones (empty) and 27 songs, each well formed.
std::vector<Bytes> audioChunks()
{
    // The list holds 87 + 87 + 87 + 27 = 288 chunks, the count the .wl6 check expects. Chunk 87 is
    // the first AdLib sound, chunk 261 the first song and chunk 287 the last.
    std::vector<Bytes> chunks;
    for (int i = 0; i < 87; ++i) {
        // The first byte is the low byte of the sound's length, as the length-0 case shows by
        // zeroing it.
        chunks.push_back({4, 0, 0, 0, 1, 0, 9, 9, 9, 9});
    }
    for (int i = 0; i < 87; ++i) {
        Bytes adlib{4, 0, 0, 0, 1, 0};
        // The instrument follows the 6-byte AdLib head, so its seventh byte sits at chunk byte 12,
        // the byte that the bad-instrument case clears to 0.
        const Bytes instrument{1, 1, 0, 0, 0xF0, 0xF0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        adlib.insert(adlib.end(), instrument.begin(), instrument.end());
        adlib.insert(adlib.end(), {0x20, 5, 5, 5, 5});
        chunks.push_back(adlib);
    }
    // Resizing appends 87 empty chunks, which stand for the digitised sounds.
    chunks.resize(3 * 87);
    for (int i = 0; i < 27; ++i) {
        // A song is a 2-byte length of 8 followed by 8 bytes, which is two 4-byte events in a
        // 10-byte chunk. Raising the length to 12 overruns the chunk, and a length of 6 leaves
        // half an event.
        chunks.push_back({8, 0, 1, 2, 3, 4, 5, 6, 7, 8});
    }
    return chunks;
}

std::string checkAudioChunks(const std::vector<Bytes>& chunks)
{
    Bytes audio;
    std::vector<std::uint32_t> starts;
    for (const Bytes& chunk : chunks) {
        // Each chunk's offset is the size of AUDIOT before that chunk is appended.
        starts.push_back(static_cast<std::uint32_t>(audio.size()));
        audio.insert(audio.end(), chunk.begin(), chunk.end());
    }
    // A closing offset marks the end of the last chunk, so 288 chunks give 289 header entries.
    starts.push_back(static_cast<std::uint32_t>(audio.size()));
    ByteWriter header;
    for (const std::uint32_t start : starts) {
        header.u32(start);
    }
    Findings findings;
    checkAudio(makeSet(".wl6", {{GameFileKind::Audiot, audio}, {GameFileKind::Audiohed, header.take()}}), findings);
    return joinedLines(findings.all());
}

TEST(AudioCheck, SoundsAndMusicTheGameCannotPlay)
{
    const struct {
        const char* name;
        std::function<void(std::vector<Bytes>&)> change;
        const char* expected;
    } cases[] = {
        {"well formed", [](std::vector<Bytes>&) {}, ""},
        {"PC-speaker sound of length 0", [](std::vector<Bytes>& c) { c[0][0] = 0; },
         "ERROR AUDIOT.wl6, chunk 0: is a PC-speaker sound of length 0; the game quits when the sound plays "
         "[dos, sdl]\n"},
        {"AdLib sound of length 0", [](std::vector<Bytes>& c) { c[87][0] = 0; },
         "ERROR AUDIOT.wl6, chunk 87: is an AdLib sound of length 0; the game quits when the sound plays [dos, sdl]\n"},
        {"AdLib sound with a bad instrument", [](std::vector<Bytes>& c) { c[88][12] = 0; },
         "ERROR AUDIOT.wl6, chunk 88: is an AdLib sound whose instrument has no sustain (a bad instrument); the game "
         "quits when the sound plays [dos, sdl]\n"},
        {"music past its chunk", [](std::vector<Bytes>& c) { c[261][0] = 12; },
         "ERROR AUDIOT.wl6, chunk 261: is music of 12 bytes in a chunk of 10; the game plays on past the chunk's end "
         "[dos, sdl]\n"},
        {"music of no whole events", [](std::vector<Bytes>& c) { c[287][0] = 6; },
         "ERROR AUDIOT.wl6, chunk 287: is music of 6 bytes, not a whole number of 4-byte events; the game plays on "
         "past the song's end [dos, sdl]\n"},
        {"chunks missing", [](std::vector<Bytes>& c) { c.resize(8); },
         "ERROR AUDIOHED.wl6: lists 8 chunks; the .wl6 game (version 1.4, and the SDL port built for it) is built "
         "for 288: it reads the offsets of chunks 8 to 287 from past the header's end, and it caches every sound at "
         "start-up: it cannot start [dos, sdl]\n"},
        {"chunks added",
         [](std::vector<Bytes>& c) {
             c.push_back({8, 0, 1, 2, 3, 4, 5, 6, 7, 8});
         },
         "WARNING AUDIOHED.wl6: lists 289 chunks; the .wl6 game (version 1.4, and the SDL port built for it) is "
         "built for 288: it never plays the chunks past them [dos, sdl]\n"},
    };
    // Every case starts from a fresh well-formed list, so no case's change leaks into the next
    // one.
    for (const auto& c : cases) {
        std::vector<Bytes> chunks = audioChunks();
        c.change(chunks);
        EXPECT_EQ(checkAudioChunks(chunks), c.expected) << c.name;
    }
}

TEST(GameSets, GroupedByExtensionInAnyCase)
{
    // Extensions are lower-cased, and the sets come out sorted by extension. readme.txt and
    // GAMEMAPS.WL6bk form no set, which is why the .wl6 set has no GAMEMAPS. The file names keep
    // their case.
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
    // The .wl6 set lacks VSWAP and holds MAPTEMP instead of GAMEMAPS. The .wl1 set, passed among
    // all the sets, holds the only VSWAP, and that is the file the missing-file error names.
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
    // Searching rather than comparing the whole text lets other findings, such as further case
    // warnings, appear as well.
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
