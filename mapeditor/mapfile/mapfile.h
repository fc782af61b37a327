#pragma once

#include "levelstore.h"
#include "mapkinds.h"

#include "common/random.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wolf::maps {

struct LevelSize {
    int width = 64;
    int height = 64;
};

struct OpenHooks {
    // Samples the map file to detect its compression.
    RandomSource& random;
    // The size prompt ("Please set the level's dimensions" / "for checking the
    // mapheadfile."), preset to the size last tried; nullopt is "Cancel".
    std::function<std::optional<LevelSize>(LevelSize preset)> askLevelSize;
    // The progress bar: 5 after the signature, then file position div 8.
    std::function<void(int)> progress;
};

class MapFile;

struct OpenResult {
    // Null when no level was found.
    std::unique_ptr<MapFile> file;
    // Panel1's text ("No mapheadfile , do not worry", "Bad mapheadfile but
    // trustworthy", …); empty when the panel is not shown.
    std::string panelMessage;
    // "Fatal error: " + the panel text, when no level was found (error, OK).
    std::string fatalMessage;
    // Why levels that a search of the file found were left out: their headers
    // name planes that cannot be read.
    std::vector<std::string> leftOut;
};

// An opened game map file (GAMEMAPS or MAPTEMP with its MAPHEAD): its paths,
// layout and compression, and the level store rebuilt from it.
class MapFile {
public:
    // Reads the map file and MAPHEAD (files are never changed by opening).
    static OpenResult open(const std::filesystem::path& mapPath, OpenHooks& hooks);
    // Opens the bytes of a map file read from `mapPath` and of its MAPHEAD
    // (none when it is missing), as `open` does with the files.
    static OpenResult open(const std::filesystem::path& mapPath, const Bytes& mapBytes,
                           const std::optional<Bytes>& maphead, OpenHooks& hooks);

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& mapheadPath() const { return mapheadPath_; }
    std::filesystem::path gameFolder() const;
    std::string extension() const;
    bool isMaptemp() const { return store_.layout() == Layout::Maptemp; }

    Compression sourceCompression() const { return source_; }
    Compression saveCompression() const { return save_; }
    // Throws FileError, changing nothing, for a compression the game cannot
    // read from this file.
    void setSaveCompression(Compression compression);

    // Version 1.0, the only one that reads MAPTEMP, expands it with RLEW
    // alone: a MAPTEMP file is never written with Carmack compression.
    bool gameReads(Compression compression) const { return !isMaptemp() || compression != Compression::Carmack; }
    // Throws FileError naming the map file when the game cannot read it in
    // `compression`.
    void requireGameReads(Compression compression) const;

    LevelStore& store() { return store_; }
    const LevelStore& store() const { return store_; }
    int levelCount() const { return store_.levelCount(); }

private:
    MapFile(std::filesystem::path path, std::filesystem::path maphead, Compression source, LevelStore store);

    std::filesystem::path path_;
    std::filesystem::path mapheadPath_;
    Compression source_;
    Compression save_;
    LevelStore store_;
};

// The game type a map file belongs to, from its level count and layout.
struct GameType {
    bool spear = false;
    bool shareware = false;
    std::string name;
};

// The Spear flag as opening sets it: 2 or 21 levels. Reading the
// definitions file may set it anew before the game type is named.
bool looksLikeSpear(int levelCount);

// "Spear of Destiny " (+ "demo" with 2 levels), else "Wolfenstein " + "1.0 "
// or "1.4 " (+ "SW" with 10 levels).
GameType nameGameType(bool spear, int levelCount, bool maptemp);

// The window caption after opening: path + " - " + name + " type".
std::string mapCaption(const std::filesystem::path& mapPath, const GameType& type);

} // namespace wolf::maps
