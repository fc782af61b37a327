/*
 * Drives LevelEditor through mouse and clipboard calls on a MapDocument. It checks the level
 * against ReferenceLevel snapshots, the document's change count and its undo state. The fixture
 * writes a MAPHEAD and an uncompressed GAMEMAPS to a temporary folder, the document opens it and
 * the editor opens level 0; the click, drag and use helpers stand in for the user. One test
 * replays a script on the shareware game files and is skipped when they are absent.
 */
#include "editreference.h"

#include "../mapfixture.h"

#include "mapeditor/edit/leveleditor.h"

#include "common/files.h"

#include "support/gamedata.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace wolf::maps {

namespace {

// Answers every question Yes and keeps what it was told.
class RecordingPrompts final : public Prompts {
public:
    // Every confirmation goes ahead, and each message shown is appended to told in order.
    bool ask(MessageKind, const std::string&) override { return true; }
    void tell(MessageKind, const std::string& text) override { told.push_back(text); }
    std::vector<std::string> told;
};

// A map document on a map file of a 48 x 40 level with three planes and a
// 64 x 64 level with two, and the editor on it.
class LevelEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto fixture = test::uncompressedMap(Layout::Gamemaps, {test::roomsLevel("Three planes", 1, 48, 40),
                                                                      test::roomsLevel("Two planes", 2, 64, 64, 2)});
        game.write("MAPHEAD.WL6", fixture.maphead());
        // MAPHEAD is written before the document opens GAMEMAPS. If the file does not open, the
        // ASSERT ends SetUp before editor.open and the test body does not run.
        ASSERT_TRUE(document.open(game.write("GAMEMAPS.WL6", fixture.map)));
        editor.open(0);
    }
    const LevelBuffer& level() const { return document.level(); }
    test::ReferenceLevel now() const { return test::ReferenceLevel::of(level()); }
    // Returns what mouseDown reported; mouseUp's result is dropped.
    EditOutcome click(TilePos tile, Side button = Side::Left)
    {
        EditOutcome outcome = editor.mouseDown(tile, button);
        editor.mouseUp(tile);
        return outcome;
    }
    // Moves through the integer midpoint, so drag({2, 2}, {9, 5}) passes (5, 3) before reaching
    // the end.
    void drag(TilePos from, TilePos to)
    {
        editor.mouseDown(from, Side::Left);
        editor.mouseMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        editor.mouseMove(to);
        editor.mouseUp(to);
    }
    void use(EditLayer layer, Tool tool, std::uint16_t left = 0, std::uint16_t right = 0)
    {
        editor.setLayer(layer);
        if (editor.tool() != tool) {
            editor.chooseTool(tool);
        }
        editor.setItem(Side::Left, left);
        editor.setItem(Side::Right, right);
    }
    // Every cell of the buffer, the parts beyond the level's size included.
    std::vector<std::uint16_t> wholeBuffer() const
    {
        std::vector<std::uint16_t> cells;
        for (int row = 0; row < LevelBuffer::maxSide * LevelBuffer::maxPlanes; ++row) {
            for (int x = 0; x < LevelBuffer::maxSide; ++x) {
                cells.push_back(level().at(x, row));
            }
        }
        return cells;
    }

    // Members are built in declaration order. document takes prompts and random, and editor takes
    // document, so each must be declared before its user.
    test::TempFolder game;
    RecordingPrompts prompts;
    SeededRandom random{3};
    MapDocument document{MapWorkspace{}, prompts, random};
    LevelEditor editor{document};
};

} // namespace

