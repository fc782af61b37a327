/*
 * Names numbered work files as prefix plus number, finds the first unused number and, with no
 * marker present, deletes numbered files 0 to 999.
 */
#include "workfiles.h"

#include "files.h"

namespace wolf {

namespace {
constexpr int maxInstances = 1000;
}

std::filesystem::path numberedFile(const std::filesystem::path& folder, const std::string& prefix, int number)
{
    return folder / (prefix + std::to_string(number));
}

int smallestFreeNumber(const std::filesystem::path& folder, const std::string& prefix)
{
    int number = 0;
    // The scan stops at 999, so the result is at most 999 even if that file exists.
    while (number < maxInstances - 1 && fileExists(numberedFile(folder, prefix, number))) {
        ++number;
    }
    return number;
}

bool removeStaleWorkFiles(const std::filesystem::path& folder, const std::string& marker,
                          const std::vector<std::string>& prefixes)
{
    // A present marker means an instance has a file open: nothing is removed and the result is
    // false.
    if (fileExists(folder / marker)) {
        return false;
    }
    for (const std::string& prefix : prefixes) {
        for (int number = 0; number < maxInstances; ++number) {
            removeFileQuietly(numberedFile(folder, prefix, number));
        }
    }
    return true;
}

} // namespace wolf
