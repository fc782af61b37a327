#pragma once

#include <filesystem>
#include <string>

namespace wolf {

// Where an item taken "from app" came from (the log line of its replacement
// names it): the source file or folder and the source item, lines 1 and 2
// of the transfer note the other instance wrote.
struct ImportSource {
    std::string file;
    std::string item;
};

// Missing lines read as empty.
ImportSource readTransferNote(const std::filesystem::path& note);

} // namespace wolf