TEST(LevelEditorRealLevel, AScriptOfEditsGivesThePlanesTheRulesGive)
{
    const auto maps = test::realGameFile("GAMEMAPS.WL1");
    const auto head = test::realGameFile("MAPHEAD.WL1");
    if (!maps || !head) {
        GTEST_SKIP() << "the shareware game data is not present";
    }
    test::TempFolder folder;
    folder.write("MAPHEAD.WL1", readFile(*head));
    RecordingPrompts prompts;
    SeededRandom random{11};
    MapDocument document{MapWorkspace{}, prompts, random};
    ASSERT_TRUE(document.open(folder.write("GAMEMAPS.WL1", readFile(*maps))));
    LevelEditor editor{document};
    editor.open(0);
    auto expected = test::ReferenceLevel::of(document.level());
    ASSERT_EQ(expected.width, 64);
    // The player starts in a room.
    TilePos start{-1, -1};
    // Keeps the last tile in row order whose plane 1 code is 19 to 22. If there is none, start
    // stays (-1, -1) and the ASSERT below stops the test.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (expected.at(1, x, y) >= 19 && expected.at(1, x, y) <= 22) {
                start = {x, y};
            }
        }
    }
    ASSERT_GE(start.x, 0);
    auto use = [&](EditLayer layer, Tool tool, std::uint16_t left, std::uint16_t right, bool alternating = false) {
        editor.setLayer(layer);
        if (editor.tool() != tool) {
            editor.chooseTool(tool);
        }
        editor.setItem(Side::Left, left);
        editor.setItem(Side::Right, right);
        if (editor.alternating() != alternating) {
            editor.toggleAlternating();
        }
    };
    auto check = [&](const char* step) { EXPECT_EQ(test::ReferenceLevel::of(document.level()), expected) << step; };

    use(EditLayer::Walls, Tool::Paint, 1, 0);
    editor.mouseDown({10, 10}, Side::Left);
    editor.mouseMove({11, 10});
    editor.mouseMove({12, 11});
    editor.mouseUp({12, 11});
    // The move from (11, 10) to (12, 11) is one diagonal step, so only the three tiles given to
    // the mouse calls are painted.
    for (const auto& [x, y] : {std::pair{10, 10}, {11, 10}, {12, 11}}) {
        expected.at(0, x, y) = 1;
    }
    check("paint walls");

    use(EditLayer::FloorCodes, Tool::Fill, 140, 0);
    editor.mouseDown(start, Side::Left);
    editor.mouseUp(start);
    expected.fill(EditLayer::FloorCodes, start.x, start.y, 140, 0, false, true);
    check("fill a room");

    use(EditLayer::FloorCodes, Tool::Fill, 141, 142, true);
    // The right button paints with the right item, which is leftSide false in the reference fill.
    editor.mouseDown(start, Side::Right);
    editor.mouseUp(start);
    expected.fill(EditLayer::FloorCodes, start.x, start.y, 141, 142, true, false);
    check("alternating fill");

    use(EditLayer::Walls, Tool::Select, 0, 0);
    editor.mouseDown({20, 20}, Side::Left);
    editor.mouseMove({90, 3}); // dragged outside the level: clamped
    editor.mouseUp({27, 25});
    // The selection runs from the press tile to the release tile, both included, 8 × 6 tiles,
    // whatever the clamped move in between did.
    ASSERT_EQ(editor.selection(), (TileRect{20, 20, 27, 25}));
    // The cut clears all three planes in the rectangle although the layer is Walls.
    editor.cut();
    const test::ReferenceLevel atCut = expected;
    for (int y = 20; y <= 25; ++y) {
        for (int x = 20; x <= 27; ++x) {
            for (int plane = 0; plane < 3; ++plane) {
                expected.at(plane, x, y) = 0;
            }
        }
    }
    check("cut a rectangle");

    editor.paste({60, 2}); // overhangs the right edge
    test::ReferenceLevel source = atCut;
    // The level is 64 wide, so from x 60 only 4 of the 8 copied columns fit; all 6 rows do, and
    // they hold the level as it was before the cut.
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 4; ++x) {
            for (int plane = 0; plane < 3; ++plane) {
                expected.at(plane, 60 + x, 2 + y) = source.at(plane, 20 + x, 20 + y);
            }
        }
    }
    check("paste elsewhere");

    const test::ReferenceLevel beforePasteAll = expected;
    editor.pasteAll();
    // The expected level after pasteAll is the pre-cut level atCut, which no copyAll call stored.
    expected = atCut;
    check("paste all");

    editor.undo();
    expected = beforePasteAll;
    check("undo");
    // Six edits were made: a paint, two fills, the cut, the paste and pasteAll. One undo leaves 5,
    // and after it canUndo is false.
    EXPECT_EQ(document.levelChanges(), 5);
    EXPECT_FALSE(document.canUndo());
}

