#include "render3dfixture.h"

#include "mapeditor/render3d/levelcodes.h"
#include "mapeditor/render3d/texturegrid.h"
#include "mapeditor/render3d/viewgrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace wolf::maps {

namespace {

using test::RenderFixture;

// Screen column X (-170..169) of a 3D picture, rows top first.
std::vector<std::uint8_t> column(const IndexedImage& picture, int x)
{
    std::vector<std::uint8_t> pixels;
    for (int row = 0; row < screen::height; ++row) {
        pixels.push_back(picture.at(x + screen::halfWidth, row));
    }
    return pixels;
}

std::vector<std::uint8_t> background(int ceiling, int floor)
{
    std::vector<std::uint8_t> pixels(screen::height, static_cast<std::uint8_t>(floor));
    std::fill(pixels.begin(), pixels.begin() + screen::halfHeight, static_cast<std::uint8_t>(ceiling));
    return pixels;
}

// One face as the rules draw it, laid over screen column `x`: edges rounded
// to whole pixels, half-height linear in X, texture column linear in X on
// faces of constant height and following the depth otherwise, rows -h..+h
// over the texture height, texels 255 left out.
void layFace(std::vector<std::uint8_t>& pixels, int x, double xa, double xb, double ha, double hb,
             const IndexedImage& texture)
{
    const int from = static_cast<int>(std::lround(xa));
    const int to = static_cast<int>(std::lround(xb));
    if (x < from || x >= to) {
        return;
    }
    const double h = ha + (hb - ha) * (x - from) / (to - from);
    const int half = static_cast<int>(std::lround(h));
    const double u = ha == hb ? (x - from) * 64.0 / (to - from) : std::abs(64 * 85 * (1 / ha - 1 / h));
    for (int y = std::max(-half, -85); y <= std::min(half, 84); ++y) {
        const int v = std::min((y + half) * 64 / (2 * half), 63);
        const std::uint8_t texel = texture.at(std::min(static_cast<int>(u), 63), v);
        if (texel != 255) {
            pixels[static_cast<std::size_t>(y + 85)] = texel;
        }
    }
}

ViewGrid raysOver(const RenderFixture& fixture, const LevelBuffer& level, MapTile viewer, Facing facing,
                  int listPosition = 0)
{
    static const std::vector<bool> noSeeThrough;
    const LevelCodes codes(level, fixture.context, noSeeThrough, test::fixtureFirstSprite);
    const TextureGrid textures(codes, listPosition);
    return castRays(codes, textures, viewer, facing);
}

} // namespace

TEST(ViewGeometry, LimitsAndMapPositionsFollowTheDirection)
{
    // A 10 x 6 level, viewer at (2, 4).
    const MapTile viewer{2, 4};
    struct Case {
        Facing facing;
        ViewLimits limits;
        MapTile cell; // of view cell (l 1, d 2)
    };
    const Case cases[] = {
        {Facing::North, {-2, 7, 4}, {3, 2}},
        {Facing::East, {-4, 1, 7}, {4, 5}},
        {Facing::South, {-7, 2, 1}, {1, 6}},
        {Facing::West, {-1, 4, 2}, {0, 3}},
    };
    for (const Case& c : cases) {
        const ViewLimits limits = viewLimits(viewer, c.facing, 10, 6);
        EXPECT_EQ(limits.left, c.limits.left);
        EXPECT_EQ(limits.right, c.limits.right);
        EXPECT_EQ(limits.depth, c.limits.depth);
        EXPECT_EQ(mapTileOf(viewer, c.facing, 1, 2), c.cell);
    }
}

TEST(Renderer3D, TheCorridorEqualsTheRulesColumnByColumn)
{
    const RenderFixture fixture;
    const LevelBuffer level = test::corridorLevel();
    const IndexedImage picture = render3D(fixture.sources(level), {{3, 8}, Facing::North});
    const IndexedImage wallDark = test::patternWall(64, 1);
    const IndexedImage doorPicture = test::patternWall(64, test::fixtureFirstSprite - 8); // door 91's page
    const IndexedImage frameDark = test::patternWall(64, test::fixtureFirstSprite - 5);   // frame F + 1
    const IndexedImage lamp = test::bandSprite(64, 70);
    const auto empty = background(test::fixtureDefaultCeiling, 25);

    // Straight ahead: the closed door at depth 5 facing the viewer, the
    // lamp at depth 3 in front of it.
    auto ahead = empty;
    layFace(ahead, 0, -17, 17, 17, 17, doorPicture);
    layFace(ahead, 0, -170.0 / 6, 170.0 / 6, 170.0 / 6, 170.0 / 6, lamp);
    EXPECT_EQ(column(picture, 0), ahead);
    EXPECT_NE(column(picture, 0), empty);

    // Left: the corridor wall's side face at depth 1 (dark page looking
    // north), and the door frame beside the door at depth 5.
    auto nearWall = empty;
    layFace(nearWall, -100, -170, -170.0 / 3, 170, 170.0 / 3, wallDark);
    EXPECT_EQ(column(picture, -100), nearWall);
    auto frame = empty;
    layFace(frame, -18, -170.0 / 9, -170.0 / 11, 170.0 / 9, 170.0 / 11, frameDark);
    EXPECT_EQ(column(picture, -18), frame);
    EXPECT_NE(column(picture, -18), empty);
}

