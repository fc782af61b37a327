/*
 * Tests Marking and the entry-pointing helpers. Marking collects code and object entries through a
 * class choice, a text search or a single entry, and its apply turns them into tile marks with a
 * count and an entry list. The entry-pointing helpers map a point on the code sheet to an entry
 * and describe that entry. Marks build up across choices until stop, and after stop, start begins
 * empty. MarkingTest shares one definition set and the built-in classes through a
 * ClassTestContext.
 */
#include "markingfixture.h"

#include "mapeditor/marking/classlist.h"
#include "mapeditor/marking/entrypointing.h"
#include "mapeditor/marking/marking.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wolf::maps {

using test::defLine;

namespace {

// Walks rows top to bottom and x left to right, so expected tile lists are written in that order.
std::vector<std::pair<int, int>> markedTiles(const TileMarks& marks)
{
    std::vector<std::pair<int, int>> tiles;
    for (int y = 0; y < marks.height; ++y) {
        for (int x = 0; x < marks.width; ++x) {
            if (marks.marked(x, y)) {
                tiles.emplace_back(x, y);
            }
        }
    }
    return tiles;
}

using Tiles = std::vector<std::pair<int, int>>;

// The order of marks.entries is not asserted, so the entries are sorted before comparing.
std::vector<int> sorted(std::vector<int> entries)
{
    std::sort(entries.begin(), entries.end());
    return entries;
}

class MarkingTest : public ::testing::Test {
protected:
    Definitions definitions = test::markingDefinitions();
    Classes classes = builtInClasses();
    // Declared after definitions and classes, so both exist before the context is made from them.
    ClassTestContext context{definitions, classes};
    Marking marking;
};

} // namespace

TEST_F(MarkingTest, NotInListMarksUndefinedCodesCodeZeroAndUndefinedObjects)
{
    // Row 0: wall, nothing (code 0), undefined 300, floor with undefined
    // object 77. Row 1: floor with the lamp, undefined 5, wall, floor.
    const LevelBuffer level = test::markingLevel(4, 2, {1, 0, 300, 106, 106, 5, 1, 106}, {0, 0, 0, 77, 23, 0, 0, 0});
    marking.start();
    EXPECT_EQ(classes.itemText(classposition::notInList), "Not in list");
    EXPECT_TRUE(marking.chooseClass(context, classposition::notInList).empty()) << "no definition is named so";

    const TileMarks marks = marking.apply(context, level);
    // Marked tiles: code 0 at (1, 0), undefined code 300 at (2, 0), undefined object 77 on a floor
    // at (3, 0), and undefined code 5 at (1, 1). The defined lamp and the walls stay unmarked.
    EXPECT_EQ(markedTiles(marks), (Tiles{{1, 0}, {2, 0}, {3, 0}, {1, 1}}));
    EXPECT_EQ(marks.count, 4) << "the MARK caption";
    EXPECT_TRUE(marks.countShown);
    // Object entries are offset by 256, so object 77 appears as 333.
    EXPECT_EQ(sorted(marks.entries), (std::vector<int>{0, 5, 300, 77 + 256}));
    EXPECT_EQ(marking.foundLines(), (std::vector<std::string>{"Not in list"}));

    context.savedGame = true;
    // With savedGame set, this class marks nothing.
    EXPECT_EQ(marking.apply(context, level).count, 0) << "only for an open map file";
}

TEST_F(MarkingTest, ObjectInWallSkipsEmptyTilesObject98AndFloors)
{
    const LevelBuffer level = test::markingLevel(5, 1, {1, 2, 1, 106, 90}, {23, 0, 98, 23, 108});
    marking.start();
    EXPECT_TRUE(marking.chooseClass(context, classposition::objectInWall).empty());
    const TileMarks marks = marking.apply(context, level);
    // Marked: object 23 on wall 1 and object 108 on door 90. Wall 2 carries no object, object 98
    // is excluded, and (3, 0) is a floor.
    EXPECT_EQ(markedTiles(marks), (Tiles{{0, 0}, {4, 0}}));
    EXPECT_TRUE(marks.entries.empty()) << "the entry list is unchanged";
}

TEST_F(MarkingTest, ClassNumbersTextsAndSeparators)
{
    const Classes numbered({"17 Treasure", " 1 Guard", "stone", "-----------"});
    const ClassTestContext fileContext(definitions, numbered);
    const LevelBuffer level = test::markingLevel(4, 1, {1, 2, 106, 106}, {0, 0, 23, 108});
    marking.start();

    // A numbered item matches the lines whose name starts with its number.
    EXPECT_EQ(marking.chooseClass(fileContext, 0), (std::vector<int>{256 + 23}));
    EXPECT_TRUE(marking.table().object(256 + 23));
    EXPECT_EQ(markedTiles(marking.apply(fileContext, level)), (Tiles{{2, 0}}));

    // An item without a number matches names that contain its text; a wall
    // line marks the plane-0 flag and gets no entry marker (not an object).
    EXPECT_TRUE(marking.chooseClass(fileContext, 2).empty());
    EXPECT_TRUE(marking.table().solid(1) && marking.table().solid(2));
    // The count of 3 is walls 1 and 2 at (0, 0) and (1, 0) plus the lamp still marked from the
    // first choice, so choices add up.
    EXPECT_EQ(marking.apply(fileContext, level).count, 3);

    // A separator changes nothing at all.
    EXPECT_TRUE(marking.chooseClass(fileContext, 3).empty());
    // The separator did not become the chosen position.
    EXPECT_EQ(marking.chosenPosition(), 2);
    // Found lines drop the class number, so "17 Treasure" gives "Treasure".
    EXPECT_EQ(marking.foundLines(), (std::vector<std::string>{"Treasure", "stone"}));

    // Off and on again starts from nothing.
    marking.stop();
    // After stop, markEntry refuses and returns false.
    EXPECT_FALSE(marking.markEntry(1, MarkKind::Solid));
    marking.start();
    EXPECT_EQ(marking.apply(fileContext, level).count, 0);
    EXPECT_TRUE(marking.foundLines().empty());
}