TEST_F(LevelEditorTest, UndoAfterTwoPaintsTakesBackTheSecondOnly)
{
    const auto original = now();
    use(EditLayer::Walls, Tool::Paint, 5, 6);
    click({3, 3});
    const auto afterFirst = now();
    ASSERT_NE(afterFirst, original);
    click({4, 3}, Side::Right);
    EXPECT_EQ(level().cell(0, 4, 3), 6);
    EXPECT_EQ(document.levelChanges(), 2);

    editor.undo();
    EXPECT_EQ(now(), afterFirst);
    EXPECT_EQ(document.levelChanges(), 1);
    EXPECT_FALSE(document.canUndo());
    // A second undo returns no tiles and leaves the level as it was after the first paint.
    EXPECT_TRUE(editor.undo().tiles.empty());
    EXPECT_EQ(now(), afterFirst);
}

TEST_F(LevelEditorTest, ToolsInTheFloorAndCeilingLayersChangeOnlyTheirByte)
{
    for (const EditLayer layer : {EditLayer::Floors, EditLayer::Ceilings}) {
        // Floors must keep the high byte of plane 2 and Ceilings the low byte; planes 0 and 1 must
        // not change at all.
        const std::uint16_t kept = layer == EditLayer::Floors ? 0xFF00 : 0x00FF;
        const std::function<void()> actions[] = {
            [&] {
                drag({2, 2}, {9, 5});
            },
            [&] {
                click({30, 20});
            },
            [&] {
                use(layer, Tool::Select);
                drag({1, 1}, {6, 6});
                editor.cut();
            },
            [&] {
                use(layer, Tool::Select);
                drag({1, 1}, {6, 6});
                editor.copy();
                editor.paste({20, 20});
            },
        };
        const Tool tools[] = {Tool::Paint, Tool::Fill, Tool::Select, Tool::Select};
        for (std::size_t i = 0; i < std::size(actions); ++i) {
            auto before = now();
            use(layer, tools[i], 0x7E, 0x7F);
            actions[i]();
            auto after = now();
            // Each action must change something, so the byte checks below cannot pass on an
            // untouched level.
            ASSERT_NE(after, before) << i;
            for (int y = 0; y < before.height; ++y) {
                for (int x = 0; x < before.width; ++x) {
                    ASSERT_EQ(after.at(0, x, y), before.at(0, x, y)) << i;
                    ASSERT_EQ(after.at(1, x, y), before.at(1, x, y)) << i;
                    ASSERT_EQ(after.at(2, x, y) & kept, before.at(2, x, y) & kept) << i;
                }
            }
        }
    }
}

