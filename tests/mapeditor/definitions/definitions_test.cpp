/*
 * Tests Definitions, the in-memory table of definitions lines, by building it from lines made with
 * defLine and querying it. Lookups by code and LineKind return a line index, where 0 means no line
 * because index 0 is the header. The tests cover the fallback from saved lines to object lines,
 * which codes count as floor codes, header columns read as numbers and words, the spear() flag,
 * and lines too short or malformed to parse.
 */
#include "deflines.h"
#include "mapeditor/definitions/columns.h"
#include "mapeditor/definitions/definitions.h"

#include <gtest/gtest.h>

namespace wolf::maps {

using wolf::test::defLine;

namespace {

// A header with nothing after the tag, so the defaults show: firstFloorCode 106, specialObject 0
// and floorColour 256.
const std::string plainHeader = "QT2  0 ";

// The assertions count line indexes in this vector, with the header at 0, so Grey stone is 1,
// Puddle 8 and Saved puddle 9.
Definitions sample()
{
    return Definitions({
        plainHeader,
        defLine(1, ' ', "Grey stone"),
        defLine(90, ' ', "Door vertical"),
        defLine(107, ' ', "Floor area 0", 0, 107),
        defLine(144, ' ', "Painted floor", 0, 120),   // a floor code by its symbol
        defLine(110, ' ', "Floor, not really", 0, 5), // a wall by its symbol
        defLine(30, ' ', "Second first floor", 0, 106),
        defLine(296, '_', "Hanging cage"),
        defLine(279, '_', "Puddle"),
        defLine(279, '*', "Saved puddle"),
        defLine(260, '_', "Nothing here", 0, 256),
        defLine(640, '*', "51 Guard E idle"),
    });
}

} // namespace

TEST(Definitions, LooksUpLinesByCodeAndKind)
{
    const Definitions d = sample();
    EXPECT_EQ(d.lineOf(1, LineKind::Solid), 1);
    EXPECT_EQ(d.lineOf(1, LineKind::Object), 0);
    EXPECT_EQ(d.lineOf(0, LineKind::Any), 0) << "code 0 is nothing";
    EXPECT_EQ(d.lineOf(70000, LineKind::Any), 0);
    // Object 40 has no saved-object line: its object line stands in.
    EXPECT_EQ(d.lineOf(296, LineKind::Saved), 7);
    // A saved-object line of its own wins over the object line.
    EXPECT_EQ(d.lineOf(279, LineKind::Saved), 9);
    EXPECT_EQ(d.lineOf(279, LineKind::Any), 9);
    EXPECT_EQ(d.lineOf(279, LineKind::Object), 8);
    EXPECT_EQ(d.lineOf(279, LineKind::Object, true), 9) << "objects of a saved game are saved objects";
    // Code 640 has only a '*' line, so a plain Object query finds nothing.
    EXPECT_EQ(d.lineOf(640, LineKind::Object), 0);
    // Here the image columns come back blank, and the symbol column keeps its "   0".
    EXPECT_EQ(d.description(296, LineKind::Object), "Hanging cage" + std::string(25, ' ') + "   0");
    // Code 5 has no solid line, so the description is empty.
    EXPECT_EQ(d.description(5, LineKind::Solid), "");
}

TEST(Definitions, SavedObjectFallbackStopsAtTheLastSharedStatic)
{
    // This header has no spear marker, so the object-line fallback for saved lookups covers 326
    // but not 327.
    const Definitions wolf({"QT2  0 wolf", defLine(326, '_', "Last shared"), defLine(327, '_', "Beyond")});
    EXPECT_GT(wolf.lineOf(326, LineKind::Saved), 0);
    EXPECT_EQ(wolf.lineOf(327, LineKind::Saved), 0);
    const Definitions spear({"QT2  0 Spear", defLine(330, '_', "Spear of Destiny")});
    EXPECT_TRUE(spear.spear());
    // When spear() is set, the fallback still reaches 330, which is past the 327 limit above.
    EXPECT_GT(spear.lineOf(330, LineKind::Saved), 0);
}

TEST(Definitions, DerivesFloorCodesFirstFloorAndSpecialObject)
{
    const Definitions d = sample();
    // Code 0 counts as a floor without any line.
    EXPECT_TRUE(d.isFloorCode(0));
    EXPECT_TRUE(d.isFloorCode(107));
    EXPECT_FALSE(d.isFloorCode(108)) << "no solid line";
    EXPECT_TRUE(d.isFloorCode(144)) << "its symbol is a floor symbol";
    EXPECT_FALSE(d.isFloorCode(110)) << "its symbol is no floor symbol";
    EXPECT_FALSE(d.isFloorCode(1));
    // Code 30 carries symbol 106, and 106 is also the value returned when no line gives one (see
    // bare below).
    EXPECT_EQ(d.firstFloorCode(), 30);
    // The line for code 260 has symbol 256, and 260 minus the 256 object offset is 4.
    EXPECT_EQ(d.specialObject(), 4);
    const Definitions bare({plainHeader});
    EXPECT_EQ(bare.firstFloorCode(), 106);
    EXPECT_EQ(bare.specialObject(), 0);
}

TEST(Definitions, ReadsHeaderNumbersAndWords)
{
    // Columns 8-19 hold three 4-wide numbers (structures end, structures start, wall images
    // start). Columns 36-43 hold the floor and ceiling colours, and the words after them set the
    // flags.
    const Definitions d({"QT2  0   40  10   6" + std::string(16, ' ') + "  25  29      single new"});
    EXPECT_EQ(d.structuresEnd(), 40);
    EXPECT_EQ(d.structuresStart(), 10);
    EXPECT_TRUE(d.structuresDefined());
    EXPECT_EQ(d.wallImagesStart(), 6);
    EXPECT_EQ(d.floorColour(), 25);
    EXPECT_EQ(d.ceilingColour(), 29);
    EXPECT_TRUE(d.singleWallImages());
    EXPECT_TRUE(d.newSymbols());

    const Definitions none({plainHeader});
    EXPECT_FALSE(none.structuresDefined());
    EXPECT_EQ(none.floorColour(), 256) << "a header without colours means no colours";
    EXPECT_FALSE(none.singleWallImages());
}

TEST(Definitions, SpearFlagFollowsCode330AndHeaderWords)
{
    struct Case {
        std::string header;
        std::string object74;
        bool spear;
    };
    const Case cases[] = {
        {plainHeader, "Spear of Destiny", true},
        {plainHeader + "SPEAR mod", "Marble", true},
        {plainHeader + "Wolf mod", "Spear of Destiny", false},
        {plainHeader, "Marble", false},
        {plainHeader, "spear (lower case)", false},
    };
    for (const Case& c : cases) {
        // From these cases, an object line named exactly "Spear of Destiny" or a header word
        // "SPEAR" sets the flag, a "Wolf" header word clears it, and the name match is
        // case-sensitive.
        EXPECT_EQ(Definitions({c.header, defLine(330, '_', c.object74)}).spear(), c.spear) << c.header << c.object74;
    }
}

TEST(Definitions, ViewColoursSwapZeroAnd256InTheHeader)
{
    Definitions d({plainHeader});
    // Ceiling 0 is written as "0256" beside floor "  25", and reading maps it back to 0.
    d.setViewColours(25, 0);
    EXPECT_EQ(columns(d.header(), 36, 43), "  250256");
    EXPECT_EQ(d.floorColour(), 25);
    EXPECT_EQ(d.ceilingColour(), 0);
    // Both colours at 256 write blanks, and blanks read as 256 again, the same as a header without
    // colours.
    d.setViewColours(256, 256);
    EXPECT_EQ(columns(d.header(), 36, 43), "        ");
    EXPECT_EQ(d.floorColour(), 256);
}

TEST(Definitions, BrokenLinesReadAsZeroWithoutFailing)
{
    // The inputs are an empty line, text without a code, a code without a kind, a non-digit code,
    // 0xFF bytes and a 60-digit image field. Code 12 is found at index 2, and code 20 is found as
    // written at index 5.
    const Definitions d({"", "abc", "  12", "    x5_Short", std::string(3, '\xFF'), "    20_" + std::string(60, '9')});
    EXPECT_EQ(d.lineOf(12, LineKind::Solid), 2);
    EXPECT_EQ(d.description(12, LineKind::Solid), "");
    EXPECT_EQ(d.lineOf(20, LineKind::Object), 5);
    EXPECT_EQ(d.firstFloorCode(), 106);
}

TEST(Definitions, FirstLineOfACodeWins)
{
    // For a duplicate code, the earlier line is the one returned.
    const Definitions d({plainHeader, defLine(5, ' ', "First"), defLine(5, ' ', "Second")});
    EXPECT_EQ(d.lineOf(5, LineKind::Solid), 1);
}

} // namespace wolf::maps
