#pragma once

#include "codepages.h"
#include "codepictures.h"
#include "pagethumbnails.h"

#include "mapeditor/mapfile/levelbuffer.h"

#include "common/image.h"

#include <cstdint>
#include <vector>

namespace wolf::maps {

// Tile pitch of the map picture; the top-left pixel of every tile is black,
// which draws a dotted grid.
constexpr int tilePitch = 9;

// Which layer the user edits; floors and ceilings show the third plane.
enum class EditLayer { Walls = 1, FloorCodes = 2, Objects = 3, Floors = 4, Ceilings = 5 };

// Draws levels from ready 9 x 9 tiles: every plane-0 code and every object
// code is resolved to its tile once, when the painter is made (after each
// rebuild of the pictures), so a redraw only copies tile rows.
class MapPainter {
public:
    // `pages` is null when no page file is present.
    MapPainter(const CodeContext& context, const CodePictures& pictures, const PagePictures* pages);

    // The whole map picture, width x 9 by height x 9. Layers 4 and 5 of a
    // level with three planes show plane 2's low (floors) or high (ceilings)
    // byte.
    void drawLevel(const LevelBuffer& level, EditLayer layer, RgbImage& picture) const;
    RgbImage drawLevel(const LevelBuffer& level, EditLayer layer) const;

    // One tile of the map picture, as the whole redraw draws it.
    void drawTile(const LevelBuffer& level, EditLayer layer, int x, int y, RgbImage& picture) const;

    // Cell n of the code picture sheet over tile (x, y), black pixels left out.
    void drawCellOnTile(int n, int x, int y, RgbImage& picture) const;

private:
    using TileIndex = std::uint16_t;
    static constexpr int tilePixels = tilePitch * tilePitch;

    TileIndex addTile(const RgbImage& from, int x, int y);
    TileIndex solidTile(const CodeContext& context, int code, bool pagesPresent) const;
    TileIndex objectTile(const CodeContext& context, int objectCode) const;
    const Rgb* tile(TileIndex index) const { return &tiles_[static_cast<std::size_t>(index) * tilePixels]; }
    void copyTile(TileIndex index, int x, int y, RgbImage& picture) const;
    void drawTileOver(TileIndex index, int x, int y, RgbImage& picture) const;

    std::vector<Rgb> tiles_; // code picture cells, then symbol cells, then wall tiles
    int wallTileCount_ = 0;
    std::vector<TileIndex> solidTiles_;     // per plane-0 code
    std::vector<TileIndex> objectTiles_;    // per plane-1 value; 0 draws nothing
    std::vector<TileIndex> structureTiles_; // per floor or ceiling byte
};

// The Overview: 3 pixels a tile, taken from the middle of each code's cell
// (codes 1..105 and above 145; objects over them); floor codes stay black.
RgbImage drawOverview(const LevelBuffer& level, const CodePictures& pictures);

} // namespace wolf::maps
