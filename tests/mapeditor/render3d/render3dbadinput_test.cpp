#include "render3dfixture.h"

#include "pageeditor/pagefile/pagebuilder.h"

#include <gtest/gtest.h>

#include <random>

namespace wolf::maps {

namespace {

using test::RenderFixture;

// Renders from every tile in every direction, textures and sky on; the
// sanitizers see any read outside the level, the grid or the pages. Pages
// kept from one render to the next give the same pictures.
void renderEverywhere(const View3DSources& sources)
{
    PageCache kept(sources.pages);
    View3DSources keeping = sources;
    keeping.decodedPages = &kept;
    const LevelBuffer& level = sources.level;
    for (int y = 0; y < level.height(); ++y) {
        for (int x = 0; x < level.width(); ++x) {
            for (int facing = 0; facing < 4; ++facing) {
                const View3DRequest request{{x, y}, static_cast<Facing>(facing), true};
                const IndexedImage picture = render3D(sources, request);
                ASSERT_EQ(picture.width, screen::width);
                ASSERT_EQ(picture.height, screen::height);
                ASSERT_EQ(render3D(keeping, request), picture) << x << "," << y << " facing " << facing;
            }
        }
    }
}

// Codes of every kind, defined or not, and floor structures naming any
// page.
LevelBuffer noisyLevel(int width, int height, int planes, unsigned seed)
{
    std::mt19937 random(seed);
    LevelBuffer level;
    level.setSize(width, height);
    level.setPlanes(planes);
    const std::uint16_t solids[] = {0, 1, 2, 13, 29, 85, 90, 91, 106, 108, 143, 144, 255, 999, 65535};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            level.setCell(0, x, y, solids[random() % std::size(solids)]);
            level.setCell(1, x, y, static_cast<std::uint16_t>(random() % 4 == 0 ? random() % 70 : 0));
            if (planes > 2) {
                level.setCell(2, x, y, static_cast<std::uint16_t>(random()));
            }
        }
    }
    return level;
}

} // namespace

TEST(Render3DBadInput, NoisyLevelsOfEveryShapeRenderFromEveryTile)
{
    RenderFixture fixture;
    // Frame numbers, extra pages and image numbers that point anywhere.
    fixture.definitions = test::corridorDefinitions(
        {"   108       Floor textured      5   9   1", test::defLine(2, ' ', "Door far", 9999),
         test::defLine(256 + 40, '_', "Far sprite", 5000), test::defLine(106, ' ', "Floor ambush", 70003, 106)});
    const struct {
        int width, height, planes;
    } shapes[] = {{1, 1, 3}, {1, 7, 2}, {9, 1, 3}, {12, 9, 2}, {10, 14, 3}};
    unsigned seed = 1;
    for (const auto& shape : shapes) {
        const LevelBuffer level = noisyLevel(shape.width, shape.height, shape.planes, seed++);
        renderEverywhere(fixture.sources(level));
        renderEverywhere(fixture.sources(level, false));
    }
}

TEST(Render3DBadInput, AViewerOutsideTheLevelSeesTheBackground)
{
    const RenderFixture fixture;
    LevelBuffer level = test::corridorLevel();
    level.setCell(0, 3, 9, 108); // the viewer it is compared with stands on floor
    for (const MapTile viewer : {MapTile{-1, 3}, MapTile{8, 3}, MapTile{3, 10}, MapTile{3, -5}}) {
        const IndexedImage picture = render3D(fixture.sources(level), {viewer, Facing::South});
        EXPECT_EQ(picture, render3D(fixture.sources(level), {{3, 9}, Facing::South}));
    }
}

TEST(Render3DBadInput, PagesThatDoNotDecodeLeaveGaps)
{
    RenderFixture fixture;
    // A sprite whose posts point past its chunk, and a wall page cut short.
    page::PageContents contents;
    for (int page = 0; page < test::fixtureFirstSprite; ++page) {
        contents.walls.push_back(page::wallColumns(test::patternWall(64, page)));
    }
    contents.walls.back().resize(100);
    contents.sprites.push_back(Bytes{0, 0, 63, 0, 200, 0, 0, 0});
    contents.sprites.push_back(Bytes{31, 0, 31, 0, 0xF0, 0xFF});
    contents.sprites.push_back(Bytes{31, 0, 31, 0, 8, 0, 200, 0, 0, 0});
    contents.sounds.push_back(Bytes(10, 128));
    fixture.pages = page::readPageFile(page::buildPageFile(contents), "VSWAP.BAD");
    fixture.definitions = test::corridorDefinitions({test::defLine(5, ' ', "Short wall", 15)});
    LevelBuffer level = test::corridorLevel();
    level.setCell(0, 3, 1, 5);
    renderEverywhere(fixture.sources(level));
}

} // namespace wolf::maps
