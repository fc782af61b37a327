/*
 * Finds the `AUDIOHED` that belongs to an audio file, reads both files into a `ChunkTable`
 * (checked or not), and builds the saved chunk-list text.
 */
#include "audiopair.h"

#include "common/error.h"
#include "common/files.h"

namespace wolf::audio {

std::filesystem::path headerFileFor(const std::filesystem::path& audioFile)
{
    // The header has the name `AUDIOHED` with the audio file's extension, looked up in the same
    // folder.
    return resolveCaseInsensitive(audioFile.parent_path(), "AUDIOHED" + extensionOf(audioFile));
}

AudioPair AudioPair::read(const std::filesystem::path& audioFile)
{
    // The file asked for is missing: say so, not that its header is.
    if (!fileExists(audioFile)) {
        // The audio file is checked first, so its absence is reported instead of the header's.
        throw FileError(audioFile, "the audio file does not exist");
    }
    std::filesystem::path headerFile = headerFileFor(audioFile);
    if (!fileExists(headerFile)) {
        throw FileError(headerFile,
                        "the audio header file belonging to " + audioFile.filename().string() + " does not exist");
    }
    // The offsets are not checked here; only `readValidated` adds that.
    ChunkTable table(readFile(headerFile), readFile(audioFile));
    return {audioFile, std::move(headerFile), std::move(table)};
}

AudioPair AudioPair::readValidated(const std::filesystem::path& audioFile)
{
    AudioPair pair = read(audioFile);
    pair.validate();
    return pair;
}

std::vector<std::string> chunkListFile(const std::string& title, const ChunkTable& table)
{
    // There are three lines before the table's lines: the title, a blank line and the column
    // heads.
    std::vector<std::string> lines{title, "", " Chunk  Size {Text}"};
    const std::vector<std::string> listed = table.lines();
    lines.insert(lines.end(), listed.begin(), listed.end());
    return lines;
}

} // namespace wolf::audio
