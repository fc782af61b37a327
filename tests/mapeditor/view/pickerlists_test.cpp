/*
 * Checks buildPickerLists, which makes picker items (text, code and picture) for walls, floor
 * codes, objects and structures, and checks objectItemText. Wall and object pictures are two 18 x
 * 18 halves side by side. Each half is a shrunk sheet cell, a page thumbnail, or dark grey when
 * there is no picture. Without a page file, both wall halves come from the sheet and structures
 * hold only the null item.
 */
#include "viewdefinitions.h"
#include "viewfixture.h"

#include "mapeditor/view/pickerlists.h"

#include "common/numbertext.h"

#include <gtest/gtest.h>

#include <tuple>

namespace wolf::maps {

namespace {

using test::defLine;

// The 18 x 18 half of a picker picture at x.
RgbImage halfOf(const RgbImage& picture, int x)
{
    // Item pictures have halves at x = 0 and x = 18.
    RgbImage part(18, 18);
    copyBlock(picture, x, 0, 18, 18, part, 0, 0);
    return part;
}

RgbImage scaledCell(const RgbImage& sheetPicture, int n)
{
    RgbImage part(18, 18);
    // copyCellScaled shrinks sheet cell n into the 18 x 18 part.
    copyCellScaled(sheetPicture, n, part, 0, 0, 18, 18);
    return part;
}

std::vector<std::string> textsOf(const std::vector<PickerItem>& items)
{
    std::vector<std::string> texts;
    for (const PickerItem& item : items) {
        texts.push_back(item.text);
    }
    return texts;
}

std::string padded(std::string text, std::size_t size)
{
    // Pads with spaces or cuts the text to size.
    text.resize(size, ' ');
    return text;
}

class PickerListsTest : public ::testing::Test {
protected:
    const Classes classes = test::doorClasses();
    const Definitions definitions{{"QT2  0    8   2   0", defLine(1, ' ', "Wall"), defLine(3, ' ', "Door v"),
                                   defLine(2, ' ', "12Brick"), defLine(107, ' ', "Floor area 0", 0, 107),
                                   defLine(256 + 23, '_', "17 Lamp"), defLine(256 + 24, '_', "Hidden", 0, 257),
                                   defLine(256 + 25, '_', "5 Vase"), defLine(256 + 26, '_', "Plain"),
                                   defLine(256 + 27, '_', "9Secret")}};
    const CodeContext context{definitions, classes};
    const PagePictures pages =
        buildPagePictures(test::patternPageFile(12, {50, 60, 70}), test::distinctPalette(), false);
    CodePictures pictures{test::numberedSymbols(), context};
};

} // namespace

TEST_F(PickerListsTest, TextsAndOrder)
{
    const PickerLists lists = buildPickerLists(context, pictures, &pages);
    // Walls start with a null item for 0 and then follow file order (1, 3, 2), not code order.
    // "12Brick" is shown as "12 Brick", and each text is padded to 29.
    EXPECT_EQ(textsOf(lists.walls),
              (std::vector<std::string>{"     0 null", padded("     1 Wall", 29), padded("     3 Door v", 29),
                                        padded("     2 12 Brick", 29)}));
    EXPECT_EQ(textsOf(lists.floorCodes), (std::vector<std::string>{padded("   107 Floor area 0", 29)}));
    // Object 25 ("5 Vase") comes before 23 ("17 Lamp"), and object 24, whose symbol is 257, does
    // not appear. A leading number is set in its own column.
    EXPECT_EQ(textsOf(lists.objects),
              (std::vector<std::string>{"     0     null", "    25  5 " + padded("Vase", 27),
                                        "    23  17 " + padded("Lamp", 27), "    26 " + padded("Plain", 28),
                                        "    27 " + padded("Secret", 27)}));
    // Structures are a null item and then codes 2 to 7.
    EXPECT_EQ(textsOf(lists.structures),
              (std::vector<std::string>{"   0 null", "   2", "   3", "   4", "   5", "   6", "   7"}));
    EXPECT_EQ(lists.objects[1].code, 25);
    EXPECT_EQ(lists.structures.back().code, 7);
}

TEST_F(PickerListsTest, PicturesComeFromPagesOrCodePictures)
{
    pictures.drawWallTiles(pages, context);
    const PickerLists lists = buildPickerLists(context, pictures, &pages);
    const PickerItem& wall = lists.walls[1];
    ASSERT_EQ(wall.picture.width, 36);
    // Wall 1's halves are the thumbnails of pages 0 and 1, its light and dark pages.
    EXPECT_EQ(halfOf(wall.picture, 0), pages.thumbnails[0]);
    EXPECT_EQ(halfOf(wall.picture, 18), pages.thumbnails[1]);
    const PickerItem& door = lists.walls[2];
    EXPECT_EQ(halfOf(door.picture, 0), scaledCell(pictures.sheet(), 3));
    // A door's second half is filled dark grey.
    EXPECT_EQ(halfOf(door.picture, 18).at(5, 5), darkGrey);
    EXPECT_EQ(halfOf(lists.walls[0].picture, 18), scaledCell(pictures.sheet(), 0));

    const PickerItem& lamp = lists.objects[2];
    EXPECT_EQ(halfOf(lamp.picture, 0), scaledCell(pictures.sheet(), 279));
    EXPECT_EQ(halfOf(lamp.picture, 18), pages.thumbnails[14]) << "object 23 is sprite 2";
    EXPECT_EQ(halfOf(lists.objects[1].picture, 18).at(5, 5), darkGrey) << "vase has no sprite of its own";
    // Structure code 2 shows page 2's thumbnail as its whole picture.
    EXPECT_EQ(lists.structures[1].picture, pages.thumbnails[2]);

    const PickerLists withoutPages = buildPickerLists(context, pictures, nullptr);
    EXPECT_EQ(halfOf(withoutPages.walls[1].picture, 0), scaledCell(pictures.sheet(), 1));
    // Without pages, wall 1's halves are sheet cells 1 and 1041, its dark-side cell.
    EXPECT_EQ(halfOf(withoutPages.walls[1].picture, 18), scaledCell(pictures.sheet(), 1041));
    EXPECT_EQ(withoutPages.structures.size(), 1U);
}

TEST(PickerItemTexts, AnObjectShowsItsNameWithoutThePictureFieldAfterIt)
{
    // Lines laid out as the supplied definitions are: every part of the
    // picture field written as "0".
    const auto line = [](int code, const std::string& name) {
        // Code right-aligned to 6, '_', the name in 22 characters, then a picture field of zeros
        // and a comment.
        return rightAligned6(code) + '_' + padded(name, 22) + "     0   0   0    0 a comment";
    };
    const std::tuple<std::string, int, std::string> cases[] = {
        {line(256 + 19, "10 Player start north"), 19, "    19  10 " + padded("Player start north", 27)},
        {line(256 + 26, "Plain"), 26, "    26 " + padded("Plain", 28)},
        {line(256 + 27, "9Secret"), 27, "    27 " + padded("Secret", 27)},
        {line(256 + 28, "115 A name of 22 chars"), 28, "    28  115 " + padded("A name of 22 chars", 27)},
    };
    for (const auto& [definition, code, text] : cases) {
        // The text keeps code and name and drops everything after the name field. "115 A name of
        // 22 chars" fills the 22 characters exactly and still gives " 115 " and then the name.
        EXPECT_EQ(objectItemText(definition, code), text) << definition;
    }
}

} // namespace wolf::maps
