#pragma once

#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/definitions.h"
#include "mapeditor/mapfile/levelbuffer.h"
#include "mapeditor/stats/codecategories.h"

#include "../definitions/deflines.h"

#include "support/gamedata.h"

#include <memory>

namespace wolf::test {

// The supplied classes file ("Door" is its door text) and a few definitions:
// walls 1 and 2, doors 90 and 91, floor codes 106 and 107, statics 23 and 24,
// a guard facing four ways under one name (108 to 111), a turn marker (90), the
// pushwall marker (98) and a hidden player start (19).
struct StatsFixture {
    maps::Classes classes = maps::readClassesFile(sourceDataFolder() / "BRAKMIR" / "normal.inf");
    maps::Definitions definitions{{
        "QT2  0 test",
        defLine(1, ' ', "Grey stone"),
        defLine(2, ' ', "Grey stone"),
        defLine(90, ' ', "Door vertical"),
        defLine(91, ' ', "Door horizontal"),
        defLine(106, ' ', "Floor", 0, 106),
        defLine(107, ' ', "Floor", 0, 107),
        defLine(19 + 256, '_', "10 Player start north"),
        defLine(23 + 256, '_', "21 Puddle"),
        defLine(24 + 256, '_', "115 Green barrel"),
        defLine(90 + 256, '_', "18 Turn E"),
        defLine(98 + 256, '_', "20 Push wall"),
        defLine(108 + 256, '_', "51 Guard"),
        defLine(109 + 256, '_', "51 Guard"),
        defLine(110 + 256, '_', "51 Guard"),
        defLine(111 + 256, '_', "51 Guard"),
    }};
    maps::ClassTestContext context{definitions, classes};
    maps::CodeCategories categories{context};
};

// A 64 x 64 level of floor code 106 with nothing on it.
inline maps::LevelBuffer floorLevel(int planes = 3)
{
    maps::LevelBuffer level;
    level.setSize(64, 64);
    level.setPlanes(planes);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            level.setCell(0, x, y, 106);
            level.setCell(1, x, y, 0);
            level.setCell(2, x, y, 0);
        }
    }
    return level;
}

// Puts `count` of `code` into the plane, row by row from the top left.
inline void place(maps::LevelBuffer& level, int plane, std::uint16_t code, int count, int from = 0)
{
    for (int i = from; i < from + count; ++i) {
        level.setCell(plane, i % level.width(), i / level.width(), code);
    }
}

} // namespace wolf::test
