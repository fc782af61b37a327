/*
 * Builds the message as path, colon and reason, and keeps both parts apart for callers.
 */
#include "error.h"

namespace wolf {

FileError::FileError(const std::filesystem::path& path, const std::string& reason)
    : std::runtime_error(path.string() + ": " + reason)
    , path_(path)
    , reason_(reason)
{
}

} // namespace wolf
