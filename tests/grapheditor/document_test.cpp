/*
 * Drives GraphicsDocument through whole editing sessions on the sample game written into temporary
 * folders. It stores and undoes chunks, saves with a backup and restores from it, adds and
 * rearranges chunks, and declines an oversized picture. Scripted or declining Prompts supply the
 * answers and fail on any unexpected message. Results are checked in the work copies, in the game
 * folder, and by reloading chunks the way the game's expander does, apart from the document's own
 * decoder. One test runs two documents in one work folder to show that their numbered work files,
 * undo points and shared hand-over files stay apart.
 */
#include "gameexpander.h"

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
    // Optional so that the document is built only after the sample files exist; declared last, it
    // is destroyed before the folders.
    std::optional<GraphicsDocument> document;

    OpenedSample()
    {
        // false writes the .WL6 sample; the two-document test passes true to get the .SOD one.
        cli::writeSampleGraphics({game.path(), false});
        document.emplace(work.path(), clock);
        const auto graph = game / "VGAGRAPH.WL6";
        document->open(graph, GraphicsDocument::dictionaryFor(graph));
    }

    std::vector<ChunkType> types() const
    {
        std::vector<ChunkType> all;
        // Lists the types in chunk order, for comparing layouts after rearrange.
        for (int k = 0; k < document->catalog().chunkCount(); ++k) {
            all.push_back(document->catalog().type(k));
        }
        return all;
    }
};

Bytes textBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Chunk k as the game loads it from a graphics file, its header and its
// dictionary (by default those beside it).
Bytes gameFileChunk(const std::filesystem::path& graph, int chunk, std::filesystem::path header = {},
                    std::filesystem::path dictionary = {})
{
    // An empty path means the header or dictionary next to the graphics file.
    const GraphicsFile file = GraphicsFile::read(graph, header.empty() ? GraphicsDocument::headerFor(graph) : header);
    const HuffmanTree tree =
        HuffmanTree::readFile(dictionary.empty() ? GraphicsDocument::dictionaryFor(graph) : dictionary);
    // Expands the bytes between chunk k's offset and the next one as the game does, so whatever
    // store wrote is checked without the editor's decoder.
    return test::gameChunk(tree, file.bytes(), file.offset(chunk), file.offset(chunk + 1));
}

int firstChunkOf(const GraphicsDocument& document, ChunkType type)
{
    for (int k = 0; k < document.catalog().chunkCount(); ++k) {
        if (document.catalog().type(k) == type) {
            return k;
        }
    }
    // Returns -1 when no chunk has the type; callers assert a positive index.
    return -1;
}

// Answers No to every question.
class DeclineAll final : public Prompts {
public:
    bool ask(MessageKind, const std::string& text) override
    {
        asked.push_back(text);
        return false;
    }
    // Any message that is shown rather than asked fails the test.
    void tell(MessageKind, const std::string& text) override { ADD_FAILURE() << text; }
    std::vector<std::string> asked;
};

TEST(GraphicsDocument, StoreThenUndoRestoresTheWorkCopies)
{
    OpenedSample sample;
    GraphicsDocument& document = *sample.document;
    const Bytes graph = readFile(document.graphCopy());
    const Bytes header = readFile(document.headerCopy());
    // A lone document uses work files numbered 0.
    EXPECT_EQ(document.graphCopy(), sample.work / "vggrf0");

    const Bytes text = document.decode(8);
    // decode also writes the decoded bytes to the decode file.
    EXPECT_EQ(readFile(document.decodeFile()), text);

    // 11 characters, two CRLF pairs and ^E make 17 bytes, the size the catalogue line shows.
    const std::string changed = "A new text.\r\n^E\r\n";
    wolf::test::ScriptedDialogs prompts;
    ASSERT_TRUE(document.store(8, Bytes(changed.begin(), changed.end()), std::nullopt, prompts));
    // store keeps the stored bytes in the import file.
    EXPECT_EQ(readFile(document.importFile()), Bytes(changed.begin(), changed.end()));
    EXPECT_EQ(document.catalog().line(8), "   8 Text              17 Bytes");
    EXPECT_EQ(document.decode(8), Bytes(changed.begin(), changed.end()));
    EXPECT_EQ(document.changeCount(), 1);
    EXPECT_TRUE(document.canUndo());

    // One undo restores both work copies byte for byte and sets the change count back to 0,
    // leaving nothing more to undo.
    document.undo();
    EXPECT_EQ(readFile(document.graphCopy()), graph);
    EXPECT_EQ(readFile(document.headerCopy()), header);
    EXPECT_EQ(document.decode(8), text);
    EXPECT_EQ(document.changeCount(), 0);
    EXPECT_FALSE(document.canUndo());

    // With no other document open, close leaves none of these numbered or shared files behind.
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
    ASSERT_TRUE(document.store(8, Bytes(changed.begin(), changed.end()), std::nullopt, prompts));

    // The queued answers are used in order: save yes, create a backup yes, then the confirmation.
    prompts.expectAsk(MessageKind::Confirmation, "Save VGA files?", true)
        .expectAsk(MessageKind::Confirmation, "No backup. Create one?", true)
        .expect(MessageKind::Information, "File saved.", Buttons::Ok, Answer::Ok);
    EXPECT_EQ(document.save(prompts), Outcome::Done);
    EXPECT_EQ(readFile(sample.game / "VGAGRAPH.WL6"), readFile(document.graphCopy()));
    // The backup holds the game file as it was before the first save.
    EXPECT_EQ(readFile(sample.game / "VGAGRAPH.WL6bk"), original);
    EXPECT_EQ(document.changeCount(), 0);

    const std::string other = "Other.\r\n^E\r\n";
    // A second change after the save gives the restore something to discard.
    ASSERT_TRUE(document.store(8, Bytes(other.begin(), other.end()), std::nullopt, prompts));
    prompts.expectAsk(MessageKind::Confirmation, "Restore from backup?", true)
        .expectAsk(MessageKind::Confirmation, "Delete backup?", true)
        .expect(MessageKind::Information, "File restored.", Buttons::Ok, Answer::Ok);
    // Restore copies the backup over both the game file and the work copy, and the yes to delete
    // removes the backup.
    EXPECT_EQ(document.restore(prompts), Outcome::Done);
    EXPECT_EQ(readFile(sample.game / "VGAGRAPH.WL6"), original);
    EXPECT_EQ(readFile(document.graphCopy()), original);
    EXPECT_FALSE(fileExists(sample.game / "VGAGRAPH.WL6bk"));
    // The undo point is dropped, while the change count stays at 1.
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(document.changeCount(), 1);
    EXPECT_EQ(readLines(sample.work / "vgalog.txt").back(), "   VGAGRAPH.WL6 Restored from backup (deleted)");
}

