/*
 * Keeps a full copy of the level for Copy and writes it back for Paste, Paste all and Cut. copy
 * stores every plane together with the rectangle and the layer. pasteInto copies just that
 * rectangle to a new place, and exchangeWith swaps the planes with the level. Until the first copy
 * the clipboard is empty, and pasteInto writes nothing.
 */
#include "levelclipboard.h"

#include <algorithm>

namespace wolf::maps {

void LevelClipboard::copy(const LevelBuffer& level, const TileRect& rect, EditLayer layer)
{
    // The whole level is kept, so the from positions in pasteInto index the copy with the level's
    // own coordinates.
    planes_ = level;
    rect_ = rect;
    layer_ = layer;
}

std::vector<TilePos> LevelClipboard::pasteInto(LevelBuffer& level, TilePos target) const
{
    std::vector<TilePos> written;
    if (!rect_) {
        return written;
    }
    const bool oneByte = isStructureLayer(layer_);
    // A floor or ceiling copy can't be pasted into a level without plane 2, so the whole paste is
    // skipped.
    if (oneByte && !hasLayer(level, layer_)) {
        return written;
    }
    // Only planes that both levels hold are copied; a three-plane copy pasted into a two-plane
    // level writes planes 0 and 1.
    const int planes = std::min(level.planes(), planes_.planes());
    for (int dy = 0; dy < rect_->height(); ++dy) {
        for (int dx = 0; dx < rect_->width(); ++dx) {
            const TilePos to{target.x + dx, target.y + dy};
            const TilePos from{rect_->x0 + dx, rect_->y0 + dy};
            // Example: a 3 x 3 rectangle pasted at column width - 2 writes only its first two
            // columns.
            if (!contains(level, to) || !contains(planes_, from)) {
                continue;
            }
            if (oneByte) {
                setLayerValue(level, layer_, to, layerValue(planes_, layer_, from));
            } else {
                for (int plane = 0; plane < planes; ++plane) {
                    level.setCell(plane, to.x, to.y, planes_.cell(plane, from.x, from.y));
                }
            }
            written.push_back(to);
        }
    }
    return written;
}

void LevelClipboard::exchangeWith(LevelBuffer& level)
{
    const int planes = std::min(level.planes(), planes_.planes());
    const int width = std::min(level.width(), planes_.width());
    const int height = std::min(level.height(), planes_.height());
    // Each cell is swapped in place, so a second call restores both the level and the clipboard
    // within the shared area.
    for (int plane = 0; plane < planes; ++plane) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint16_t mine = planes_.cell(plane, x, y);
                planes_.setCell(plane, x, y, level.cell(plane, x, y));
                level.setCell(plane, x, y, mine);
            }
        }
    }
}

void clearRect(LevelBuffer& level, const TileRect& rect, EditLayer layer)
{
    for (int y = rect.y0; y <= rect.y1; ++y) {
        for (int x = rect.x0; x <= rect.x1; ++x) {
            // The layer is the same for the whole rectangle, so either every tile loses one byte
            // or every plane of every tile is cleared.
            if (isStructureLayer(layer)) {
                setLayerValue(level, layer, {x, y}, 0);
                continue;
            }
            for (int plane = 0; plane < level.planes(); ++plane) {
                level.setCell(plane, x, y, 0);
            }
        }
    }
}

} // namespace wolf::maps
