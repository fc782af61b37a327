#pragma once

#include "chunktable.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wolf::audio {

// An `AUDIOT` with its `AUDIOHED` (same folder, same extension, any letter
// case) and the chunk table read from them.
struct AudioPair {
    std::filesystem::path audioFile;
    std::filesystem::path headerFile;
    ChunkTable table;

    // Reads both files; throws FileError when the header is missing or either
    // cannot be read. The offsets are taken as they stand (see validate).
    static AudioPair read(const std::filesystem::path& audioFile);
    // Reads both files and refuses offsets that do not fit (FileError).
    static AudioPair readValidated(const std::filesystem::path& audioFile);

    void validate() const { table.validate(headerFile, audioFile); }
};

std::filesystem::path headerFileFor(const std::filesystem::path& audioFile);

// The saved chunk list: the title line, an empty line, the column heads and
// every list line.
std::vector<std::string> chunkListFile(const std::string& title, const ChunkTable& table);

} // namespace wolf::audio