TEST(GraphicsDocument, AddItemsAndRearrange)
{
    OpenedSample sample;
    GraphicsDocument& document = *sample.document;
    wolf::test::ScriptedDialogs prompts;
    // 3000 bytes fall outside the 4000 to 4008 accepted for this item, and answering No cancels
    // the add.
    prompts.expectAsk(MessageKind::Error, "Filesize is outside normal range 4000-4008. Continue?", false);
    EXPECT_FALSE(document.add(7, Bytes(3000, ' '), std::nullopt, true, prompts));
    // Still the sample's 10 chunks.
    EXPECT_EQ(document.catalog().chunkCount(), 10);

    // A file of accepted size asks nothing, since no answer is queued.
    EXPECT_TRUE(document.add(7, readFile(wolf::test::sourceDataFolder() / "newens.rsd"), std::nullopt, true, prompts));
    EXPECT_TRUE(document.add(6, Bytes(64 * 64, 15), PictureSize{64, 64}, false, prompts));
    EXPECT_EQ(document.catalog().line(7), "   7 Picture  64  x  64");
    EXPECT_EQ(document.catalog().pictureCount(), 5);

    // rearrange regroups all 12 chunks by type in the order below, the two added ones included.
    document.rearrange();
    const std::vector<ChunkType> expected = {
        ChunkType::ImageDimensions, ChunkType::Font,     ChunkType::Font,    ChunkType::Picture, ChunkType::Picture,
        ChunkType::Picture,         ChunkType::Picture,  ChunkType::Picture, ChunkType::Demo,    ChunkType::Text,
        ChunkType::Endscreen,       ChunkType::Endscreen};
    EXPECT_EQ(sample.types(), expected);
}

