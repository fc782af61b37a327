#pragma once

#include "mapeditor/definitions/definitions.h"
#include "mapeditor/mapfile/levelbuffer.h"

#include <cstdint>
#include <optional>

namespace wolf::maps {

// Trace mode: a passability map of the level that the map view shows in its
// place. Floor tiles become 0, tiles of blocking objects the first floor
// code + 1, walls stay; right-click fills then show connected floor areas.
// The map is a copy: the level itself is never changed by tracing, so
// leaving returns it exactly and nothing can save or export the map.
class Trace {
public:
    bool active() const { return map_.has_value(); }
    // Enters trace mode on `level`, or builds the map of a newly loaded one.
    void enter(const LevelBuffer& level, const Definitions& definitions, bool savedGame = false);
    void leave() { map_.reset(); }

    // The passability map; only while active.
    const LevelBuffer& map() const { return *map_; }

    // A right click on tile (x, y): a tile of 0 or of the first floor code
    // turns with its whole 4-connected region into the other of the two.
    // Returns the value filled in (the right item), nothing when the tile
    // takes no fill.
    std::optional<std::uint16_t> fill(int x, int y);

private:
    std::optional<LevelBuffer> map_;
    std::uint16_t firstFloor_ = 0;
};

// The passability map of a level (plane 0 replaced, the other planes kept).
LevelBuffer passabilityMap(const LevelBuffer& level, const Definitions& definitions, bool savedGame = false);

// Fills the 4-connected region of plane 0 around (x, y) whose cells equal the
// seed's with `value`, without recursion.
void fillPlaneRegion(LevelBuffer& level, int plane, int x, int y, std::uint16_t value);

} // namespace wolf::maps
