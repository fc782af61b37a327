/*
 * Tests DefinitionsEdit, which holds the editable definitions lines, rebuilds its Definitions view
 * after every change and keeps one undo step. use() takes EntryFields as a form would supply them.
 * It returns an empty string on success or a message on refusal, and either replaces the line of
 * that code and kind or inserts a new line after its neighbours. show() fills the form for a code,
 * and other tests cover the picture-field helpers, bulk edits, the ordering done by addUnlisted,
 * and files that must read back unchanged.
 */
#include "deflines.h"
#include "mapeditor/definitions/columns.h"
#include "mapeditor/definitions/definitionsedit.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "support/tempfolder.h"

#include "common/files.h"

#include <gtest/gtest.h>

namespace wolf::maps {

using wolf::test::defLine;

namespace {

// Structures 64 to 89, wall images from 8, 3D view colours 100 and 1.
const std::string header =
    "QT2  0   90  64   8" + std::string(12, ' ') + "     100   1" + std::string(6, ' ') + "game comment";

// The header is at index 0, followed by codes 1, 90, 107, 290 and 310 at indexes 1 to 5; later
// assertions use these indexes.
std::vector<std::string> sampleLines()
{
    return {
        header,
        defLine(1, ' ', "Grey stone", 0, 0, "walls"),
        defLine(90, ' ', "Door", 12, 0),
        defLine(107, ' ', "Floor dark", 30008, 106),
        defLine(290, '_', "Lamp", 10, 0),
        defLine(310, '_', "Guard", 50, 300),
    };
}

// By default a field set has picture text "auto", symbol 0 and no comment.
EntryFields fields(int entry, char kind, const std::string& name, const std::string& picture = "auto", int symbol = 0,
                   const std::string& comment = {})
{
    return {entry, kind, name, picture, symbol, comment};
}

} // namespace

TEST(DefinitionsEdit, UndoAfterTwoUsesRestoresTheLinesBeforeTheSecond)
{
    // Undo keeps only the lines from before the latest use, so one undo empties it.
    DefinitionsEdit edit(sampleLines());
    EXPECT_FALSE(edit.canUndo());
    ASSERT_EQ(edit.use(fields(2, ' ', "Blue stone")), "");
    const std::vector<std::string> afterFirst = edit.lines();
    ASSERT_EQ(edit.use(fields(1, ' ', "Grey stone, renamed")), "");
    EXPECT_TRUE(edit.canUndo());
    edit.undo();
    EXPECT_EQ(edit.lines(), afterFirst);
    EXPECT_FALSE(edit.canUndo()) << "one step";
    // The new solid code 2 went in after code 1, so it is still at index 2 after the undo.
    EXPECT_EQ(edit.definitions().lineOf(2, LineKind::Solid), 2) << "lookups follow the restored lines";
}

TEST(DefinitionsEdit, UseBuildsTheLineInItsColumnsAndPlacesNewEntries)
{
    DefinitionsEdit edit(sampleLines());
    // The name is cut to 22 characters, "  1234" ends at column 43, and symbol 77 fills columns
    // 45-48. Code 300 lands between 290 and 310, at index 5.
    ASSERT_EQ(edit.use(fields(300, '_', "A name much longer than twenty-two", "  1234", 77, "note")), "");
    EXPECT_EQ(edit.lines()[5], "   300_A name much longer tha          1234   77 note");
    EXPECT_EQ(edit.lines()[4], sampleLines()[4]) << "after the object line of 290";

    ASSERT_EQ(edit.use(fields(95, ' ', "Plain")), "");
    // An automatic picture and symbol 0 leave nothing after the name, so the line stops there.
    EXPECT_EQ(edit.lines()[3], "    95 Plain") << "after 90; trailing blanks removed";

    ASSERT_EQ(edit.use(fields(1, ' ', "Grey stone", "auto", 0, "changed")), "");
    // The comment starts at column 50. Only the two inserts above changed the line count.
    EXPECT_EQ(edit.lines()[1], "     1 Grey stone" + std::string(32, ' ') + "changed") << "replaced in place";
    EXPECT_EQ(edit.lines().size(), sampleLines().size() + 2);
}

TEST(DefinitionsEdit, SavedObjectEntryDoesNotReplaceTheObjectLineItIsFoundBy)
{
    // Saved games find the usual statics through their object lines.
    DefinitionsEdit edit(sampleLines());
    const EntryView shown = edit.show(290, '*', {Classes{}, true});
    EXPECT_EQ(shown.lineIndex, 4);
    ASSERT_EQ(edit.use(fields(290, '*', "Saved lamp")), "");
    // The new '*' line is inserted after the header instead of overwriting index 4, which keeps
    // the object line that saved lookups otherwise fall back to.
    EXPECT_EQ(edit.definitions().line(edit.definitions().lineOf(290, LineKind::Object)), sampleLines()[4]);
    EXPECT_EQ(edit.definitions().lineOf(290, LineKind::Saved), 1) << "after the header: no saved lines before it";
}

TEST(DefinitionsEdit, HeaderUseWritesTheNumbersAndKeepsTheViewColours)
{
    DefinitionsEdit edit(sampleLines());
    // For code 0, show puts header columns 8-19 in the name field and the header words in the
    // comment field.
    const EntryView shown = edit.show(0, ' ', {Classes{}});
    EXPECT_EQ(shown.fields.name, "  90  64   8");
    EXPECT_EQ(shown.fields.comment, "game comment");
    // headerNumbersText(12, 0, 0) sets wall images to 12 and leaves structures undefined. Columns
    // 36-43 keep colours 100 and 1, and the word "single" in the comment sets singleWallImages.
    ASSERT_EQ(edit.use(fields(0, ' ', headerNumbersText(12, 0, 0), "auto", 0, "single game")), "");
    EXPECT_EQ(edit.definitions().wallImagesStart(), 12);
    EXPECT_FALSE(edit.definitions().structuresDefined());
    EXPECT_EQ(edit.definitions().floorColour(), 100);
    EXPECT_EQ(edit.definitions().ceilingColour(), 1);
    EXPECT_TRUE(edit.definitions().singleWallImages());
}

TEST(DefinitionsEdit, NonsenseChangesNothing)
{
    DefinitionsEdit edit(sampleLines());
    // A picture with letters, one with 13 digits and a negative one are each refused with a
    // message, as are an out-of-range code and an unknown kind. None of them changes the lines or
    // the undo state.
    for (const std::string picture : {"12ab", "1234567890123", "-5"}) {
        EXPECT_NE(edit.use(fields(1, ' ', "Grey", picture)), "") << picture;
    }
    EXPECT_NE(edit.use(fields(70000, ' ', "Far")), "");
    EXPECT_NE(edit.use(fields(5, 'x', "Odd kind")), "");
    EXPECT_EQ(edit.lines(), sampleLines());
    EXPECT_FALSE(edit.canUndo());
    // Index 0 is the header, and 99 is past the end of the lines.
    EXPECT_FALSE(edit.remove(0)) << "the header stays";
    EXPECT_FALSE(edit.remove(99));

    // Lines edited to nonsense in the file show as what their columns give.
    DefinitionsEdit odd({header, "     7", "garbage here, no columns at all", "    12 Short"});
    // "     7" has a code but no kind or name, so show gives an empty name and autoPicture, while
    // "    12 Short" still gives its name.
    const EntryView seven = odd.show(7, ' ', {Classes{}});
    EXPECT_EQ(seven.lineIndex, 1);
    EXPECT_EQ(seven.fields.name, "");
    EXPECT_EQ(seven.fields.picture, autoPicture);
    EXPECT_EQ(odd.show(12, ' ', {Classes{}}).fields.name, "Short");
    EXPECT_TRUE(odd.show(13, ' ', {Classes{}}).notInList);
}

TEST(DefinitionsEdit, ShowFillsTheFieldsOfTheEntry)
{
    // Line index 21 holds the text "Door", the same as the name of entry 90, which shows as a
    // door.
    std::vector<std::string> classLines(23, "x");
    classLines[21] = "Door";
    const Classes classes(classLines);
    DefinitionsEdit edit(sampleLines());

    const EntryView door = edit.show(90, ' ', {classes});
    EXPECT_TRUE(door.door);
    EXPECT_TRUE(door.structurePanel);
    // Image 12 appears as "12" in the picture field, as "  12" in the 4-wide lower part, and as
    // page item 12.
    EXPECT_EQ(door.fields.picture, "12");
    EXPECT_EQ(door.lowerPart, "  12");
    EXPECT_EQ(door.pageItem, 12);
    // Code 107 has image field 30008 and gets the structure panel; the same line with image 0 does
    // not.
    EXPECT_TRUE(edit.show(107, ' ', {classes}).structurePanel) << "the first floor code has an image number";
    DefinitionsEdit untextured({header, defLine(107, ' ', "Floor dark", 0, 106)});
    EXPECT_FALSE(untextured.show(107, ' ', {classes}).structurePanel);

    // With 100 given as the third value, image 50 becomes page item 150, and symbol 300 goes into
    // the symbol field.
    const EntryView guard = edit.show(310, '_', {classes, false, 100});
    EXPECT_EQ(guard.shownNumber, 54);
    EXPECT_EQ(guard.pageItem, 150) << "sprites follow the wall pages in the page list";
    EXPECT_EQ(guard.fields.symbol, 300);
    EXPECT_TRUE(guard.objectEnabled);
    EXPECT_FALSE(guard.savedEnabled);

    // In a saved game, asking for object code 700 turns the kind into '*'.
    EXPECT_EQ(edit.show(700, '_', {classes, true}).fields.kind, '*') << "saved game, beyond the objects";
    EXPECT_TRUE(edit.show(700, '_', {classes, true}).savedEnabled);
    EXPECT_FALSE(edit.show(1, ' ', {classes}).notInList);
    EXPECT_TRUE(edit.show(3, ' ', {classes}).notInList);
}

TEST(DefinitionsEdit, PictureClicksFillThePartsOfTheField)
{
    // A door with door side 5, frame 12 and image 34.
    std::string picture = autoPicture;
    // The picture field is 12 characters wide. Lower fills the last 4 with zero-padded digits,
    // Upper the middle 4, and DoorSide the first 4 right-aligned with spaces.
    picture = pictureWithItem(picture, 34, PicturePart::Lower);
    EXPECT_EQ(picture, "        0034");
    picture = pictureWithItem(picture, 12, PicturePart::Upper);
    EXPECT_EQ(picture, "      120034");
    picture = pictureWithItem(picture, 5, PicturePart::DoorSide);
    EXPECT_EQ(picture, "   500120034");
    // Parts are numbered 1 to 3 from the left.
    EXPECT_EQ(picturePart(picture, 1), "   5");
    EXPECT_EQ(picturePart(picture, 2), "0012");
    EXPECT_EQ(picturePart(picture, 3), "0034");
    // Without a part, the number replaces the whole field, right-aligned.
    EXPECT_EQ(pictureWithItem("   500120034", 77, std::nullopt), "          77") << "no panel: the whole number";
}

TEST(DefinitionsEdit, BulkEdits)
{
    DefinitionsEdit edit(sampleLines());
    // Door 90 had image 12. Its columns 36-43 become frame 21 followed by the old image padded to
    // "0012".
    edit.giveDoorsFrame(21, "Door");
    EXPECT_EQ(columns(edit.lines()[2], 36, 43), "  210012");

    EXPECT_FALSE(edit.shiftObjectImages(1, 1)) << "no guard here";
    // Image 50 of code 310 becomes 48, while code 290's 10 stays as it was.
    EXPECT_TRUE(edit.shiftObjectImages(310, -2));
    EXPECT_EQ(numberIn(edit.lines()[4], 36, 43), 10) << "before the first item";
    EXPECT_EQ(numberIn(edit.lines()[5], 36, 43), 48);

    // The wall line gets the name "wall 01" while column 32 onward is kept, and the door and floor
    // names stay.
    edit.unnameWalls();
    EXPECT_EQ(edit.lines()[1], "     1 wall 01" + std::string(17, ' ') + columnsFrom(sampleLines()[1], 32));
    EXPECT_EQ(columns(edit.lines()[2], 8, 11), "Door");
    EXPECT_EQ(columns(edit.lines()[3], 8, 17), "Floor dark");
    edit.undo();
    EXPECT_EQ(columns(edit.lines()[1], 8, 17), "Grey stone");
}

TEST(DefinitionsEdit, AddUnlistedOrdersTheLinesAndAddsTheMissingCodes)
{
    DefinitionsEdit edit({header, defLine(310, '_', "Guard"), defLine(2, ' ', "Blue"), defLine(640, '*', "Saved"),
                          defLine(256, '_', "Object zero"), defLine(1, ' ', "Grey"), "     5x odd kind"});
    // The lines are reordered into solid, object, '*' and odd-kind groups, and the "Object zero"
    // line at 256 is dropped. Codes 1 and 2 and object 54 (310 = 54 + 256) already exist, so
    // nothing is added.
    edit.addUnlisted({1, 2}, {54});
    EXPECT_EQ(edit.lines(),
              (std::vector<std::string>{header, defLine(1, ' ', "Grey"), defLine(2, ' ', "Blue"),
                                        defLine(310, '_', "Guard"), defLine(640, '*', "Saved"), "     5x odd kind"}));
    // Solid 3 is added as "?" at index 3. Object 7 is added as code 263 with "1147" in columns
    // 45-48, so object lookups find it at index 4.
    edit.addUnlisted({3, 1}, {7});
    EXPECT_EQ(edit.lines()[3], "     3 ?");
    EXPECT_EQ(edit.lines()[4], "   263_?" + std::string(36, ' ') + "1147");
    EXPECT_EQ(edit.definitions().lineOf(263, LineKind::Object), 4);
}

TEST(DefinitionsEdit, SavedFileReadsBackToTheSameEntries)
{
    wolf::test::TempFolder folder;
    DefinitionsEdit edit(sampleLines());
    // The comment starts with the single byte 0xE0.
    ASSERT_EQ(edit.use(fields(5, ' ', "Added wall", "77", 3, "\xE0 la carte")), "");
    // headerNumbersText(8, 64, 90) gives the same "  90  64   8" as the header, written end first.
    ASSERT_EQ(edit.use(fields(0, ' ', headerNumbersText(8, 64, 90), "auto", 0, "game comment")), "");
    const auto path = folder.path() / "edited.txt";
    saveDefinitionsFile(path, edit.definitions());

    // The file is read back into a fresh Definitions and compared code by code, including code 3,
    // which has no line.
    const Definitions read(readDefinitionsFile(path).lines);
    const Definitions& memory = edit.definitions();
    ASSERT_EQ(read.lineCount(), memory.lineCount());
    for (const int code : {1, 5, 90, 107, 290, 310, 3}) {
        for (const LineKind kind : {LineKind::Solid, LineKind::Object}) {
            EXPECT_EQ(read.description(code, kind), memory.description(code, kind)) << code;
            const int a = read.lineOf(code, kind), b = memory.lineOf(code, kind);
            EXPECT_EQ(a > 0 ? read.line(a) : "", b > 0 ? memory.line(b) : "") << code;
        }
    }
    EXPECT_EQ(read.wallImagesStart(), 8);
    EXPECT_EQ(read.floorColour(), memory.floorColour());
    EXPECT_EQ(columnsFrom(read.header(), 50), "game comment");
    // On disk, solid lines come first, so code 5 sits at index 2 after code 1.
    EXPECT_EQ(readLines(path)[2], "     5 Added wall" + std::string(24, ' ') + "77    3 \xC3\xA0 la carte")
        << "single-byte text written as UTF-8";
}

TEST(ClassesLines, EditedLinesRoundTripAndShortFilesHaveNoDoorText)
{
    wolf::test::TempFolder folder;
    const auto path = folder.path() / "edited.inf";
    // The second line has no number and holds Latin-1 bytes, which are saved as UTF-8 and read
    // back as the same bytes.
    std::vector<std::string> lines = {" 1 Guards", "no number \xE9t\xE9"};
    saveClassesLines(path, lines);
    EXPECT_EQ(readLines(path)[1], "no number \xC3\xA9t\xC3\xA9");
    EXPECT_EQ(readClassesLines(path), lines);
    const Classes classes = readClassesFile(path);
    EXPECT_EQ(classes.className(51), "Guards");
    EXPECT_EQ(classes.doorText(), "") << "fewer than 22 lines: nothing is a door";
    EXPECT_EQ(classes.secondSpecialText(), "");
}

} // namespace wolf::maps
