#pragma once

#include "gamecheck.h"

#include <string>

namespace wolf::check {

// One line per finding, "ERROR GAMEMAPS.WL1, level 3: has 2 player starts
// [dos, sdl]", then the summary line.
std::string reportText(const CheckReport& report);

// The same as one JSON object: folder, sets, errors, warnings, findings.
std::string reportJson(const CheckReport& report);

} // namespace wolf::check
