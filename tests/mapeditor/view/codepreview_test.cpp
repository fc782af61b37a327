/*
 * Checks CodePreview, which takes a page file and a palette, draws the page picture of a code into
 * an indexed 64 x 64 buffer and, in modes that ask for it, a scaled RGB preview. The fixture holds
 * 12 wall pages and three sprites. Its definitions give a plain wall, a door with image number 9,
 * a floor code with a ceiling, a lamp object and code 50, whose page lies past the file. The tests
 * switch codes and modes on one preview in turn, so each expectation depends on what the earlier
 * calls left in it.
 */
#include "viewdefinitions.h"
#include "viewfixture.h"

#include "mapeditor/view/codepreview.h"

#include <gtest/gtest.h>

namespace wolf::maps {

namespace {

using test::defLine;

class CodePreviewTest : public ::testing::Test {
protected:
    const Palette palette = test::distinctPalette();
    const page::PageFile pages = test::patternPageFile(12, {50, 60, 70}); // sprites are pages 12..14
    const Classes classes = test::doorClasses();
    const Definitions definitions{{"QT2  0", defLine(1, ' ', "Wall"), defLine(3, ' ', "Door v", 9),
                                   defLine(107, ' ', "Floor", 20005, 107), defLine(256 + 23, '_', "Lamp"),
                                   defLine(50, ' ', "Far wall")}};
    const CodeContext context{definitions, classes};
};

} // namespace

TEST_F(CodePreviewTest, WallsShowTheirSideAndThePreviewScalesTheBuffer)
{
    CodePreview preview(&pages, palette);
    preview.showCodePicture(context, 1, PreviewMode::Preview, true, false);
    EXPECT_EQ(preview.buffer(), test::patternWall(64, 0));
    EXPECT_TRUE(preview.previewValid());
    // The preview doubles the buffer: preview pixel (a, b) is the palette colour of buffer pixel
    // (a / 2, b / 2). Along the anti-diagonal, a = 77 reads buffer pixel (38, 25).
    for (const int a : {0, 1, 77, 127}) {
        EXPECT_EQ(preview.preview().at(a, 127 - a), palette[preview.buffer().at(a / 2, (127 - a) / 2)]);
    }
    const RgbImage lightPreview = preview.preview();

    // BufferOnly redraws the buffer with the dark side, page 1, but does not touch the preview
    // drawn before.
    preview.showCodePicture(context, 1, PreviewMode::BufferOnly, false, false);
    EXPECT_EQ(preview.buffer(), test::patternWall(64, 1)) << "dark side";
    EXPECT_EQ(preview.preview(), lightPreview) << "the 3D view's mode leaves the preview alone";

    preview.showCodePicture(context, 3, PreviewMode::Preview, false, false);
    EXPECT_EQ(preview.buffer(), test::patternWall(64, 9)) << "a door's image number serves both sides";

    // Code 50 would need page 98: the buffer and the preview stay.
    preview.showCodePicture(context, 50, PreviewMode::Preview, true, false);
    EXPECT_EQ(preview.buffer(), test::patternWall(64, 9));
}

TEST_F(CodePreviewTest, FloorCodesShowTheirCeilingAboveObjectsTheirSprite)
{
    CodePreview preview(&pages, palette);
    // The floor code's buffer takes rows 0 to 31 from ceiling page 2 and rows from 32 on from
    // floor page 5.
    preview.showCodePicture(context, 107, PreviewMode::Preview, true, false);
    const IndexedImage ceiling = test::patternWall(64, 2);
    const IndexedImage floor = test::patternWall(64, 5);
    EXPECT_EQ(preview.buffer().at(10, 31), ceiling.at(10, 31));
    EXPECT_EQ(preview.buffer().at(10, 32), floor.at(10, 32));

    preview.showCodePicture(context, 256 + 23, PreviewMode::Preview, true, true);
    EXPECT_EQ(preview.buffer(), test::bandSprite(64, 70)) << "object 23 is sprite 2";
    // The preview's corner is palette entry 255, the sprite's own index there; unlike thumbnails,
    // it is not mapped to 0.
    EXPECT_EQ(preview.preview().at(0, 0), palette[255]);

    // PageThumbnail shows page 13 as it stands, one of the sprite pages 12 to 14, so its middle is
    // 60.
    preview.showCodePicture(context, 13, PreviewMode::PageThumbnail, true, false);
    EXPECT_EQ(preview.buffer().at(0, 0), 0) << "thumbnails see sprites on index 0";
    EXPECT_EQ(preview.buffer().at(32, 32), 60);
    preview.showCodePicture(context, 4, PreviewMode::PagePreview, true, false);
    EXPECT_EQ(preview.buffer(), test::patternWall(64, 4));
    // showStructure draws the page with that number as a wall picture.
    preview.showStructure(7, PreviewMode::Preview);
    EXPECT_EQ(preview.buffer(), test::patternWall(64, 7));
    preview.showStructure(0, PreviewMode::Preview);
    EXPECT_EQ(preview.buffer(), test::patternWall(64, 7)) << "structure 0 is none";
}

TEST_F(CodePreviewTest, NothingIsShownWithoutAPageFileAndSpearShows85As21)
{
    // With no page file, nothing is drawn and previewValid stays false.
    CodePreview none(nullptr, palette);
    none.showCodePicture(context, 1, PreviewMode::Preview, true, true);
    EXPECT_FALSE(none.previewValid());

    CodePreview preview(&pages, palette);
    // Code 21 uses pages 40 and 41 in a full page file; ours ends at 11, so
    // take a start that brings them in range.
    const Definitions shifted({"QT2  0    0   0 -38 spear", defLine(21, ' ', "Wall"), defLine(85, ' ', "Other")});
    const CodeContext spearContext(shifted, classes);
    preview.showCodePicture(spearContext, 85, PreviewMode::Preview, true, false);
    // Code 85 is shown as 21, whose light page is -38 + 2 * (21 - 1) = 2.
    EXPECT_EQ(preview.buffer(), test::patternWall(64, 2));
}

} // namespace wolf::maps
