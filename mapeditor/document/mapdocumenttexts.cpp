/*
 * Builds the text lines for the level list, the saved level list and the Files memo from a level
 * store, a map file and the names of the other files. savedLevelList puts a caption and an empty
 * line ahead of levelListLines. fileInformation reads the map file's size from disk, so it throws
 * FileError when that size can't be read.
 */
#include "mapdocumenttexts.h"

#include "common/error.h"

#include <filesystem>

namespace wolf::maps {

std::vector<std::string> levelListLines(const LevelStore& store)
{
    std::vector<std::string> lines;
    for (int list = 0; list < store.levelCount(); ++list) {
        lines.push_back(store.listEntry(list));
    }
    return lines;
}

std::vector<std::string> savedLevelList(const std::string& caption, const LevelStore& store)
{
    std::vector<std::string> lines{caption + " - Level List:", ""};
    const std::vector<std::string> entries = levelListLines(store);
    lines.insert(lines.end(), entries.begin(), entries.end());
    return lines;
}

std::string detectedCompressionName(Compression compression)
{
    // Only the Carmack case is renamed here; every other compression keeps the name
    // compressionName gives it.
    return compression == Compression::Carmack ? "rlew+Carmack" : compressionName(compression);
}

std::vector<std::string> fileInformation(const MapFile& map, int planes, const OtherFiles& others)
{
    std::vector<std::string> lines;
    // Each added line is followed by an empty one, so the memo shows a blank line between entries.
    const auto add = [&lines](const std::string& line) {
        lines.push_back(line);
        lines.emplace_back();
    };
    std::error_code error;
    // The error_code overload of file_size reports failure in error instead of throwing, and that
    // failure is turned into a FileError naming the map path.
    const std::uintmax_t size = std::filesystem::file_size(map.path(), error);
    if (error) {
        throw FileError(map.path(), error.message());
    }
    add(map.path().string() + ", " + std::to_string(planes) + " planes, "
        + detectedCompressionName(map.sourceCompression()) + " compression, " + std::to_string(size) + " bytes");
    if (!others.vswapLine.empty()) {
        add(others.vswapLine);
    }
    add("DEFINITIONS: " + others.definitions);
    add("PALETTE: " + others.palette);
    add("CLASSES: " + others.classes);
    return lines;
}

} // namespace wolf::maps
