#pragma once

#include "layercells.h"

#include <optional>
#include <vector>

namespace wolf::maps {

// The level clipboard: every plane of the level at the time of Copy, the
// copied rectangle and the layer it was copied in.
class LevelClipboard {
public:
    bool empty() const { return !rect_.has_value(); }
    const TileRect& rect() const { return *rect_; }
    EditLayer layer() const { return layer_; }
    // The level as it was copied, for the paste panel's picture.
    const LevelBuffer& level() const { return planes_; }

    void copy(const LevelBuffer& level, const TileRect& rect, EditLayer layer);

    // Writes the copied rectangle with its top-left tile at `target`: planes
    // 0, 1 and 2, or only the floor or ceiling byte when it was copied in
    // layer 4 or 5. Tiles falling outside the level are skipped. Returns the
    // tiles written.
    std::vector<TilePos> pasteInto(LevelBuffer& level, TilePos target) const;

    // "Paste all": exchanges every plane value of the level with the
    // clipboard's at the same position, so the clipboard then holds the level
    // as it was. Where the sizes differ only the tiles inside both change.
    void exchangeWith(LevelBuffer& level);

private:
    LevelBuffer planes_;
    std::optional<TileRect> rect_;
    EditLayer layer_ = EditLayer::Walls;
};

// Clears a rectangle as Cut does: only the floor or ceiling byte in layers 4
// and 5, else every plane.
void clearRect(LevelBuffer& level, const TileRect& rect, EditLayer layer);

} // namespace wolf::maps
