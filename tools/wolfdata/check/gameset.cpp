/*
 * Finds a folder's game data files and sorts them into one set per extension. readGameSets keeps
 * regular files whose stem is a known base name and whose extension a game uses, reads them, and
 * hands them to groupGameFiles. groupGameFiles places each file in its set's slot by kind.
 * GameSet::file then gives a pointer to a slot's file, or null when the slot is empty.
 */
#include "gameset.h"

#include "common/error.h"
#include "common/files.h"

#include <algorithm>
#include <cctype>

namespace wolf::check {

namespace {

constexpr std::array<const char*, gameFileKinds> baseNames{"GAMEMAPS", "MAPTEMP", "MAPHEAD", "VSWAP",   "VGAGRAPH",
                                                           "VGAHEAD",  "VGADICT", "AUDIOT",  "AUDIOHED"};

// Shareware and registered Wolfenstein 3D, Spear of Destiny, its demo and
// its mission packs.
constexpr std::array<const char*, 8> gameExtensions{".wl1", ".wl3", ".wl6", ".sod", ".sdm", ".sd1", ".sd2", ".sd3"};

std::optional<GameFileKind> kindOf(const std::string& stem)
{
    for (std::size_t k = 0; k < gameFileKinds; ++k) {
        // Both sides are lowered, so "vswap", "VSWAP" and "VsWaP" all match.
        if (lowerCase(stem) == lowerCase(baseNames[k])) {
            return static_cast<GameFileKind>(k);
        }
    }
    return std::nullopt;
}

} // namespace

std::string lowerCase(std::string text)
{
    // Each char goes through unsigned char first, because std::tolower needs a value that an
    // unsigned char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const char* baseName(GameFileKind kind)
{
    return baseNames[static_cast<std::size_t>(kind)];
}

const GameFile* GameSet::file(GameFileKind kind) const
{
    const auto& slot = files[static_cast<std::size_t>(kind)];
    // The pointer points into the set's own slot and lasts only as long as the set does.
    return slot ? &*slot : nullptr;
}

bool isGameExtension(const std::string& extension)
{
    return std::find(gameExtensions.begin(), gameExtensions.end(), lowerCase(extension)) != gameExtensions.end();
}

bool isSpearExtension(const std::string& extension)
{
    const std::string lowered = lowerCase(extension);
    // ".sod" is tested on its own because it does not start with ".sd".
    return lowered == ".sod" || lowered.starts_with(".sd");
}

std::vector<GameSet> groupGameFiles(std::vector<GameFile> files)
{
    // Sorting by name first makes the choice among duplicates fixed. For "VSWAP.WL6" and
    // "vswap.wl6", the upper-case name sorts first in ASCII and takes the slot, and the later one
    // is dropped.
    std::sort(files.begin(), files.end(), [](const GameFile& a, const GameFile& b) { return a.name < b.name; });
    std::vector<GameSet> sets;
    for (GameFile& file : files) {
        const std::filesystem::path name(file.name);
        const std::string extension = lowerCase(name.extension().string());
        const auto kind = kindOf(name.stem().string());
        if (!kind || !isGameExtension(extension)) {
            continue;
        }
        auto set = std::find_if(sets.begin(), sets.end(), [&](const GameSet& s) { return s.extension == extension; });
        if (set == sets.end()) {
            set = sets.insert(sets.end(), GameSet{extension, {}});
        }
        auto& slot = set->files[static_cast<std::size_t>(*kind)];
        if (!slot) {
            slot = std::move(file);
        }
    }
    std::sort(sets.begin(), sets.end(), [](const GameSet& a, const GameSet& b) { return a.extension < b.extension; });
    return sets;
}

std::vector<GameSet> readGameSets(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        // A folder that cannot be opened becomes a FileError that names the folder.
        throw FileError(folder, error.message());
    }
    std::vector<GameFile> files;
    for (const auto& entry : entries) {
        const std::filesystem::path name = entry.path().filename();
        if (entry.is_regular_file() && kindOf(name.stem().string()) && isGameExtension(name.extension().string())) {
            files.push_back({name.string(), readFile(entry.path())});
        }
    }
    return groupGameFiles(std::move(files));
}

} // namespace wolf::check
