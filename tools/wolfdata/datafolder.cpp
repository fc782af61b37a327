/*
 * Finds the supplied data folder from the running program's path, read through /proc/self/exe,
 * falling back to the current folder if that link cannot be read.
 */
#include "datafolder.h"

#include "common/programfolders.h"

namespace wolf::cli {

std::filesystem::path dataFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : suppliedDataFolder(program.parent_path());
}

} // namespace wolf::cli
