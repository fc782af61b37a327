/*
 * Tests PageDocument, which edits a game's page file through a work copy in a work folder. Open
 * copies the game file in, and commit stores a new version while keeping the one before it, so
 * undo can go back one step. Save writes the work copy over the game file after confirmation,
 * optionally backing up first. Restore puts that backup back, and close removes the instance's
 * files. The helpers build small page files and read a wall page the way the game engine does, so
 * saves are checked in the game file itself.
 */
#include "pageeditor/pagefile/pagebuilder.h"
#include "pageeditor/pagefile/pagedocument.h"

#include "common/files.h"

#include "support/fakes.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::page {

namespace {

// Two 4096-byte walls, the first filled with colour and the second with 2, and one 10-byte sound;
// different colours give different files.
Bytes pageFileWithWall(std::uint8_t colour)
{
    PageContents contents;
    contents.walls = {Bytes(4096, colour), Bytes(4096, 2)};
    contents.sounds = {Bytes(10, 128)};
    return buildPageFile(contents);
}

// Wall page `page` as the engine finds it: the chunk count, then the u32
// offsets and u16 lengths after the 6-byte header.
Bytes engineWallPage(const Bytes& file, int page)
{
    // A little-endian 16-bit word at a byte position.
    const auto word = [&](std::size_t at) { return static_cast<std::size_t>(file.at(at) | file.at(at + 1) << 8); };
    const std::size_t chunks = word(0);
    const std::size_t at = 6 + 4 * static_cast<std::size_t>(page);
    const std::size_t offset = word(at) | word(at + 2) << 16;
    // With four chunks (two walls, one sound page and the sound info chunk) the lengths start at 6
    // + 4 × 4 = 22.
    const std::size_t length = word(6 + 4 * chunks + 2 * static_cast<std::size_t>(page));
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(offset),
                 file.begin() + static_cast<std::ptrdiff_t>(offset + length));
}

} // namespace

TEST(PageDocument, ChangesUndoSaveAndRestoreFollowTheWorkCopy)
{
    test::TempFolder work;
    test::TempFolder game;
    test::FixedClock clock;
    const Bytes original = pageFileWithWall(1);
    const auto gameFile = game.write("VSWAP.WL6", original);
    PageDocument document(work.path(), clock);
    document.open(gameFile);
    // The first instance's work copy is vswap0; the shared vswpny file is created on open.
    EXPECT_EQ(document.path(), work / "vswap0");
    EXPECT_TRUE(fileExists(work / "vswpny"));

    document.commit(pageFileWithWall(7));
    // commit writes the new version to vswap0wk and keeps the version before it in vsw0 for undo.
    EXPECT_EQ(readFile(work / "vswap0wk"), pageFileWithWall(7));
    EXPECT_EQ(readFile(work / "vsw0"), original);
    EXPECT_EQ(document.changeCount(), 1);
    document.undo();
    // Undo puts the kept version back in the work copy, after which no further undo is possible.
    EXPECT_EQ(readFile(document.path()), original);
    EXPECT_EQ(document.changeCount(), 0);
    EXPECT_FALSE(document.canUndo());

    document.commit(pageFileWithWall(7));
    test::ScriptedDialogs prompts;
    prompts.expectAsk(MessageKind::Confirmation, "Save VSWAP file?", true)
        .expectAsk(MessageKind::Confirmation, "No backup. Create one?", true);
    // Both questions answered yes: the game file is backed up first, then overwritten with the
    // work copy.
    EXPECT_EQ(document.save(prompts), Outcome::Done);
    EXPECT_EQ(readFile(gameFile), pageFileWithWall(7));
    EXPECT_TRUE(document.backupExists());
    // An undo after the save makes the work copy differ from the game again.
    document.undo();
    EXPECT_EQ(document.changeCount(), 1);

    document.commit(pageFileWithWall(9));
    prompts.expectAsk(MessageKind::Confirmation, "Restore from backup?", false);
    EXPECT_EQ(document.restore(prompts), Outcome::Declined);
    prompts.expectAsk(MessageKind::Confirmation, "Restore from backup?", true)
        .expectAsk(MessageKind::Confirmation, "Delete backup?", false);
    EXPECT_EQ(document.restore(prompts), Outcome::Done);
    // The backup holds the file from before the save, so the game and the work copy both go back
    // to the original, the undo copy vsw0 is dropped and a line is logged.
    EXPECT_EQ(readFile(gameFile), original);
    EXPECT_EQ(readFile(document.path()), original);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(fileExists(work / "vsw0"));
    EXPECT_EQ(readLines(work / "vswplog.txt").back(), "   VSWAP.WL6 Restored from backup");

    document.close();
    // close removes every file of the instance, including the shared vswpny and the lock file.
    for (const char* name : {"vswap0", "vswap0wk", "vsw0", "vswpny", "vswap0.lock"}) {
        EXPECT_FALSE(fileExists(work / name)) << name;
    }
}

