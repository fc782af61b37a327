/*
 * Builds what "Test in game" plays: the map file and MAPHEAD as the document would save them, with
 * the player start moved only in those copies when `start` is given, named after the open files
 * and played from the level's list position.
 */
#include "maptestrequest.h"

namespace wolf::maps {

GameTestRequest mapTestRequest(const MapDocument& document, const std::optional<PlayerStart>& start)
{
    std::function<void(LevelBuffer&)> moveStart;
    if (start) {
        moveStart = [&start](LevelBuffer& level) { movePlayerStart(level, *start); };
    }
    SavedFiles files = document.filesAsEdited(moveStart);
    const MapFile& map = document.map();
    return GameTestRequest{map.gameFolder(),
                           {{map.path().filename().string(), std::move(files.map)},
                            {map.mapheadPath().filename().string(), std::move(files.maphead)}},
                           document.currentListPosition()};
}

} // namespace wolf::maps
