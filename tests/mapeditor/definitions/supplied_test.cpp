/*
 * Checks the definitions and classes files supplied in the BRAKMIR data folder. Each game's
 * definitions file must read without needing conversion and write back line for line unchanged.
 * Its code and kind pairs must be unique, and its names must fit their columns. Every wall, door,
 * floor, object and actor code the game uses must be named. The shareware 1.0 sprites must sit one
 * below those of the later version. gameFiles pairs each file with its Spear and shareware flags,
 * and these choose which ranges of codes are expected. load reads a file through
 * readDefinitionsFile and flags any that is due for conversion.
 */
#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/classtest.h"
#include "mapeditor/definitions/columns.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "support/gamedata.h"

#include "common/files.h"

#include <gtest/gtest.h>

#include <set>

namespace wolf::maps {

namespace {

std::filesystem::path supplied(const std::string& name)
{
    return wolf::test::sourceDataFolder() / "BRAKMIR" / name;
}

struct GameFile {
    std::string name;
    bool spear;
    bool shareware;
};

// The spear flag must match what Definitions works out from the file. The shareware flag narrows
// the walls and actors expected; SODdemo counts as Spear but not shareware.
const GameFile gameFiles[] = {
    {"wolfenstein.txt", false, false},    {"wolfensteinSW.txt", false, true}, {"wolfenstein10.txt", false, false},
    {"wolfenstein10SW.txt", false, true}, {"spear.txt", true, false},         {"SODdemo.txt", true, false},
};

Definitions load(const std::string& name)
{
    DefinitionsReading reading = readDefinitionsFile(supplied(name));
    // EXPECT rather than ASSERT, so a file due for conversion is still built and checked by the
    // caller.
    EXPECT_FALSE(reading.conversionDue) << name;
    return Definitions(std::move(reading.lines));
}

} // namespace

TEST(SuppliedDefinitions, AreCurrentAndSaveBackUnchanged)
{
    for (const GameFile& game : gameFiles) {
        const Definitions d = load(game.name);
        // definitionsFileLines rebuilds the file text from the parsed lines; matching the raw
        // lines means a read followed by a save changes nothing.
        EXPECT_EQ(definitionsFileLines(d.lines()), readLines(supplied(game.name))) << game.name;
        EXPECT_EQ(d.spear(), game.spear) << game.name;
        EXPECT_FALSE(d.singleWallImages()) << game.name;
        EXPECT_FALSE(d.newSymbols()) << game.name;
        std::set<std::pair<int, char>> seen;
        for (int i = 1; i < d.lineCount(); ++i) {
            const std::string& line = d.line(i);
            // emplace returns false in .second when the same code and kind appeared on an earlier
            // line.
            EXPECT_TRUE(seen.emplace(numberIn(line, 1, 6), kindOf(line)).second) << game.name << ": " << line;
            // The code fills columns 0 to 5, a space follows, and the 22-column name runs from 7
            // to 28, so columns 29 and 30 must be the blank gap before the picture field.
            EXPECT_EQ(line.substr(29, 2), "  ") << "names fit their 22 columns: " << line;
        }
    }
}

TEST(SuppliedDefinitions, TheFirstShareware1ActorsSitOneSpriteBeforeThoseOfLaterVersions)
{
    // Version 1.0 has no death-cam sprite, the second sprite of the later
    // versions: every actor's sprite of the shareware 1.0 page file is one
    // lower than in 1.4.
    const Definitions later = load("wolfensteinSW.txt");
    const Definitions first = load("wolfenstein10SW.txt");
    int actors = 0;
    for (int i = 1; i < later.lineCount(); ++i) {
        const std::string& line = later.line(i);
        const int sprite = numberIn(line, column::imageNumberFirst, column::imageNumberLast);
        // Only object lines with a positive sprite number are compared; walls and sprite-less
        // objects are skipped.
        if (kindOf(line) != objectKind || sprite <= 0) {
            continue;
        }
        const int code = numberIn(line, column::codeFirst, column::codeLast);
        const int at = first.lineOf(code, LineKind::Object);
        ASSERT_GT(at, 0) << line;
        EXPECT_EQ(numberIn(first.line(at), column::imageNumberFirst, column::imageNumberLast), sprite - 1) << line;
        ++actors;
    }
    // More than 70 matches proves the loop really compared sprites rather than skipping every
    // line.
    EXPECT_GT(actors, 70);
}

TEST(SuppliedDefinitions, NameEveryCodeTheGamesUse)
{
    const Classes classes = readClassesFile(supplied("normal.inf"));
    for (const GameFile& game : gameFiles) {
        const Definitions d = load(game.name);
        const ClassTestContext context{d, classes};
        // Highest wall code expected: 63 for Spear, 28 for shareware, 49 otherwise.
        const int lastWall = game.spear ? 63 : game.shareware ? 28 : 49;
        for (int code = 1; code <= lastWall; ++code) {
            if (game.shareware && code == 22) {
                continue; // the shareware page file has no picture for it
            }
            EXPECT_GT(d.lineOf(code, LineKind::Solid), 0) << game.name << " wall " << code;
        }
        // Codes 90 to 101 must pass the door class test, and 106 to 143 must be floor codes
        // starting at 106.
        for (int code = 90; code <= 101; ++code) {
            EXPECT_TRUE(classTest(context, code, classitem::door)) << game.name << " door " << code;
        }
        for (int code = 106; code <= 143; ++code) {
            EXPECT_TRUE(d.isFloorCode(code)) << game.name << " floor " << code;
        }
        EXPECT_EQ(d.firstFloorCode(), 106);
        EXPECT_TRUE(classTest(context, 21, classitem::secondSpecial)) << game.name;

        // Static objects are checked as object codes (plus 256): each must be listed and must not
        // count as an actor.
        std::vector<int> objects = {19, 20, 21, 22, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 124};
        for (int code = 23; code <= (game.spear ? 74 : 70); ++code) {
            objects.push_back(code);
        }
        std::vector<int> actors;
        const std::vector<int> kinds =
            game.shareware ? std::vector<int>{108, 126, 134} : std::vector<int>{108, 116, 126, 134};
        // Each actor kind has three tiers 36 apart with eight codes each, so base 108 gives 108 to
        // 115, 144 to 151 and 180 to 187. Shareware has no kind 116.
        for (const int base : kinds) {
            for (int tier = 0; tier < 3; ++tier) {
                for (int i = 0; i < 8; ++i) {
                    actors.push_back(base + tier * 36 + i);
                }
            }
        }
        if (!game.shareware) {
            for (int tier = 0; tier < 3; ++tier) {
                for (int i = 0; i < 8; ++i) {
                    // The mutant tiers are 18 apart: 216 to 223, 234 to 241 and 252 to 259.
                    actors.push_back(216 + tier * 18 + i); // mutants
                }
            }
        }
        // Boss codes differ per game and are appended to the actor list.
        const std::vector<int> bosses = game.spear ? std::vector<int>{106, 107, 125, 142, 143, 161}
                                        : game.shareware
                                            ? std::vector<int>{214}
                                            : std::vector<int>{214, 197, 215, 179, 196, 160, 178, 224, 225, 226, 227};
        actors.insert(actors.end(), bosses.begin(), bosses.end());
        for (const int code : objects) {
            EXPECT_GT(d.lineOf(code + 256, LineKind::Object), 0) << game.name << " object " << code;
            EXPECT_FALSE(isActor(context, code + 256)) << game.name << " object " << code;
        }
        for (const int code : actors) {
            EXPECT_TRUE(isActor(context, code + 256)) << game.name << " actor " << code;
        }
        // Placed enemies face one of four ways; each item finds its quarter.
        for (int item = 13; item <= 16; ++item) {
            // Item 13 accepts code 108, 14 accepts 109, and so on. Each item refuses the next code
            // round, wrapping so that item 16 refuses 108 because (16 - 12) % 4 is 0.
            EXPECT_TRUE(classTest(context, 108 + (item - 13) + 256, item)) << game.name << " item " << item;
            EXPECT_FALSE(classTest(context, 108 + (item - 12) % 4 + 256, item)) << game.name << " item " << item;
        }
        // Saved games: enemies of every kind, state and direction.
        for (int code = 640; code < 720; ++code) {
            // The third field true makes the context treat codes as saved-game codes; all 80 codes
            // from 640 to 719 must be actors.
            EXPECT_TRUE(isActor(ClassTestContext{d, classes, true}, code)) << game.name << " saved " << code;
        }
        // The final true makes lineOf search the saved-game entries.
        EXPECT_GT(d.lineOf(737, LineKind::Object, true), 0) << "the player of a saved game";
    }
}

TEST(SuppliedClasses, PlaceTheSpecialItemsWhereTheTestsLookForThem)
{
    // Item indices 0 and 17 to 20, the door and second special texts, and these class numbers are
    // fixed positions that other code looks up.
    const Classes classes = readClassesFile(supplied("normal.inf"));
    EXPECT_EQ(classes.itemText(0), "Start , Player");
    EXPECT_EQ(classes.itemText(17), "Actor");
    EXPECT_EQ(classes.itemText(18), "Static object");
    EXPECT_EQ(classes.itemText(19), "Object in wall");
    EXPECT_EQ(classes.itemText(20), "Not in list");
    EXPECT_EQ(classes.doorText(), "Door");
    EXPECT_EQ(classes.secondSpecialText(), "Elevator");
    EXPECT_EQ(classes.className(51), "Guard");
    EXPECT_EQ(classes.className(115), "Protection");
    EXPECT_EQ(classes.className(8), "Superguard");
}

} // namespace wolf::maps
