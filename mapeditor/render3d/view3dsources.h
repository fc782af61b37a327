#pragma once

#include "renderer3d.h"

#include "mapeditor/view/mapresources.h"

namespace wolf::maps {

// The 3D view's sources from what the map view draws with: the page file and
// its see-through flags, the palette, and the level's default ceiling colour
// from the symbol sheet. `listPosition` is the level's place in the list
// (from 0); `spear` picks the symbol sheet's row of Spear of Destiny
// ceilings.
View3DSources view3DSources(const MapResources& resources, const LevelBuffer& level, int listPosition, bool spear);

// The request with the definitions' colours `flr` and `cei`.
View3DRequest view3DRequest(const Definitions& definitions, MapTile viewer, Facing facing, bool sky);

} // namespace wolf::maps
