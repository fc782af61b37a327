/*
 * Fills the 3D renderer's source and request structs from the editor's loaded resources and
 * definitions. The sources keep references to the level and the code context, so both must outlive
 * them.
 */
#include "view3dsources.h"

#include "mapeditor/view/symbolsheet.h"

namespace wolf::maps {

View3DSources view3DSources(const MapResources& resources, const LevelBuffer& level, int listPosition, bool spear)
{
    View3DSources sources{level, resources.context()};
    sources.pages = resources.pageFile();
    sources.decodedPages = resources.decodedPages();
    // Without loaded pages, the see-through flags stay empty.
    if (resources.pages()) {
        sources.seeThrough = resources.pages()->seeThrough;
    }
    sources.palette = resources.palette();
    sources.defaultCeiling = ceilingColour(resources.pictures().symbols(), listPosition, spear, resources.palette());
    sources.listPosition = listPosition;
    return sources;
}

View3DRequest view3DRequest(const Definitions& definitions, MapTile viewer, Facing facing, bool sky)
{
    View3DRequest request;
    request.viewer = viewer;
    request.facing = facing;
    request.sky = sky;
    // Colours of 256 or more later fall back to the defaults in backgroundColours.
    request.floorColour = definitions.floorColour();
    request.ceilingColour = definitions.ceilingColour();
    return request;
}

} // namespace wolf::maps