TEST(Renderer3D, ClassifiesTheCorridorAndStopsAtTheDoor)
{
    const RenderFixture fixture;
    const ViewGrid grid = raysOver(fixture, test::corridorLevel(), {3, 8}, Facing::North);
    EXPECT_EQ(grid.kindAt(0, 1), CellClass::OpenFloor);
    EXPECT_EQ(grid.kindAt(0, 3), CellClass::Object);
    EXPECT_EQ(grid.kindAt(0, 5), CellClass::Door);
    EXPECT_EQ(grid.kindAt(-1, 2), CellClass::SolidWall);
    EXPECT_EQ(grid.kindAt(0, 6), CellClass::NotSeen) << "the closed door stops the rays";
    EXPECT_EQ(grid.at(0, 5).framePage, test::fixtureFirstSprite - 6);
}

TEST(Renderer3D, ADoorBesideCode106IsDrawnOpen)
{
    const RenderFixture fixture;
    struct Case {
        std::uint16_t door;
        MapTile opening; // where code 106 lies
        CellClass expected;
    };
    // Even codes open with 106 west of them, odd codes with 106 north.
    const Case cases[] = {
        {90, {2, 3}, CellClass::OpenFloor},
        {90, {3, 2}, CellClass::Door},
        {91, {3, 2}, CellClass::OpenFloor},
        {91, {2, 3}, CellClass::Door},
    };
    for (const Case& c : cases) {
        LevelBuffer level = test::corridorLevel();
        level.setCell(0, 3, 3, c.door);
        level.setCell(0, c.opening.x, c.opening.y, 106);
        const ViewGrid grid = raysOver(fixture, level, {3, 8}, Facing::North);
        EXPECT_EQ(grid.kindAt(0, 5), c.expected) << c.door << " with 106 at " << c.opening.x << "," << c.opening.y;
    }
    // Drawn open, the view goes on to the corridor's end.
    LevelBuffer level = test::corridorLevel();
    level.setCell(0, 3, 2, 106);
    EXPECT_EQ(raysOver(fixture, level, {3, 8}, Facing::North).kindAt(0, 6), CellClass::OpenFloor);
}

TEST(Renderer3D, AViewerStandingInADoorwaySeesAlongThePassage)
{
    const RenderFixture fixture;
    const ViewGrid grid = raysOver(fixture, test::corridorLevel(), {3, 3}, Facing::South);
    EXPECT_EQ(grid.kindAt(0, 0), CellClass::Door);
    EXPECT_EQ(grid.kindAt(0, 2), CellClass::Object);
    EXPECT_EQ(grid.kindAt(0, 5), CellClass::OpenFloor);
}

TEST(Renderer3D, AViewerOnTheTopRowFacingNorthSeesOnlyTheBackground)
{
    const RenderFixture fixture;
    LevelBuffer level = test::corridorLevel();
    level.setCell(0, 3, 0, 108);
    const IndexedImage picture = render3D(fixture.sources(level), {{3, 0}, Facing::North, false, 7, 9});
    for (int x = -170; x < 170; x += 13) {
        EXPECT_EQ(column(picture, x), background(9, 7)) << x;
    }
}

