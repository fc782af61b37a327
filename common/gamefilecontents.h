#pragma once

#include "bytes.h"

#include <string>

namespace wolf {

// A game file as an editor has it now, saved or not, by its name in the game
// folder.
struct GameFileContents {
    std::string name;
    Bytes contents;
};

} // namespace wolf
