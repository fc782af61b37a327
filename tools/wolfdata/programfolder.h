#pragma once

#include <filesystem>

namespace wolf::cli {

// The folder of the running program, where the supplied data (palettes,
// definitions) lies beside it; the current folder when it cannot be told.
std::filesystem::path programFolder();

} // namespace wolf::cli
