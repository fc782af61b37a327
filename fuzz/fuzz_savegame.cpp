#include "mapeditor/mapfile/levelbuffer.h"
#include "mapeditor/mapfile/savedgame.h"

#include <cstdint>
#include <cstdlib>

// Reads arbitrary bytes as a saved game. Byte 0 picks the layout by the file
// name (bit 0) and the plane count (bit 1); the file is cut at 40,000 bytes,
// past the size that draws the warning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace wolf::maps;
    constexpr std::size_t maxFile = 40000;
    if (size < 1) {
        return 0;
    }
    const char* name = (data[0] & 1) != 0 ? "SAVEGAM0.WL6" : "quick.sav";
    const int planes = (data[0] & 2) != 0 ? 3 : 2;
    const wolf::Bytes file(data + 1, data + 1 + std::min(size - 1, maxFile));
    // The level buffer holds the largest level; it is kept across inputs.
    static LevelBuffer level;
    const SavedGameRead read = readSavedGame(file, name, planes, level);
    const SavedGame& game = read.game;
    if (level.width() != 64 || level.height() != 64 || level.planes() != planes) {
        std::abort();
    }
    if (read.found && game.tileMapOffset + 3 * 64 * 64 > file.size()) {
        std::abort();
    }
    if (game.actors < 0 || game.statics < 0 || game.doors < 0 || game.caption().empty()) {
        std::abort();
    }
    return 0;
}
