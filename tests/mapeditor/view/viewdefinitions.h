#pragma once

#include "../definitions/deflines.h"

#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/definitions.h"

#include <string>
#include <vector>

namespace wolf::test {

// A classes file whose 22nd line is the door text "Door" and whose 23rd is the
// second special text "Hidden".
inline maps::Classes doorClasses()
{
    std::vector<std::string> lines;
    for (int k = 1; k <= 21; ++k) {
        lines.push_back("Class item " + std::to_string(k));
    }
    lines.emplace_back("Door");
    lines.emplace_back("Hidden");
    return maps::Classes(lines);
}

} // namespace wolf::test
