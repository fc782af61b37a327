#pragma once

#include "../definitions/deflines.h"

#include "mapeditor/definitions/definitions.h"
#include "mapeditor/mapfile/levelbuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wolf::test {

// Walls 1 and 2, door 90, floor codes 106 and 107, a lamp (object 23, class
// 17), a barrel that blocks the way (object 40, class 100), a guard (object
// 108, class 1) and object 98.
inline maps::Definitions markingDefinitions()
{
    return maps::Definitions({"QT2  0", defLine(1, ' ', "Grey stone", 0, 0, "plain"), defLine(2, ' ', "Blue stone"),
                              defLine(90, ' ', "Door"), defLine(106, ' ', "Floor", 0, 106),
                              defLine(107, ' ', "Floor two", 0, 107), defLine(256 + 23, '_', "17 Lamp", 0, 0, "bright"),
                              defLine(256 + 40, '_', "100 Barrel"), defLine(256 + 98, '_', "Pushwall marker"),
                              defLine(256 + 108, '_', "1 Guard")});
}

// A level of one plane row per text row: plane 0 and plane 1 given row by row.
inline maps::LevelBuffer markingLevel(int width, int height, const std::vector<std::uint16_t>& codes,
                                      const std::vector<std::uint16_t>& objects, int planes = 3)
{
    maps::LevelBuffer level;
    level.setSize(width, height);
    level.setPlanes(planes);
    level.clear();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto i = static_cast<std::size_t>(y * width + x);
            level.setCell(0, x, y, codes[i]);
            level.setCell(1, x, y, objects.empty() ? 0 : objects[i]);
        }
    }
    return level;
}

} // namespace wolf::test
