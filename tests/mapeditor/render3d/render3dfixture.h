#pragma once

#include "../view/viewdefinitions.h"
#include "../view/viewfixture.h"

#include "mapeditor/mapfile/levelbuffer.h"
#include "mapeditor/render3d/renderer3d.h"

#include <string>
#include <vector>

namespace wolf::test {

// Pages of the fixture's page file: 16 pattern walls, then three band
// sprites (colours 50, 60, 70), then one sound.
constexpr int fixtureFirstSprite = 16;
constexpr int fixtureDefaultCeiling = 29;

// Definitions of a small game: wall 1 (pages 0 and 1), doors 90 and 91,
// floor codes 106 (the first) and 108, object 23 (a lamp, sprite 2).
inline maps::Definitions corridorDefinitions(std::vector<std::string> extra = {})
{
    std::vector<std::string> lines{"QT2  0",
                                   defLine(1, ' ', "Wall"),
                                   defLine(90, ' ', "Door v"),
                                   defLine(91, ' ', "Door h"),
                                   defLine(106, ' ', "Floor ambush", 0, 106),
                                   defLine(108, ' ', "Floor", 0, 108),
                                   defLine(256 + 23, '_', "Lamp")};
    lines.insert(lines.end(), extra.begin(), extra.end());
    return maps::Definitions(lines);
}

// A level of `width` x `height` tiles of wall 1 with its three planes.
inline maps::LevelBuffer walledLevel(int width, int height)
{
    maps::LevelBuffer level;
    level.setSize(width, height);
    level.setPlanes(3);
    level.clear();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            level.setCell(0, x, y, 1);
        }
    }
    return level;
}

// The hand-made corridor: 8 x 10 tiles, floor 108 along x = 3 from y = 1
// to 8, the horizontal door 91 at (3, 3) and the lamp at (3, 5).
inline maps::LevelBuffer corridorLevel()
{
    maps::LevelBuffer level = walledLevel(8, 10);
    for (int y = 1; y <= 8; ++y) {
        level.setCell(0, 3, y, 108);
    }
    level.setCell(0, 3, 3, 91);
    level.setCell(1, 3, 5, 23);
    return level;
}

struct RenderFixture {
    maps::Classes classes = doorClasses();
    maps::Definitions definitions = corridorDefinitions();
    maps::CodeContext context{definitions, classes};
    page::PageFile pages = patternPageFile(fixtureFirstSprite, {50, 60, 70});
    Palette palette = distinctPalette();

    maps::View3DSources sources(const maps::LevelBuffer& level, bool withPages = true) const
    {
        maps::View3DSources result{level, context};
        result.pages = withPages ? &pages : nullptr;
        result.palette = palette;
        result.defaultCeiling = fixtureDefaultCeiling;
        return result;
    }
};

} // namespace wolf::test
