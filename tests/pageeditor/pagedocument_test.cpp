#include "pageeditor/pagefile/pagebuilder.h"
#include "pageeditor/pagefile/pagedocument.h"

#include "common/files.h"

#include "support/fakes.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

namespace wolf::page {

namespace {

Bytes pageFileWithWall(std::uint8_t colour)
{
    PageContents contents;
    contents.walls = {Bytes(4096, colour), Bytes(4096, 2)};
    contents.sounds = {Bytes(10, 128)};
    return buildPageFile(contents);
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
    EXPECT_EQ(document.path(), work / "vswap0");
    EXPECT_TRUE(fileExists(work / "vswpny"));

    document.commit(pageFileWithWall(7));
    EXPECT_EQ(readFile(work / "vswapwk"), pageFileWithWall(7));
    EXPECT_EQ(readFile(work / "vsw"), original);
    EXPECT_EQ(document.changeCount(), 1);
    document.undo();
    EXPECT_EQ(readFile(document.path()), original);
    EXPECT_EQ(document.changeCount(), 0);
    EXPECT_FALSE(document.canUndo());

    document.commit(pageFileWithWall(7));
    test::ScriptedDialogs prompts;
    prompts.expectAsk(MessageKind::Confirmation, "Save VSWAP file?", true)
        .expectAsk(MessageKind::Confirmation, "No backup. Create one?", true);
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
    EXPECT_EQ(readFile(gameFile), original);
    EXPECT_EQ(readFile(document.path()), original);
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(fileExists(work / "vsw"));
    EXPECT_EQ(readLines(work / "vswplog.txt").back(), "   VSWAP.WL6 Restored from backup");

    document.close();
    for (const char* name : {"vswap0", "vswapwk", "vswpny", "vswap0.lock"}) {
        EXPECT_FALSE(fileExists(work / name)) << name;
    }
}

} // namespace wolf::page
