#pragma once

#include "common/bytes.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wolf::check {

// The data files of one game, by their base name.
enum class GameFileKind { Gamemaps, Maptemp, Maphead, Vswap, Vgagraph, Vgahead, Vgadict, Audiot, Audiohed };
constexpr std::size_t gameFileKinds = 9;

// "GAMEMAPS", "MAPHEAD", …
const char* baseName(GameFileKind kind);

struct GameFile {
    std::string name; // as the folder spells it
    Bytes data;
};

// The files of one game: those of a folder that share one extension, ignoring
// letter case.
struct GameSet {
    std::string extension; // with its dot, lower case: ".wl1"
    std::array<std::optional<GameFile>, gameFileKinds> files;

    const GameFile* file(GameFileKind kind) const;
};

// Whether `extension` (with its dot, any case) is one the games use.
bool isGameExtension(const std::string& extension);
// ASCII letters in lower case: the names the SDL port opens.
std::string lowerCase(std::string text);

// Spear of Destiny, its demo and its mission packs.
bool isSpearExtension(const std::string& extension);

// Sorts game data files into sets, one per extension, in the order of their
// extensions. Names that are no game data file are left out.
std::vector<GameSet> groupGameFiles(std::vector<GameFile> files);

// Reads every game data file of a folder into its set. Throws FileError when
// the folder or a file cannot be read.
std::vector<GameSet> readGameSets(const std::filesystem::path& folder);

} // namespace wolf::check
