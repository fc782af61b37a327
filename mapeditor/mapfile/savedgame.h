#pragma once

#include "levelbuffer.h"

#include "common/bytes.h"
#include "common/prompts.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace wolf::maps {

// A message the reading of a saved game shows, in order.
struct SavedGameMessage {
    MessageKind kind;
    std::string text;
};

// What a saved game tells about itself and how it was read.
struct SavedGame {
    std::filesystem::path path;
    std::string description; // Latin-1, as the game stored it
    int skill = 0;           // as stored, 0 for the easiest
    int levelNumber = 1;     // counted from 1
    // The layout follows the file name ("SAVEGAM" in it, in any case).
    bool savegamLayout = false;
    // The early kind keeps its tile map before offset 96.
    bool early = false;
    std::size_t tileMapOffset = 0;
    int actorRecordSize = 0;  // 0 when no actor list was read
    int staticRecordSize = 0; // 0 when no static objects were read
    int actors = 0;
    int statics = 0;
    int doors = 0;
    std::vector<SavedGameMessage> messages;

    // path + " - level " + level + " - skill " + (skill + 1) + " - " + description (UTF-8).
    std::string caption() const;
};

// The outcome of reading a saved game.
struct SavedGameRead {
    // False when the file holds no tile map.
    bool found = false;
    SavedGame game;
};

// Files above this size may not be saved games of the game.
constexpr std::size_t usualSavedGameSize = 32768;

// Reads the level out of a saved game of either layout into `level`, which
// becomes 64 x 64 tiles of `planes` planes as the game keeps its levels:
// walls and doors in plane 0, the saved actors and static objects in plane 1.
// Works on any bytes: a file without a tile map gives `found` false (after
// the size warning when it is large); nothing is read outside the file.
SavedGameRead readSavedGame(const Bytes& file, const std::filesystem::path& path, int planes, LevelBuffer& level);

// "No level found in " + path.
std::string noLevelFoundMessage(const std::filesystem::path& path);

} // namespace wolf::maps
