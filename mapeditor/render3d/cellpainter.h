#pragma once

#include "mapeditor/view/pagecache.h"
#include "viewcanvas.h"
#include "viewgrid.h"

#include "mapeditor/definitions/classtest.h"

namespace wolf::maps {

// The painter's pass for one view cell: its floor and ceiling textures, its
// wall faces toward open neighbours, and its object or door, in simple
// perspective (a point at lateral a and depth z is drawn at X = 170 a / z
// with half-height 85 / z).
class CellPainter {
public:
    struct Setup {
        MapTile viewer{};
        Facing facing = Facing::North;
        bool structures = false;    // the third plane holds floors and ceilings
        bool floorTextures = false; // the floor codes carry textures
    };

    CellPainter(ViewCanvas& canvas, const LevelCodes& codes, const TextureGrid& textures, const ViewGrid& grid,
                PageCache& pages, const Classes& classes, const Setup& setup);

    void paint(int l, int d);

private:
    // The cell's outline on the screen: front (depth d - 1/2) and back
    // (d + 1/2) edges.
    struct Outline {
        double left0, right0, half0; // front
        double left1, right1, half1; // back
    };

    void paintFlats(int l, int d, MapTile tile, const Outline& outline);
    void paintFlatRows(const IndexedImage& texture, const Outline& outline, bool ceiling);
    void paintWalls(int l, int d, MapTile tile, const Outline& outline);
    void paintThing(int l, int d, MapTile tile);
    int chooseFacing(int entry) const;
    bool extraPageShows(int l, int d) const;

    ViewCanvas& canvas_;
    const LevelCodes& codes_;
    const TextureGrid& textures_;
    const ViewGrid& grid_;
    PageCache& pages_;
    ClassTestContext drawnTest_;
    Setup setup_;
};

} // namespace wolf::maps