TEST_F(LevelEditorTest, BadInputChangesNothingOutsideTheLevel)
{
    const auto buffer = wholeBuffer();
    for (const Tool tool : {Tool::Pick, Tool::Paint, Tool::Fill, Tool::Select}) {
        use(EditLayer::Walls, tool, 9, 9);
        // x -1 and 48 and y 40 are one step outside the 48 × 40 level, and (-5, -5) is further
        // out.
        for (const TilePos outside : {TilePos{-1, 0}, TilePos{48, 3}, TilePos{3, 40}, TilePos{-5, -5}}) {
            EXPECT_FALSE(click(outside).showMenu);
        }
    }
    EXPECT_EQ(wholeBuffer(), buffer);
    EXPECT_EQ(document.levelChanges(), 0);

    // A paste overhanging every edge writes the inside part only.
    use(EditLayer::Walls, Tool::Select);
    drag({0, 0}, {47, 39});
    editor.copyAll();
    editor.paste({-10, -10});
    editor.paste({30, 30});
    const auto pasted = wholeBuffer();
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        const std::size_t x = i % LevelBuffer::maxSide;
        const std::size_t row = i / LevelBuffer::maxSide;
        if (x >= 48 || row >= 120) {
            ASSERT_EQ(pasted[i], buffer[i]) << "cell " << x << ", row " << row;
        }
    }
    // A paste whose left edge is column 48, past the last column 47, writes no tile and adds no
    // change, so the count is 2, one for each overhanging paste.
    EXPECT_EQ(editor.paste({48, 0}).tiles.size(), 0u);
    EXPECT_EQ(document.levelChanges(), 2);

    // Object codes above 799 are codes like any other.
    use(EditLayer::Objects, Tool::Paint, 1234, 0xFFFF);
    click({5, 5});
    click({6, 5}, Side::Right);
    EXPECT_EQ(level().cell(1, 5, 5), 1234);
    EXPECT_EQ(level().cell(1, 6, 5), 0xFFFF);
}

TEST_F(LevelEditorTest, ALevelOfTwoPlanesHasNoFloorsAndCeilingsToEdit)
{
    document.chooseLevel(1);
    ASSERT_EQ(level().planes(), 2);
    const auto buffer = wholeBuffer();
    const std::string message =
        "This level has only 2 planes: it has no floors and ceilings to edit. Choose Walls, Floor Codes or Objects.";
    for (const EditLayer layer : {EditLayer::Floors, EditLayer::Ceilings}) {
        for (const Tool tool : {Tool::Pick, Tool::Paint, Tool::Fill, Tool::Select}) {
            use(layer, tool, 3, 4);
            // Every tool on either byte layer answers with the same message and changes nothing.
            EXPECT_EQ(click({5, 5}).message, message);
        }
        EXPECT_EQ(editor.cutAll().message, message);
    }
    EXPECT_EQ(wholeBuffer(), buffer);
    EXPECT_EQ(document.levelChanges(), 0);

    // Floors copied from a level that has them are not pasted into it either.
    document.chooseLevel(0);
    use(EditLayer::Floors, Tool::Select);
    editor.copyAll();
    document.chooseLevel(1);
    // The clipboard still holds the floors copied from level 0, and pasting them into the
    // two-plane level is refused with a message of its own.
    EXPECT_EQ(editor.paste({0, 0}).message,
              "This level has only 2 planes: the copied floors and ceilings cannot be pasted into it.");
    EXPECT_EQ(wholeBuffer(), buffer);
}

TEST_F(LevelEditorTest, PickTakesTheLayerValueAndPasteAllTwiceCancels)
{
    use(EditLayer::Ceilings, Tool::Pick);
    const std::uint16_t plane2 = level().cell(2, 3, 3);
    EXPECT_TRUE(click({3, 3}, Side::Right).itemPicked);
    EXPECT_EQ(editor.item(Side::Right), plane2 >> 8);
    // A pick in Ceilings takes the high byte of plane 2. The Floors layer's right item reads the
    // same value and the pick counts no change.
    EXPECT_EQ(editor.item(EditLayer::Floors, Side::Right), plane2 >> 8);
    EXPECT_EQ(document.levelChanges(), 0);

    const auto original = now();
    use(EditLayer::Walls, Tool::Select);
    editor.copyAll();
    use(EditLayer::Walls, Tool::Paint, 3, 3);
    drag({1, 1}, {9, 1});
    const auto painted = now();
    editor.pasteAll();
    EXPECT_EQ(now(), original);
    // pasteAll acts here as a swap with the whole-level copy: the first call brings back the
    // original, and a second call brings back the painted level.
    editor.pasteAll();
    EXPECT_EQ(now(), painted);
}

} // namespace wolf::maps
