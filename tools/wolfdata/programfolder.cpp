/*
 * Reads the /proc/self/exe link for the program's folder, or falls back to the current folder.
 */
#include "programfolder.h"

namespace wolf::cli {

std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

} // namespace wolf::cli