// Two instances in one work folder with different games: each keeps its own
// undo copy, and closing one leaves the other everything it needs.
TEST(PageDocument, TwoInstancesWithDifferentGamesKeepTheirOwnChanges)
{
    test::TempFolder work;
    test::TempFolder game;
    test::FixedClock clock;
    const auto shareware = game.write("VSWAP.WL1", pageFileWithWall(1));
    const auto registered = game.write("VSWAP.WL6", pageFileWithWall(6));
    PageDocument first(work.path(), clock);
    // Both instances share one work folder; the second open gets its own numbered files, vswap1
    // and vsw1.
    PageDocument second(work.path(), clock);
    first.open(shareware);
    second.open(registered);

    first.commit(pageFileWithWall(11));
    second.commit(pageFileWithWall(66));
    first.undo();
    EXPECT_EQ(readFile(first.path()), pageFileWithWall(1));
    EXPECT_EQ(first.read().data, pageFileWithWall(1));
    first.commit(pageFileWithWall(12));

    // The first closes without saving; the second still undoes, changes and
    // saves, and the shared files stay while it lives.
    work.write("wp.bmp", {1});
    work.write("trans.txt", {2});
    first.close();
    for (const char* name : {"vswap1", "vsw1", "vswpny", "wp.bmp", "trans.txt"}) {
        EXPECT_TRUE(fileExists(work / name)) << name;
    }
    second.undo();
    second.commit(pageFileWithWall(67));
    test::ScriptedDialogs prompts;
    prompts.expectAsk(MessageKind::Confirmation, "Save VSWAP file?", true)
        .expectAsk(MessageKind::Confirmation, "No backup. Create one?", false);
    EXPECT_EQ(second.save(prompts), Outcome::Done);
    // Only the registered game's first wall changes; the shareware game keeps its wall of 1.
    EXPECT_EQ(engineWallPage(readFile(registered), 0), Bytes(4096, 67));
    EXPECT_EQ(engineWallPage(readFile(shareware), 0), Bytes(4096, 1));

    // Opened again, the first saves a change of its own into its own game.
    first.open(shareware);
    first.commit(pageFileWithWall(13));
    prompts.expectAsk(MessageKind::Confirmation, "Save VSWAP file?", true)
        .expectAsk(MessageKind::Confirmation, "No backup. Create one?", false);
    EXPECT_EQ(first.save(prompts), Outcome::Done);
    EXPECT_EQ(engineWallPage(readFile(shareware), 0), Bytes(4096, 13));
    EXPECT_EQ(engineWallPage(readFile(registered), 0), Bytes(4096, 67));
    EXPECT_EQ(engineWallPage(readFile(shareware), 1), Bytes(4096, 2));

    first.close();
    second.close();
    // With the last instance closed, the shared files go as well.
    for (const char* name : {"vswap0", "vswap1", "vsw0", "vsw1", "vswpny", "wp.bmp", "trans.txt"}) {
        EXPECT_FALSE(fileExists(work / name)) << name;
    }
}

} // namespace wolf::page
