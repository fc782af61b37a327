#pragma once

#include <filesystem>

namespace wolf::cli {

// The supplied data (palettes, definitions): beside the running program in a
// build folder, in the installed data folder otherwise; the current folder
// when the program's folder cannot be told.
std::filesystem::path dataFolder();

} // namespace wolf::cli