TEST(Renderer3D, ColoursAndTheSkyFollowTheSettingsAndTheCornerCodes)
{
    RenderFixture fixture;
    fixture.palette.set(3, Rgb{0, 0, 0});
    fixture.palette.set(200, Rgb{2, 0, 0}); // the last black entry
    fixture.palette.set(201, Rgb{4, 0, 0}); // too red
    struct Case {
        bool sky;
        std::uint16_t topRight;
        int flr, cei;
        int expectedCeiling, expectedFloor;
    };
    const Case cases[] = {
        {false, 1, 256, 256, test::fixtureDefaultCeiling, 25}, // both 256: the defaults
        {false, 1, 40, 41, 41, 40},
        {true, 4, 40, 41, test::fixtureDefaultCeiling, 40}, // k = 0: the level's ceiling colour
        {true, 5, 40, 41, 200, 40},                         // k = 1: black
    };
    for (const Case& c : cases) {
        LevelBuffer level = test::corridorLevel();
        level.setCell(0, 3, 0, 108); // the viewer stands on floor
        level.setCell(0, 7, 0, c.topRight);
        const IndexedImage picture = render3D(fixture.sources(level), {{3, 0}, Facing::North, c.sky, c.flr, c.cei});
        EXPECT_EQ(column(picture, 50), background(c.expectedCeiling, c.expectedFloor)) << c.topRight;
    }
}

TEST(Renderer3D, TheParallaxSkyTurnsItsPagesWithTheDirection)
{
    const RenderFixture fixture;
    LevelBuffer level = test::corridorLevel();
    level.setCell(0, 7, 0, 2); // k = 2: parallax
    level.setCell(0, 0, 9, 0); // sky pages from page 0 on
    // Viewers on floor at the level's edge, looking out: only the background and sky.
    const std::pair<Facing, MapTile> viewers[] = {{Facing::North, {3, 0}}, {Facing::East, {7, 5}}};
    for (const auto& [facing, viewer] : viewers) {
        level.setCell(0, viewer.x, viewer.y, 108);
    }
    for (const auto& [facing, viewer] : viewers) {
        const IndexedImage picture = render3D(fixture.sources(level), {viewer, facing, true});
        for (const int c : {0, 100, 339}) {
            const int page = (c / 85 + 4 * static_cast<int>(facing) + 10) % 16;
            const IndexedImage sky = test::patternWall(64, page);
            for (const int row : {0, 40, 84}) {
                EXPECT_EQ(picture.at(c, row), sky.at((c % 85) * 64 / 85, row * 64 / 85)) << c << "," << row;
            }
            EXPECT_EQ(picture.at(c, 85), 25) << "the floor stays";
        }
    }
}

TEST(Renderer3D, FloorCodesBorrowTheirNeighboursTexturesAndDoorsUse144)
{
    const RenderFixture fixture;
    LevelBuffer level = test::walledLevel(6, 6);
    level.setCell(0, 2, 2, 106); // first floor code between 108 (south) and a wall (west)
    level.setCell(0, 2, 3, 108);
    level.setCell(0, 3, 2, 91);
    level.setCell(0, 4, 2, 29);
    level.setCell(0, 4, 3, 13);
    static const std::vector<bool> noSeeThrough;
    const LevelCodes codes(level, fixture.context, noSeeThrough, test::fixtureFirstSprite);
    const TextureGrid early(codes, 5);
    EXPECT_EQ(early.at(2, 2), 108);
    EXPECT_EQ(early.at(3, 2), 144);
    EXPECT_EQ(early.at(4, 2), 147);
    EXPECT_EQ(early.at(4, 3), 145);
    EXPECT_EQ(early.at(1, 1), 1);
    EXPECT_EQ(TextureGrid(codes, 6).at(4, 3), 13) << "code 13 only in the first six levels";
}

TEST(Renderer3D, FacingRunsTurnObjectsWithTheView)
{
    // Objects 24..27 share a name: looking east shows the next of the four.
    RenderFixture fixture;
    fixture.definitions =
        test::corridorDefinitions({test::defLine(256 + 24, '_', "Guard", 1), test::defLine(256 + 25, '_', "Guard", 2),
                                   test::defLine(256 + 26, '_', "Guard", 1), test::defLine(256 + 27, '_', "Guard", 2)});
    LevelBuffer level = test::walledLevel(9, 9);
    for (int i = 1; i <= 7; ++i) {
        level.setCell(0, 4, i, 108);
        level.setCell(0, i, 4, 108);
    }
    level.setCell(1, 4, 2, 24);
    level.setCell(1, 6, 4, 24);
    const IndexedImage north = render3D(fixture.sources(level), {{4, 4}, Facing::North});
    const IndexedImage east = render3D(fixture.sources(level), {{4, 4}, Facing::East});
    // Depth 2 facing the viewer: the band's middle column at X = 0.
    EXPECT_EQ(north.at(170, 85), 60) << "object 24 shows sprite 1";
    EXPECT_EQ(east.at(170, 85), 70) << "looking east object 24 shows object 25's sprite 2";
}

} // namespace wolf::maps
