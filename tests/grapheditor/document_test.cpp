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
    std::optional<GraphicsDocument> document;

    OpenedSample()
    {
        cli::writeSampleGraphics({game.path(), false});
        const GraphWorkFiles files = GraphWorkFiles::claim(work.path());
        files.copyFromGame(game / "VGAGRAPH.WL6", game / "VGAHEAD.WL6");
        document.emplace(files, game / "VGADICT.WL6");
        document->rebuild();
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
    const GraphWorkFiles& files = document.workFiles();
    const Bytes graph = readFile(files.graphCopy());
    const Bytes header = readFile(files.headerCopy());

    const Bytes text = document.decode(8);
    EXPECT_EQ(readFile(files.decodeFile()), text);

    files.keepUndoPoint();
    const std::string changed = "A new text.\r\n^E\r\n";
    wolf::test::ScriptedDialogs prompts;
    ASSERT_TRUE(document.store(8, Bytes(changed.begin(), changed.end()), false, prompts));
    EXPECT_EQ(readFile(files.importFile()), Bytes(changed.begin(), changed.end()));
    EXPECT_EQ(document.catalog().line(8), "   8 Text              17 Bytes");
    EXPECT_EQ(document.decode(8), Bytes(changed.begin(), changed.end()));

    files.undo();
    document.rebuild();
    EXPECT_EQ(readFile(files.graphCopy()), graph);
    EXPECT_EQ(readFile(files.headerCopy()), header);
    EXPECT_EQ(document.decode(8), text);
}

TEST(GraphicsDocument, AddItemsAndRearrange)
{
    OpenedSample sample;
    GraphicsDocument& document = *sample.document;
    wolf::test::ScriptedDialogs prompts;
    prompts.expectAsk(MessageKind::Error, "Filesize is outside normal range 4000-4008. Continue?", false);
    EXPECT_FALSE(document.add(7, Bytes(3000, ' '), true, prompts));
    EXPECT_EQ(document.catalog().chunkCount(), 10);

    document.add(7, readFile(wolf::test::sourceDataFolder() / "newens.rsd"), true, prompts);
    document.pictures().push_back({64, 64});
    document.add(6, Bytes(64 * 64, 15), false, prompts);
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
