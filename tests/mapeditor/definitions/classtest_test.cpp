/*
 * Tests the classTest helpers, which decide whether a map code belongs to an item of the classes
 * file. A fixture pairs sample Definitions (a header line followed by defLine entries) with sample
 * Classes, and ClassTestContext holds both together with options that tests change before
 * querying: saved games, a class filter, the wall image count and the structure category. isActor,
 * classTest and isDrawn are checked against codes whose expected result the tests give code by
 * code.
 */
#include "deflines.h"
#include "mapeditor/definitions/classtest.h"

#include <gtest/gtest.h>

namespace wolf::maps {

using wolf::test::defLine;

namespace {

Classes sampleClasses()
{
    // All 24 lines are kept because none is numbered 9, so Door is the 22nd kept line and Elevator
    // the 23rd. Items 8, 11, 13 and 14 are Guard, Mutant, Actors facing E and Actors facing N.
    std::vector<std::string> lines = {
        "10 Start , Player",
        "11 Good Health",
        "12 Weapon",
        "13 Ammo",
        "14 Key",
        "15 Protection",
        "16 Bad Health",
        " 8 Superguard",
        " 1 Guard",
        " 2 Dog",
        " 3 SS",
        " 4 Mutant",
        " 5 Officer",
        "Actors facing E",
        "Actors facing N",
        "Actors facing W",
        "Actors facing S",
        "Actor",
        "Static object",
        "Object in wall",
        "Not in list",
        "Door",
        "Elevator",
        "17 Treasure",
    };
    return Classes(lines);
}

const std::string header = "QT2  0    0   0   0 wolf";

Definitions sampleDefinitions()
{
    return Definitions({
        header,
        defLine(21, ' ', "Elevator"),
        defLine(90, ' ', "Door vertical"),
        defLine(107, ' ', "Floor area 0", 0, 107),
        defLine(108, ' ', "Floor area 1", 30005, 108),
        defLine(5, ' ', "Blue cell"),
        defLine(5 + 256, '_', "12 Machine gun"),   // a code that is a wall and an object
        defLine(364, '_', "51 Guard E stay easy"), // 108: actor by its class number
        defLine(365, '_', "51 Guard N stay easy"),
        defLine(470, '_', "8 Hans Grosse"),    // 214: actor by class 8
        defLine(280, '_', "115 Green barrel"), // 24: static, blocks
        defLine(309, '_', "17 Chalice"),       // 53
        defLine(400, '_', "Walker", 12),       // 144: numbered sprite, same name as the next line
        defLine(401, '_', "Walker", 12),
        defLine(402, '_', "Lonely", 12),           // 146: sprite in the actor range, no symbol
        defLine(700, '_', "Lonely far", 12),       // 444: sprite outside the actor range
        defLine(276, '_', "Hidden", 0, 0),         // 20: a code that is not drawn without a symbol
        defLine(290, '_', "With symbol", 0, 300),  // 34
        defLine(291, '_', "Symbol hides", 0, 250), // 35
        defLine(362, '_', "Needs image", 0, 0),
        defLine(363, '_', "Has image", 7, 0),
        defLine(260, '_', "Nothing", 0, 256), // the special object 4
        defLine(640, '*', "51 Guard E idle"),
    });
}

} // namespace

// The context is declared after definitions and classes so that both are built before it takes
// them.
class ClassTest : public ::testing::Test {
protected:
    Definitions definitions = sampleDefinitions();
    Classes classes = sampleClasses();
    ClassTestContext context{definitions, classes};
};

TEST_F(ClassTest, RecognisesActors)
{
    struct Case {
        int code;
        bool actor;
    };
    // 400 and 401 are sprites in the actor range, and 402 counts as an actor even without a
    // symbol. 700 lies outside that range, and 999 has no line.
    const Case cases[] = {
        {364, true}, {470, true},  {280, false}, {400, true},  {401, true},
        {402, true}, {700, false}, {309, false}, {999, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isActor(context, c.code), c.actor) << c.code;
        EXPECT_EQ(classTest(context, c.code, classitem::actor), c.actor) << c.code;
    }
    // Saved games look at saved objects, with their own code range.
    ClassTestContext saved{definitions, classes, true};
    EXPECT_TRUE(isActor(saved, 640));
    EXPECT_FALSE(isActor(saved, 364)) << "no saved-object line";
}

TEST_F(ClassTest, DirectedActorsCarryTheMarkOfTheirItem)
{
    // 364 is "Guard E" and 365 is "Guard N", matching items 13 and 14.
    EXPECT_TRUE(classTest(context, 364, 13)) << "facing E";
    EXPECT_FALSE(classTest(context, 364, 14));
    EXPECT_TRUE(classTest(context, 365, 14)) << "facing N";
    EXPECT_FALSE(classTest(context, 470, 13)) << "no direction";
}

TEST_F(ClassTest, StaticObjectsAreDrawnNonActors)
{
    EXPECT_TRUE(classTest(context, 280, classitem::staticObject));
    EXPECT_FALSE(classTest(context, 364, classitem::staticObject)) << "an actor";
    EXPECT_FALSE(classTest(context, 276, classitem::staticObject)) << "not drawn";
    EXPECT_FALSE(classTest(context, 998, classitem::staticObject)) << "not defined";
}

TEST_F(ClassTest, DoorAndSecondSpecialTextFollowTheClassesFile)
{
    EXPECT_TRUE(classTest(context, 90, classitem::door));
    EXPECT_FALSE(classTest(context, 21, classitem::door));
    EXPECT_TRUE(classTest(context, 21, classitem::secondSpecial));
    // With one line there is no 22nd kept line, and so no door text and no doors.
    const Classes short_({"only one line"});
    const ClassTestContext noDoors{definitions, short_};
    EXPECT_FALSE(classTest(noDoors, 90, classitem::door)) << "no door text, no doors";
}

TEST_F(ClassTest, OtherItemsMatchTextOrClassNumber)
{
    EXPECT_TRUE(classTest(context, 364, 8)) << "\"Guard\" in the object name";
    EXPECT_FALSE(classTest(context, 364, 11)) << "no \"Mutant\"";
    // Chalice has class number 17, but item 23's text "Treasure" does not occur in the name.
    EXPECT_FALSE(classTest(context, 309, 23)) << "without a filter only the text counts";
}

TEST_F(ClassTest, ClassFilterComparesLeadingNumbersModulo50)
{
    // A copy, so the fixture's context keeps no filter for the rest of the test.
    ClassTestContext filtered = context;
    filtered.classFilter = 1;
    EXPECT_TRUE(classTest(filtered, 364, 8)) << "51 mod 50 = 1";
    EXPECT_FALSE(classTest(filtered, 309, 8));
    filtered.classFilter = 15;
    // With the filter set, item 0 matches through Green barrel's number alone.
    EXPECT_TRUE(classTest(filtered, 280, 0)) << "115 mod 50 = 15";
}

TEST_F(ClassTest, DrawnTestFollowsKindSymbolAndImages)
{
    struct Case {
        int code;
        char kind;
        bool drawn;
    };
    // With 10 wall images, code 5 needs page 8, which exists, while code 6 needs page 10, which
    // does not.
    context.wallImageCount = 10;
    const Case cases[] = {
        {5, ' ', true},    // page 8 exists
        {6, ' ', false},   // page 10 does not, and no line
        {21, ' ', true},   // no page, but a line
        {107, ' ', false}, // floor code without image
        {108, ' ', true},  // floor code with image
        {280, '_', true},  {276, '_', false}, {290, '_', true},  {291, '_', false},
        {362, '_', false}, {363, '_', true},  {260, '_', false}, // the special object
        {999, '_', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isDrawn(context, c.code, c.kind), c.drawn) << c.code;
    }
    // The structure category makes even a code with no line count as drawn.
    context.structureCategory = true;
    EXPECT_TRUE(isDrawn(context, 999, '_'));
}

} // namespace wolf::maps
