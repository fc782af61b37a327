#pragma once

#include "command.h"

namespace wolf::cli {

// `wolfdata maps savegame SAVEGAME-FILE [--lvl OUT.lvl] [--render OUT.png]`.
int runMapsSavegame(const Arguments& arguments, std::ostream& out, std::ostream& err);

} // namespace wolf::cli
