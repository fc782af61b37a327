/*
 * Reads the first two lines of a transfer note into an ImportSource; later lines are ignored and
 * missing ones stay empty.
 */
#include "transfernote.h"

#include "files.h"

namespace wolf {

ImportSource readTransferNote(const std::filesystem::path& note)
{
    const std::vector<std::string> lines = readLines(note);
    ImportSource source;
    if (!lines.empty()) {
        source.file = lines[0];
    }
    if (lines.size() > 1) {
        source.item = lines[1];
    }
    return source;
}

} // namespace wolf
