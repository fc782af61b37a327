/*
 * Makes a uniquely named folder with mkdtemp and, on destruction, removes it with all its
 * contents, ignoring errors.
 */
#include "privatefolder.h"

#include "error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace wolf {

PrivateFolder::PrivateFolder(const std::filesystem::path& parent, const std::string& prefix)
{
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    // mkdtemp fills in the six X's in place and creates the folder with mode 0700; the filled-in
    // name becomes path_.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw FileError(parent, std::string("cannot make a folder here: ") + std::strerror(errno));
    }
    path_ = pattern;
}

PrivateFolder::~PrivateFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace wolf
