#include "support/fakes.h"
#include "support/gamedata.h"
#include "support/scripteddialogs.h"
#include "support/tempfolder.h"
#include "tools/wolfdata/samplegame.h"

#include "grapheditor/chunks/chunktype.h"
#include "grapheditor/chunks/graphicsdocument.h"

#include "common/files.h"

#include <gtest/gtest.h>

namespace wolf::graph {
namespace {

// The sample game in a game folder, opened from a work folder.
struct OpenedSample {
    wolf::test::TempFolder game;
    wolf::test::TempFolder work;
    wolf::test::FixedClock clock;
    std::optional<GraphicsDocument> document;

    OpenedSample()
    {
        cli::writeSampleGraphics({game.path(), false});
        document.emplace(work.path(), clock);
        const auto graph = game / "VGAGRAPH.WL6";
        document->open(graph, GraphicsDocument::dictionaryFor(graph));
    }

    std::vector<ChunkType> types() const
    {
        std::vector<ChunkType> all;
        for (const std::string& line : document->catalog().lines()) {
            all.push_back(chunkTypeOf(line));
        }
        return all;
    }
};

TEST(GraphicsDocument, StoreThenUndoRestoresTheWorkCopies)
{
    OpenedSample sample;
    GraphicsDocument& document = *sample.document;
    const Bytes graph = readFile(document.graphCopy());
    const Bytes header = readFile(document.headerCopy());
    EXPECT_EQ(document.graphCopy(), sample.work / "vggrf0");

    const Bytes text = document.decode(8);
    EXPECT_EQ(readFile(document.decodeFile()), text);

    const std::string changed = "A new text.\r\n^E\r\n";
    wolf::test::ScriptedDialogs prompts;
    ASSERT_TRUE(document.store(8, Bytes(changed.begin(), changed.end()), false, prompts));
    EXPECT_EQ(readFile(document.importFile()), Bytes(changed.begin(), changed.end()));
    EXPECT_EQ(document.catalog().line(8), "   8 Text              17 Bytes");
    EXPECT_EQ(document.decode(8), Bytes(changed.begin(), changed.end()));
    EXPECT_EQ(document.changeCount(), 1);
    EXPECT_TRUE(document.canUndo());

    document.undo();
    EXPECT_EQ(readFile(document.graphCopy()), graph);
    EXPECT_EQ(readFile(document.headerCopy()), header);
    EXPECT_EQ(document.decode(8), text);
    EXPECT_EQ(document.changeCount(), 0);
    EXPECT_FALSE(document.canUndo());

    document.close();
    for (const char* name : {"vggrf0", "vghed0", "vggrf0wk", "vgg0", "vgh0", "vgexp", "vginn0", "vgany"}) {
        EXPECT_FALSE(fileExists(sample.work / name)) << name;
    }
}

TEST(GraphicsDocument, SaveWithBackupThenRestoreDropsTheUndoPoint)
{
    OpenedSample sample;
    GraphicsDocument& document = *sample.document;
    const Bytes original = readFile(sample.game / "VGAGRAPH.WL6");
    const std::string changed = "Changed.\r\n^E\r\n";
    wolf::test::ScriptedDialogs prompts;
    ASSERT_TRUE(document.store(8, Bytes(changed.begin(), changed.end()), false, prompts));

    prompts.expectAsk(MessageKind::Confirmation, "Save VGA files?", true)
        .expectAsk(MessageKind::Confirmation, "No backup. Create one?", true)
        .expect(MessageKind::Information, "File saved.", Buttons::Ok, Answer::Ok);
    EXPECT_EQ(document.save(prompts), Outcome::Done);
    EXPECT_EQ(readFile(sample.game / "VGAGRAPH.WL6"), readFile(document.graphCopy()));
    EXPECT_EQ(readFile(sample.game / "VGAGRAPH.WL6bk"), original);
    EXPECT_EQ(document.changeCount(), 0);

    const std::string other = "Other.\r\n^E\r\n";
    ASSERT_TRUE(document.store(8, Bytes(other.begin(), other.end()), false, prompts));
    prompts.expectAsk(MessageKind::Confirmation, "Restore from backup?", true)
        .expectAsk(MessageKind::Confirmation, "Delete backup?", true)
        .expect(MessageKind::Information, "File restored.", Buttons::Ok, Answer::Ok);
    EXPECT_EQ(document.restore(prompts), Outcome::Done);
    EXPECT_EQ(readFile(sample.game / "VGAGRAPH.WL6"), original);
    EXPECT_EQ(readFile(document.graphCopy()), original);
    EXPECT_FALSE(fileExists(sample.game / "VGAGRAPH.WL6bk"));
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(document.changeCount(), 1);
    EXPECT_EQ(readLines(sample.work / "vgalog.txt").back(), "   VGAGRAPH.WL6 Restored from backup (deleted)");
}

TEST(GraphicsDocument, AddItemsAndRearrange)
{
    OpenedSample sample;
    GraphicsDocument& document = *sample.document;
    wolf::test::ScriptedDialogs prompts;
    prompts.expectAsk(MessageKind::Error, "Filesize is outside normal range 4000-4008. Continue?", false);
    EXPECT_FALSE(document.add(7, Bytes(3000, ' '), true, prompts));
    EXPECT_EQ(document.catalog().chunkCount(), 10);

    EXPECT_TRUE(document.add(7, readFile(wolf::test::sourceDataFolder() / "newens.rsd"), true, prompts));
    document.pictures().push_back({64, 64});
    EXPECT_TRUE(document.add(6, Bytes(64 * 64, 15), false, prompts));
    EXPECT_EQ(document.catalog().line(7), "   7 Picture  64  x  64");
    EXPECT_EQ(document.catalog().pictureCount(), 5);

    document.rearrange();
    const std::vector<ChunkType> expected = {
        ChunkType::ImageDimensions, ChunkType::Font,     ChunkType::Font,    ChunkType::Picture, ChunkType::Picture,
        ChunkType::Picture,         ChunkType::Picture,  ChunkType::Picture, ChunkType::Demo,    ChunkType::Text,
        ChunkType::Endscreen,       ChunkType::Endscreen};
    EXPECT_EQ(sample.types(), expected);
}

} // namespace
} // namespace wolf::graph
