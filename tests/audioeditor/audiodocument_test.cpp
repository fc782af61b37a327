/*
 * Checks that AudioDocument instances sharing one work folder keep apart their numbered work
 * copies (audio0, auhed1 and so on), their undo data, their chunk files and their saves, with the
 * shared marker "audi" removed only when the last instance closes.
 */
#include "audioeditor/audiodocument.h"

#include "common/files.h"

#include "support/fakes.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include "audiofixtures.h"

#include <gtest/gtest.h>

namespace wolf::audio {

using fixtures::bytesOf;
using fixtures::headerOf;

// A stale lock for number 2 must not stop its files being cleared, while a live instance's files
// must survive another instance closing.
TEST(AudioDocument, AnotherInstancesWorkCopiesSurviveAndACrashedOnesGo)
{
    test::TempFolder work;
    test::TempFolder game;
    test::FixedClock clock;
    const auto audio = game.write("AUDIOT.WL6", bytesOf("AAAABB"));
    game.write("AUDIOHED.WL6", headerOf({0, 4, 6}));
    // Left behind by an instance that crashed with number 2.
    work.write("audio2", bytesOf("old"));
    work.write("auhed2", bytesOf("old"));
    work.write("audio2.lock", {});

    AudioDocument first(work.path(), clock);
    AudioDocument second(work.path(), clock);
    first.open(audio);
    second.open(audio);
    second.insertAfter(0);
    // Leftovers of the crashed number 2 have gone by the time the second instance has made its
    // first change.
    EXPECT_FALSE(fileExists(work / "audio2"));

    // The first one closes and removes the shared marker; a third instance
    // starting then must not take the second one's unsaved work.
    first.close();
    AudioDocument third(work.path(), clock);
    third.open(audio);
    // Inserting an empty chunk after chunk 0 repeats offset 4: {0, 4, 6} becomes {0, 4, 4, 6}.
    EXPECT_EQ(readFile(work / "auhed1"), headerOf({0, 4, 4, 6}));
    EXPECT_EQ(second.changeCount(), 1);
    second.remove(0);
    // Removing the 4-byte chunk 0 from the second's copy shifts the rest down: {0, 4, 4, 6}
    // becomes {0, 0, 2}.
    EXPECT_EQ(readFile(work / "auhed1"), headerOf({0, 0, 2}));
    // The third instance got number 0, which the first had freed, and its header still matches the
    // game's.
    EXPECT_EQ(readFile(work / "auhed0"), headerOf({0, 4, 6}));
}

TEST(AudioDocument, ASecondInstanceClosingLeavesTheFirstOnesUndoAndChunkFile)
{
    test::TempFolder work;
    test::TempFolder game;
    test::FixedClock clock;
    const auto audio = game.write("AUDIOT.WL6", bytesOf("AAAABB"));
    game.write("AUDIOHED.WL6", headerOf({0, 4, 6}));
    const auto chunk = game.write("song.imf", bytesOf("ZZZ"));

    AudioDocument first(work.path(), clock);
    first.open(audio);
    first.loadChunkFile(chunk);
    first.replace(0, 0);
    {
        AudioDocument second(work.path(), clock);
        second.open(audio);
        second.loadChunkFile(chunk);
        second.replace(1, 0);
        second.close();
    }
    // The second's replace and close happened in between; the first must still see its own "ZZZBB"
    // and undo only its own step.
    first.replace(1, 0);
    EXPECT_EQ(readFile(work / "audio0"), bytesOf("ZZZZZZ"));
    first.undo();
    EXPECT_EQ(readFile(work / "audio0"), bytesOf("ZZZBB"));
    EXPECT_EQ(first.changeCount(), 1);
}

// Chunk i as the game loads it: from AUDIOHED's offset i to offset i + 1.
Bytes gameChunk(const std::filesystem::path& audio, const std::filesystem::path& header, std::size_t chunk)
{
    const Bytes offsets = readFile(header);
    // Offsets are read as 4-byte little-endian values; for header {0, 4, 6}, chunk 1 is bytes 4 to
    // 6 of "AAAABB", which is "BB".
    const auto at = [&](std::size_t i) {
        return static_cast<std::ptrdiff_t>(offsets.at(4 * i) | offsets.at(4 * i + 1) << 8 | offsets.at(4 * i + 2) << 16
                                           | offsets.at(4 * i + 3) << 24);
    };
    const Bytes bytes = readFile(audio);
    return Bytes(bytes.begin() + at(chunk), bytes.begin() + at(chunk + 1));
}

TEST(AudioDocument, TwoInstancesWithDifferentGamesSaveExactlyTheirOwnChanges)
{
    test::TempFolder work;
    test::TempFolder wolf;
    test::TempFolder spear;
    test::FixedClock clock;
    const auto wolfAudio = wolf.write("AUDIOT.WL6", bytesOf("AAAABB"));
    const auto wolfHeader = wolf.write("AUDIOHED.WL6", headerOf({0, 4, 6}));
    const auto spearAudio = spear.write("AUDIOT.SOD", bytesOf("CCDDD"));
    const auto spearHeader = spear.write("AUDIOHED.SOD", headerOf({0, 2, 5}));
    const auto chunk = work.write("new.imf", bytesOf("Z"));

    AudioDocument first(work.path(), clock);
    AudioDocument second(work.path(), clock);
    first.open(wolfAudio);
    second.open(spearAudio);
    first.loadChunkFile(chunk);
    second.loadChunkFile(chunk);
    // For the first instance, Z replaces chunk 0, is undone, then replaces chunk 1, giving
    // "AAAAZ". The second's chunk 1 becomes "CCZ".
    first.replace(0, 0);
    second.replace(1, 0);
    first.undo();
    first.replace(1, 0);
    // What "Test in game" plays: the changed files, the game's untouched.
    const std::vector<GameFileContents> current = first.currentFiles();
    ASSERT_EQ(current.size(), 2U);
    EXPECT_EQ(current[0].name, "AUDIOHED.WL6");
    EXPECT_EQ(current[1].name, "AUDIOT.WL6");
    // The game's own file stays "AAAABB" until save.
    EXPECT_EQ(current[1].contents, bytesOf("AAAAZ"));
    EXPECT_EQ(readFile(wolfAudio), bytesOf("AAAABB"));

    test::ScriptedDialogs prompts;
    for (AudioDocument* document : {&first, &second}) {
        // Each save asks two questions, and declining the backup still finishes as Done.
        prompts.expectAsk(MessageKind::Confirmation, "Save AUDIO files?", true)
            .expectAsk(MessageKind::Confirmation, "No backup. Create one?", false);
        EXPECT_EQ(document->save(prompts), Outcome::Done);
    }
    EXPECT_EQ(gameChunk(wolfAudio, wolfHeader, 0), bytesOf("AAAA"));
    EXPECT_EQ(gameChunk(wolfAudio, wolfHeader, 1), bytesOf("Z"));
    EXPECT_EQ(gameChunk(spearAudio, spearHeader, 0), bytesOf("CC"));
    EXPECT_EQ(gameChunk(spearAudio, spearHeader, 1), bytesOf("Z"));

    // Closing the first leaves the second its copies, undo point, chunk file
    // and the marker.
    first.close();
    // "aud1" and "auh1" belong to the second instance, the number 1 copy.
    for (const char* name : {"audio1", "auhed1", "aud1", "auh1", "chunk1", "audi"}) {
        EXPECT_TRUE(fileExists(work / name)) << name;
    }
    second.undo();
    EXPECT_EQ(readFile(work / "audio1"), bytesOf("CCDDD"));
    EXPECT_EQ(second.changeCount(), 1);
    second.close();
    // Only when the last instance closes does the shared marker go.
    EXPECT_FALSE(fileExists(work / "audi"));
}

} // namespace wolf::audio