TEST_F(MarkingTest, ActorClassTestsMarkObjects)
{
    // The built-in "Actor" position uses the actor test: class 1 is no actor
    // by number, but two consecutive lines of one name with an image are.
    const Definitions actors({"QT2  0", defLine(106, ' ', "Floor", 0, 106), defLine(256 + 108, '_', "Guard", 5),
                              defLine(256 + 109, '_', "Guard", 5), defLine(256 + 23, '_', "Lamp", 3)});
    const ClassTestContext actorContext(actors, classes);
    marking.start();
    // Only the two consecutive Guard lines come back. The single Lamp line with an image does not.
    EXPECT_EQ(marking.chooseClass(actorContext, 17), (std::vector<int>{256 + 108, 256 + 109}));
    const LevelBuffer level = test::markingLevel(3, 1, {106, 106, 106}, {109, 23, 0});
    // Object 109 at (0, 0) is marked; the lamp at (1, 0) is not.
    EXPECT_EQ(markedTiles(marking.apply(actorContext, level)), (Tiles{{0, 0}}));
}

TEST_F(MarkingTest, TextSearchEntriesAndFloorView)
{
    LevelBuffer level = test::markingLevel(3, 1, {1, 106, 106}, {0, 23, 0});
    // Plane-2 words used by the floor view below. 0x0507 and 0x0705 hold the same two bytes in
    // opposite order.
    level.setCell(2, 0, 0, 0x0507);
    level.setCell(2, 2, 0, 0x0705);
    marking.start();
    // search sets only the object flag of the matching entry, as the next two checks show.
    EXPECT_EQ(marking.search(definitions, "Lamp"), (std::vector<int>{256 + 23}));
    EXPECT_TRUE(marking.table().object(256 + 23));
    EXPECT_FALSE(marking.table().solid(256 + 23));
    EXPECT_TRUE(marking.search(definitions, "").empty()) << "an empty text finds nothing";

    ASSERT_TRUE(marking.markEntry(1, MarkKind::Solid));
    // The wall from markEntry and the lamp from the search are both marked.
    EXPECT_EQ(markedTiles(marking.apply(context, level)), (Tiles{{0, 0}, {1, 0}}));

    // With the view's second flag false, value 5 matches the low byte of 0x0705 at (2, 0). With it
    // true, it matches the high byte of 0x0507 at (0, 0). Without a value, nothing is marked.
    const TileMarks floors = marking.apply(context, level, MarkView{true, false, 5});
    EXPECT_EQ(markedTiles(floors), (Tiles{{2, 0}}));
    EXPECT_FALSE(floors.countShown);
    EXPECT_EQ(markedTiles(marking.apply(context, level, MarkView{true, true, 5})), (Tiles{{0, 0}}));
    EXPECT_EQ(marking.apply(context, level, MarkView{true, true, std::nullopt}).count, 0);
}

TEST(EntryPointing, RowsAndDefinitionsDecideTheMeaning)
{
    const Definitions definitions = test::markingDefinitions();
    const Classes classes({"17 Treasure"});
    const CodeContext context(definitions, classes);
    // Entry 1 (x 10..19, row 0): rows 0..3 the wall, 4..9 the object.
    EXPECT_EQ(pointAtEntry(context, 12, 2), (EntryPointing{1, false}));
    EXPECT_EQ(pointAtEntry(context, 12, 6), (EntryPointing{1, true}));
    // A floor code is always a plane-0 code; an entry above 256 without a
    // wall definition always an object.
    EXPECT_EQ(pointAtEntry(context, 100 + 2, 60 + 7), (EntryPointing{106, false}));
    EXPECT_EQ(pointAtEntry(context, 70 + 2, 170 + 1), (EntryPointing{279, true}));

    const EntryInformation lamp = entryInformation(context, {279, true}, false);
    // The object text is the entry less 256 with the definition's name, and the class name comes
    // from class 17 in the classes list.
    EXPECT_EQ(lamp.fields.objectText, "23 Lamp");
    EXPECT_EQ(lamp.fields.wallText, "");
    EXPECT_EQ(lamp.fields.comment, "bright");
    EXPECT_EQ(lamp.fields.className, "Treasure");
    EXPECT_EQ(lamp.wallCaption, "wal 279");
    EXPECT_EQ(lamp.objectCaption, "obj23");
    EXPECT_EQ(lamp.fields.preview, (TilePreview{279, false, true, true}));
    EXPECT_EQ(entryInformation(context, {1, true}, false).fields.preview, (TilePreview{1, false, false, false}));
    // 700 lies 60 past 640, hence "flc60". With the last argument false, the floor caption stays
    // empty.
    EXPECT_EQ(entryInformation(context, {700, true}, true).floorCaption, "flc60");
    EXPECT_EQ(entryInformation(context, {700, true}, false).floorCaption, "");
}

} // namespace wolf::maps
