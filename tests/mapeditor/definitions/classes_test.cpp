/*
 * Tests Classes, which keeps each line as an item with an optional leading number and a text taken
 * from fixed columns. A line numbered 9 is dropped altogether. Class names are looked up by number
 * modulo 50, and the first item with a matching number supplies the name. The 22nd and 23rd kept
 * lines supply the door text and the second special text. readClassesFile reads a file into the
 * same structure and throws FileError when the file is missing.
 */
#include "mapeditor/definitions/classes.h"
#include "support/tempfolder.h"

#include "common/error.h"

#include <gtest/gtest.h>

namespace wolf::maps {

TEST(Classes, ReadsNumberedAndPlainLinesAndSkipsNine)
{
    const Classes classes({
        " 1 Guard",
        "Actors facing E",
        "  9 a note that is skipped",
        "10 Start , Player and more text",
        "-----",
        "205 Beyond the names",
        "",
        "51 Second guard name",
    });
    // Eight lines, less the line numbered 9, leave 7 items.
    ASSERT_EQ(classes.items().size(), 7U);
    EXPECT_EQ(classes.itemText(0), "Guard");
    EXPECT_EQ(classes.items()[0].number, 1);
    EXPECT_EQ(classes.itemText(1), "Actors facing E");
    EXPECT_EQ(classes.items()[1].number, 0);
    // The text is cut to 16 characters, columns 4 to 19.
    EXPECT_EQ(classes.itemText(2), "Start , Player a") << "columns 4 to 19";
    EXPECT_EQ(classes.itemText(3), "-----") << "a separator is no number";
    EXPECT_EQ(classes.itemText(4), " Beyond the name") << "a three-digit number reaches column 4";
    EXPECT_EQ(classes.items()[4].number, 205);
    EXPECT_EQ(classes.itemText(5), "");
    // An index past the last item yields empty text.
    EXPECT_EQ(classes.itemText(99), "");

    // Names repeat every 50; multiples of 50 and numbers from 200 have none.
    EXPECT_EQ(classes.className(1), "Guard") << "line 51 does not replace the name of class 1";
    EXPECT_EQ(classes.className(51), "Guard");
    EXPECT_EQ(classes.className(151), "Guard");
    // 60 mod 50 = 10, the number of the Start line.
    EXPECT_EQ(classes.className(60), "Start , Player a");
    EXPECT_EQ(classes.className(50), "");
    EXPECT_EQ(classes.className(205), "");
    EXPECT_EQ(classes.className(0), "");
    EXPECT_EQ(classes.className(-3), "");
}

TEST(Classes, TheTwentySecondAndThirdKeptLinesAreSpecial)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 21; ++i) {
        lines.push_back("Item " + std::to_string(i));
    }
    // The line numbered 9 raises the count to 22 lines, but only 21 are kept.
    lines.insert(lines.begin() + 3, " 9 skipped, not counted");
    EXPECT_EQ(Classes(lines).doorText(), "") << "fewer than 22 kept lines: no door text";
    lines.push_back("Door");
    EXPECT_EQ(Classes(lines).doorText(), "Door");
    EXPECT_EQ(Classes(lines).secondSpecialText(), "");
    lines.push_back("Elevator");
    EXPECT_EQ(Classes(lines).secondSpecialText(), "Elevator");
}

TEST(Classes, FileTextIsReadAsSingleByte)
{
    const wolf::test::TempFolder folder;
    // Class 1 is written as UTF-8 (C3 A4), class 2 with a single Latin-1 byte, and both lines end
    // in CRLF.
    const auto path = folder.writeText("c.inf", " 1 Gef\xC3\xA4ngnis\r\n 2 Stra\xDF"
                                                "e\r\n");
    const Classes classes = readClassesFile(path);
    // The UTF-8 pair comes back as the single byte E4, and no carriage return is left on the line.
    EXPECT_EQ(classes.className(1), "Gef\xE4ngnis");
    EXPECT_EQ(classes.className(2), "Stra\xDF"
                                    "e")
        << "Latin-1 stays as it is";
    EXPECT_THROW(readClassesFile(folder / "none.inf"), FileError);
}

} // namespace wolf::maps
