/*
 * Reads a level out of a saved game whose layout is not fixed. readSavedGame takes the header
 * fields at fixed offsets, findTileMap searches for the 64 × 64 tile map by matching its walls
 * against the object map behind it, readTileMap fills plane 0 and finds the first door, and
 * readObjects adds actors, statics and doors by the layout the file name picks.
 */
#include "savedgame.h"

#include "savedgamelayout.h"

#include "common/latin1.h"

#include <algorithm>
#include <cctype>

namespace wolf::maps {

using namespace savedgame;

namespace {

constexpr std::size_t searchStart = 66;
constexpr std::size_t descriptionSize = 32;
constexpr std::size_t skillOffset = 32;
constexpr std::size_t levelOffset = 34;
constexpr std::size_t uncommonMapOffset = 1000;
constexpr std::size_t earlyMapOffset = 96;

bool nameSaysSavegam(const std::filesystem::path& path)
{
    std::string name = path.filename().string();
    // Upper-casing each byte makes the match ignore case.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return name.find("SAVEGAM") != std::string::npos;
}

// The tile map is followed by the object map, whose low bytes repeat the
// wall tiles: a tile byte at p and its word at q give the start 2p + 4096 − q.
// Only candidates whose two maps lie wholly inside the file are taken.
std::optional<std::size_t> findTileMap(const SaveBytes& bytes)
{
    std::size_t s = searchStart;
    while (true) {
        std::size_t p = s;
        while (p < bytes.size() && bytes.u8(p) == 0) {
            ++p;
        }
        if (p >= bytes.size()) {
            return std::nullopt;
        }
        s = p + 1;
        const std::uint8_t b = bytes.u8(p);
        // From 1000 on only q = p + 4096, a tile map starting at p, is tried; below it q may reach
        // 2p + 4030, which puts start at 66, so candidate starts lie between 66 and p.
        const std::size_t last = p >= uncommonMapOffset ? p + tileMapSize : 2 * p + 4030;
        std::optional<std::size_t> q;
        for (std::size_t c = p + tileMapSize; c <= last && c < bytes.size(); ++c) {
            if (bytes.u8(c) == b) {
                q = c;
                break;
            }
        }
        // The 9 bytes cover the reads at q + 2 to q + 8.
        if (!q || !bytes.has(*q, 9)) {
            continue;
        }
        // Tiles p + 1 and p + 2 must be non-zero, and p + 1 to p + 4 must equal the low bytes of
        // the next four words after q.
        bool same = bytes.u8(p + 1) != 0 && bytes.u8(p + 2) != 0;
        for (std::size_t k = 1; same && k <= 4; ++k) {
            same = bytes.u8(p + k) == bytes.u8(*q + 2 * k);
        }
        // Tile p − start has its word at start + 4096 + 2(p − start) = q; start 100 and p 110 give
        // q 4216, and 220 + 4096 − 4216 = 100.
        const std::size_t start = 2 * p + tileMapSize - *q;
        if (same && bytes.has(start, tileMapSize + objectMapSize)) {
            return start;
        }
    }
}

std::string descriptionOf(const SaveBytes& bytes)
{
    std::string text;
    for (std::size_t i = 0; i < std::min(descriptionSize, bytes.size()) && bytes.u8(i) != 0; ++i) {
        text.push_back(static_cast<char>(bytes.u8(i)));
    }
    return text;
}

// Plane 0 from the tile map; tiles above 63 take the low byte of their
// object-map word. Gives the first door, scanning the tiles row by row.
std::optional<Tile> readTileMap(const SaveBytes& bytes, std::size_t start, LevelBuffer& level)
{
    const ObjectMap objects(bytes, start);
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            // Tile (x, y) lies at start + 64x + y, the order ObjectMap uses.
            const std::uint8_t tile = bytes.u8(start + static_cast<std::size_t>(x * side + y));
            level.setCell(0, x, y, tile > 63 ? static_cast<std::uint16_t>(objects.at(x, y) & 0xFF) : tile);
        }
    }
    // Starting at 1 skips tile 0, 0.
    for (int i = 1; i < side * side; ++i) {
        if (ObjectMap::isDoor(objects.at(i % side, i / side))) {
            return Tile{i % side, i / side};
        }
    }
    return std::nullopt;
}

} // namespace

std::string SavedGame::caption() const
{
    // A stored skill 0 shows as skill 1.
    return path.string() + " - level " + std::to_string(levelNumber) + " - skill " + std::to_string(skill + 1) + " - "
           + latin1ToUtf8(description);
}

std::string noLevelFoundMessage(const std::filesystem::path& path)
{
    return "No level found in " + path.string();
}

SavedGameRead readSavedGame(const Bytes& file, const std::filesystem::path& path, int planes, LevelBuffer& level)
{
    SavedGameRead result;
    level.clear();
    level.setSize(side, side);
    level.setPlanes(planes);
    SavedGame& game = result.game;
    game.path = path;
    game.savegamLayout = nameSaysSavegam(path);
    const SaveBytes bytes(file);
    if (bytes.size() > usualSavedGameSize) {
        game.messages.push_back({MessageKind::Information, "BRAKMIR may not be able to read this saved game"});
    }
    game.description = descriptionOf(bytes);
    // Files too short for these bytes give skill 0 and level 1.
    game.skill = bytes.has(skillOffset, 1) ? bytes.u8(skillOffset) : 0;
    game.levelNumber = (bytes.has(levelOffset, 1) ? bytes.u8(levelOffset) : 0) + 1;

    const std::optional<std::size_t> start = findTileMap(bytes);
    if (!start) {
        return result;
    }
    result.found = true;
    game.tileMapOffset = *start;
    if (*start > uncommonMapOffset) {
        game.messages.push_back({MessageKind::Information, "Uncommon map format"});
    }
    game.early = *start < earlyMapOffset;
    const std::optional<Tile> firstDoor = readTileMap(bytes, *start, level);
    // As early means a start below 96, this stops any tile map beyond 1000 with plane 0 alone.
    if (!game.early && *start > uncommonMapOffset) {
        return result;
    }
    readObjects(bytes, game.savegamLayout ? savegamLayout : otherLayout, firstDoor, game, level);
    return result;
}

} // namespace wolf::maps
