#include "viewdefinitions.h"

#include "mapeditor/view/tileinformation.h"

#include <gtest/gtest.h>

namespace wolf::maps {

using test::defLine;

TEST(TileInformation, FieldsAndPreviewOfTheTileUnderThePixel)
{
    std::vector<std::string> classLines{"17 Treasure"};
    for (int k = 2; k <= 21; ++k) {
        classLines.push_back("Item " + std::to_string(k));
    }
    classLines.emplace_back("Door");
    const Classes classes(classLines);
    const Definitions definitions({"QT2  0", defLine(1, ' ', "Wall", 0, 0, "grey"),
                                   defLine(106, ' ', "Floor", 0, 106, "plain floor"),
                                   defLine(256 + 23, '_', "17 Lamp", 0, 0, "bright")});
    const CodeContext context(definitions, classes);
    LevelBuffer level;
    level.setSize(3, 1);
    const std::uint16_t walls[] = {106, 1, 106};
    const std::uint16_t objects[] = {23, 0, 300};
    for (int x = 0; x < 3; ++x) {
        level.setCell(0, x, 0, walls[x]);
        level.setCell(1, x, 0, objects[x]);
    }
    // Plane 2 of tile 1 holds 0x0305, read back below as floor 5 and ceiling 3.
    level.setCell(2, 1, 0, 0x0305);

    // The last argument, 106 here, is the first sprite page; with 0 the preview is empty.
    const TileInformation onLamp = tileInformation(context, level, EditLayer::Walls, 4, 8, 106);
    EXPECT_EQ(onLamp.position, "0 , 0");
    EXPECT_EQ(onLamp.wallText, "106 Floor");
    EXPECT_EQ(onLamp.objectText, "23 Lamp");
    EXPECT_EQ(onLamp.comment, "bright");
    EXPECT_EQ(onLamp.className, "Treasure");
    // Object 23 is previewed as code 256 + 23 = 279.
    EXPECT_EQ(onLamp.preview, (TilePreview{279, false, true, true}));

    const TileInformation onWall = tileInformation(context, level, EditLayer::Objects, 9, 0, 106);
    EXPECT_EQ(onWall.wallText, "1 Wall");
    EXPECT_EQ(onWall.objectText, "0");
    EXPECT_EQ(onWall.comment, "grey");
    EXPECT_EQ(onWall.preview, (TilePreview{1, false, false, false})) << "floor beside: the dark side";
    // With 0 in place of 106 there is no preview.
    EXPECT_FALSE(tileInformation(context, level, EditLayer::Walls, 9, 0, 0).preview) << "no page file";

    const TileInformation onUndefined = tileInformation(context, level, EditLayer::Walls, 18, 0, 106);
    EXPECT_EQ(onUndefined.objectText, "300= 1,44");
    EXPECT_FALSE(onUndefined.preview) << "a floor code without an image shows nothing";

    const TileInformation floor = tileInformation(context, level, EditLayer::Floors, 9, 0, 106);
    // The floor layer shows the low byte padded to four characters; the ceiling line below shows
    // the high byte.
    EXPECT_EQ(floor.wallText, "   5");
    EXPECT_EQ(floor.objectText, "");
    EXPECT_EQ(floor.preview, (TilePreview{5, true, true, false}));
    EXPECT_EQ(tileInformation(context, level, EditLayer::Ceilings, 9, 0, 106).wallText, "   3");
}

} // namespace wolf::maps