// Two instances in one work folder with different games: each saves exactly
// its own change, and closing one leaves the other everything it needs.
TEST(GraphicsDocument, TwoInstancesWithDifferentGamesKeepTheirOwnChanges)
{
    wolf::test::TempFolder wolfGame;
    wolf::test::TempFolder spearGame;
    wolf::test::TempFolder work;
    wolf::test::FixedClock clock;
    cli::writeSampleGraphics({wolfGame.path(), false});
    cli::writeSampleGraphics({spearGame.path(), true});
    const auto wolfGraph = wolfGame / "VGAGRAPH.WL6";
    const auto spearGraph = spearGame / "VGAGRAPH.SOD";
    // Both documents share one work folder and one clock.
    GraphicsDocument first(work.path(), clock);
    GraphicsDocument second(work.path(), clock);
    first.open(wolfGraph, GraphicsDocument::dictionaryFor(wolfGraph));
    second.open(spearGraph, GraphicsDocument::dictionaryFor(spearGraph));
    const int firstText = firstChunkOf(first, ChunkType::Text);
    const int secondText = firstChunkOf(second, ChunkType::Text);
    ASSERT_GT(firstText, 0);
    ASSERT_GT(secondText, 0);
    const Bytes secondOriginal = second.decode(secondText);

    wolf::test::ScriptedDialogs prompts;
    // Stores and undos alternate across the two documents, and each undo reverts only its own
    // document's last store.
    ASSERT_TRUE(first.store(firstText, textBytes("First.\r\n^E\r\n"), std::nullopt, prompts));
    ASSERT_TRUE(second.store(secondText, textBytes("Second.\r\n^E\r\n"), std::nullopt, prompts));
    first.undo();
    ASSERT_TRUE(first.store(firstText, textBytes("Again.\r\n^E\r\n"), std::nullopt, prompts));
    second.undo();
    // The second document's undo restores its original text, even though the first stored in
    // between.
    EXPECT_EQ(second.decode(secondText), secondOriginal);
    ASSERT_TRUE(second.store(secondText, textBytes("Second.\r\n^E\r\n"), std::nullopt, prompts));
    // The same answers are queued for each save, this time declining the backup.
    for (GraphicsDocument* document : {&first, &second}) {
        prompts.expectAsk(MessageKind::Confirmation, "Save VGA files?", true)
            .expectAsk(MessageKind::Confirmation, "No backup. Create one?", false)
            .expect(MessageKind::Information, "File saved.", Buttons::Ok, Answer::Ok);
        EXPECT_EQ(document->save(prompts), Outcome::Done);
    }
    // Each game folder gets only its own document's last text, read back as the game would read
    // it.
    EXPECT_EQ(gameFileChunk(wolfGraph, firstText), textBytes("Again.\r\n^E\r\n"));
    EXPECT_EQ(gameFileChunk(spearGraph, secondText), textBytes("Second.\r\n^E\r\n"));

    // The first closes: the second keeps its copies, its undo point, its
    // decode file and the files handed between instances.
    ASSERT_TRUE(second.store(secondText, textBytes("Third.\r\n^E\r\n"), std::nullopt, prompts));
    (void)second.decode(secondText);
    first.close();
    // Files numbered 1 belong to the second document, and vgexp and vgany are kept for it when the
    // first closes.
    for (const char* name : {"vggrf1", "vghed1", "vgg1", "vgh1", "vgexp1", "vgexp", "vgany"}) {
        EXPECT_TRUE(fileExists(work / name)) << name;
    }
    second.undo();
    // The second document's undo point still holds after the first one closed.
    EXPECT_EQ(second.decode(secondText), textBytes("Second.\r\n^E\r\n"));
    second.close();
    // Closing the last document removes its numbered files, the shared ones and vghed1.lock.
    for (const char* name : {"vggrf1", "vgexp1", "vgexp", "vgany", "vghed1.lock"}) {
        EXPECT_FALSE(fileExists(work / name)) << name;
    }
}

TEST(GraphicsDocument, ADeclinedPictureLeavesThePictureTableAsItWas)
{
    OpenedSample sample;
    GraphicsDocument& document = *sample.document;
    const int first = document.catalog().firstPicture();
    const std::vector<PictureSize> before = document.catalog().pictures();

    // A picture too large for the game, answered No.
    Bytes huge(400 * 400);
    // Varied bytes rather than one colour, so the picture does not compress to something small.
    for (std::size_t i = 0; i < huge.size(); ++i) {
        huge[i] = static_cast<std::uint8_t>(i * 37 % 251);
    }
    DeclineAll decline;
    EXPECT_FALSE(document.store(first, huge, PictureSize{400, 400}, decline));
    ASSERT_EQ(decline.asked.size(), 1u);
    // The only question asked begins with the compressed size.
    EXPECT_EQ(decline.asked[0].rfind("Compressed size is ", 0), 0u);
    // A declined store changes neither the picture table nor the change count.
    EXPECT_EQ(document.catalog().pictures(), before);
    EXPECT_EQ(document.changeCount(), 0);

    // The next picture stored, into another chunk, changes its own entry only.
    wolf::test::ScriptedDialogs prompts;
    ASSERT_TRUE(document.store(first + 1, Bytes(16 * 8, 3), PictureSize{16, 8}, prompts));
    std::vector<PictureSize> expected = before;
    // Entries count from the first picture, so chunk first + 1 is entry 1.
    expected[1] = {16, 8};
    EXPECT_EQ(document.catalog().pictures(), expected);
    // Chunk 0, the picture table, is read back from the work copies with the game's dictionary.
    const Bytes table = gameFileChunk(document.graphCopy(), 0, document.headerCopy(),
                                      GraphicsDocument::dictionaryFor(sample.game / "VGAGRAPH.WL6"));
    // Four bytes per picture, little-endian width then height, so entry 1 sits at bytes 4 to 7.
    EXPECT_EQ(table.size(), before.size() * 4);
    EXPECT_EQ(table[0] | table[1] << 8, before[0].width);
    EXPECT_EQ(table[4] | table[5] << 8, 16);
    EXPECT_EQ(table[6] | table[7] << 8, 8);
}

} // namespace
} // namespace wolf::graph
