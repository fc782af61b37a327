#pragma once

#include "mapeditor/document/mapdocument.h"
#include "mapeditor/render3d/playerstart.h"

#include "common/ui/gametestbutton.h"

#include <optional>

namespace wolf::maps {

// What "Test in game" plays from the map editor: the map file and MAPHEAD as
// edited, at the level shown; with `start`, the player starts there instead
// (the user's level keeps its own start).
GameTestRequest mapTestRequest(const MapDocument& document, const std::optional<PlayerStart>& start = std::nullopt);

} // namespace wolf::maps
