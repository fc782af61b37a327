#include "audioeditor/audiodocument.h"

#include "common/files.h"

#include "support/fakes.h"
#include "support/tempfolder.h"

#include "audiofixtures.h"

#include <gtest/gtest.h>

namespace wolf::audio {

using fixtures::bytesOf;
using fixtures::headerOf;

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
    EXPECT_FALSE(fileExists(work / "audio2"));

    // The first one closes and removes the shared marker; a third instance
    // starting then must not take the second one's unsaved work.
    first.close();
    AudioDocument third(work.path(), clock);
    third.open(audio);
    EXPECT_EQ(readFile(work / "auhed1"), headerOf({0, 4, 4, 6}));
    EXPECT_EQ(second.changeCount(), 1);
    second.remove(0);
    EXPECT_EQ(readFile(work / "auhed1"), headerOf({0, 0, 2}));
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
    first.replace(1, 0);
    EXPECT_EQ(readFile(work / "audio0"), bytesOf("ZZZZZZ"));
    first.undo();
    EXPECT_EQ(readFile(work / "audio0"), bytesOf("ZZZBB"));
    EXPECT_EQ(first.changeCount(), 1);
}

} // namespace wolf::audio
