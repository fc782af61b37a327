/*
 * Paints one cell of the 3D view onto the canvas. paint projects the cell's front and back edges
 * to screen coordinates, then draws the floor and ceiling textures row by row, the wall faces that
 * border visible neighbours, and last a door or object picture. Every step reads the cell's class
 * from the ViewGrid, its codes from LevelCodes and its pictures from the PageCache. The class test
 * built in the constructor decides which objects are drawn at all.
 */
#include "cellpainter.h"

#include "mapeditor/definitions/columns.h"

#include <algorithm>

namespace wolf::maps {

namespace {

constexpr double focal = screen::focal;
// Objects that share the first 30 characters of their names form a run
// of facings.
constexpr std::size_t facingNameLength = 30;
constexpr int facingsPerRun = 4;

bool northOrSouth(Facing facing)
{
    return facing == Facing::North || facing == Facing::South;
}

// C++ % keeps the dividend's sign, so -1 % 64 is -1; adding the side turns it into 63.
int positiveModulo(int value, int side)
{
    const int rest = value % side;
    return rest < 0 ? rest + side : rest;
}

// A wall face beside `neighbour` shows when the neighbour lets the view in; a
// see-through wall only shows the faces of solid walls.
bool faceShows(CellClass neighbour, CellClass self)
{
    switch (neighbour) {
    case CellClass::Object:
    case CellClass::OpenFloor:
    case CellClass::Door:
    case CellClass::SeeThroughDoor:
        return true;
    case CellClass::SeeThroughWall:
        return self == CellClass::SolidWall;
    default:
        return false;
    }
}

} // namespace

CellPainter::CellPainter(ViewCanvas& canvas, const LevelCodes& codes, const TextureGrid& textures, const ViewGrid& grid,
                         PageCache& pages, const Classes& classes, const Setup& setup)
    : canvas_(canvas)
    , codes_(codes)
    , textures_(textures)
    , grid_(grid)
    , pages_(pages)
    , drawnTest_(codes.context().definitions, classes, codes.context().savedGame)
    , setup_(setup)
{
    drawnTest_.wallImageCount = pages.firstSprite();
}

void CellPainter::paint(int l, int d)
{
    const CellClass kind = grid_.kindAt(l, d);
    // Depth 0 is never painted, and d >= 1 keeps the divisor 2d - 1 at 1 or more.
    if (kind == CellClass::NotSeen || d < 1) {
        return;
    }
    // Depths and laterals are doubled: edges at d - 1/2 and d + 1/2 become 2d - 1 and 2d + 1, and
    // the sides l ∓ 1/2 become 2l ∓ 1. For l = 1 and d = 1 the front edge spans focal to 3·focal
    // with half-height focal, and the back edge spans focal/3 to focal with half-height focal/3.
    const double front = 2.0 * d - 1;
    const double back = 2.0 * d + 1;
    const Outline outline{(2.0 * l - 1) * focal / front, (2.0 * l + 1) * focal / front, focal / front,
                          (2.0 * l - 1) * focal / back,  (2.0 * l + 1) * focal / back,  focal / back};
    const MapTile tile = mapTileOf(setup_.viewer, setup_.facing, l, d);
    // Solid walls hide their own floor and ceiling, and flats are only painted when the third
    // plane holds structures.
    if (kind != CellClass::SolidWall && setup_.structures) {
        paintFlats(l, d, tile, outline);
    }
    if (kind == CellClass::SolidWall || kind == CellClass::SeeThroughWall) {
        paintWalls(l, d, tile, outline);
    }
    if (kind == CellClass::Object || isDoorClass(kind)) {
        paintThing(l, d, tile);
    }
}

void CellPainter::paintFlats(int, int, MapTile tile, const Outline& outline)
{
    // A floor code with a solid image replaces the plane-2 value: with a range R, image 2R + 7
    // gives 2·256 + 7, so floor page 7 and ceiling page 2.
    int value = codes_.structure(tile.x, tile.y);
    const std::uint16_t texture = textures_.at(tile.x, tile.y);
    if (codes_.isFloor(texture)) {
        const int image = codes_.context().solidImageNumber(texture);
        if (image > 0) {
            value = image / pageNumberRange * 256 + image % pageNumberRange;
        }
    }
    // The low byte names the floor page and the high byte the ceiling page; 0 in either leaves
    // that flat unpainted.
    const int floorPage = value & 0xFF;
    const int ceilingPage = (value >> 8) & 0xFF;
    if (const PageTexture* floor = floorPage > 0 ? pages_.wall(floorPage) : nullptr) {
        paintFlatRows(floor->picture, outline, false);
    }
    if (const PageTexture* ceiling = ceilingPage > 0 ? pages_.wall(ceilingPage) : nullptr) {
        paintFlatRows(ceiling->picture, outline, true);
    }
}

void CellPainter::paintFlatRows(const IndexedImage& texture, const Outline& outline, bool ceiling)
{
    // The texture is sampled as a square of its shorter side, which must be at least 1 for the
    // modulo below.
    const int side = std::min(texture.width, texture.height);
    if (side < 1) {
        return;
    }
    canvas_.countFace();
    // Rows run from the back edge's half-height down to the front edge's, the band where this flat
    // is visible, clipped to the screen; row 0 is never drawn.
    const int first = std::max(1, toPixel(outline.half1));
    const int last = std::min(toPixel(outline.half0), screen::halfHeight + 1);
    for (int m = first; m < last; ++m) {
        const int y = ceiling ? -m : m;
        // Screen lateral and half-height both scale with 1/z, so on row m the back edge's span
        // grows by m / half1; at m = 2·half1 the span is twice as wide.
        const double start = m * outline.left1 / outline.half1;
        const double width = m * (outline.right1 - outline.left1) / outline.half1;
        const int from = toPixel(start);
        const int to = toPixel(start + width);
        if (to <= from) {
            continue;
        }
        // Because 1/m is proportional to distance, depth grows linearly in map distance from 0 at
        // the back edge, clamped into the texture.
        const int depth =
            std::clamp(static_cast<int>(side * screen::halfHeight * (1.0 / outline.half1 - 1.0 / m)), 0, side - 1);
        for (int x = std::max(from, -screen::halfWidth); x < std::min(to, screen::halfWidth); ++x) {
            const int across = std::clamp((x - from) * side / (to - from), 0, side - 1);
            // Turned by the view direction as the map position of a view
            // cell is (depth here grows toward the viewer).
            int u = 0;
            int v = 0;
            switch (setup_.facing) {
            case Facing::North:
                u = 128 + across, v = 128 + depth;
                break;
            case Facing::East:
                u = 127 - depth, v = 127 + across;
                break;
            case Facing::South:
                u = 127 - across, v = 127 - depth;
                break;
            case Facing::West:
                u = 128 + depth, v = 128 - across;
                break;
            }
            // positiveModulo wraps the shifted coordinates into 0 to side - 1, also where 127 -
            // depth or 128 - across is negative for a texture wider than 128.
            const std::uint8_t texel = texture.at(positiveModulo(u, side), positiveModulo(v, side));
            if (texel != transparentTexel) {
                canvas_.set(x, y, texel);
            }
        }
    }
}

void CellPainter::paintWalls(int l, int d, MapTile tile, const Outline& outline)
{
    const CodeContext& context = codes_.context();
    const CellClass self = grid_.kindAt(l, d);
    const int code = displayedCode(context, codes_.solid(tile.x, tile.y));
    const bool northSouth = northOrSouth(setup_.facing);
    const bool doublePage = !context.definitions.singleWallImages();
    // The front and side faces ask solidPages for opposite axes, so the two faces can show
    // different pages.
    const int frontWall = solidPages(context, code, northSouth, pages_.firstSprite()).page;
    const int sideWall = solidPages(context, code, !northSouth, pages_.firstSprite()).page;
    // Beside a door a face shows the door's frame page F or F + 1.
    const int frontFrameStep = doublePage && northSouth ? 0 : 1;
    const int sideFrameStep = doublePage && northSouth ? 1 : 0;

    auto pageBeside = [&](const ViewCell& neighbour, int wallPage, int frameStep) {
        // Door frames replace the wall page only when the floor codes carry no textures.
        if (!setup_.floorTextures && isDoorClass(neighbour.kind)) {
            return neighbour.framePage + frameStep;
        }
        return wallPage;
    };
    auto draw = [&](int page, double xa, double xb, double ha, double hb) {
        if (const PageTexture* texture = pages_.picture(page)) {
            canvas_.drawFace(xa, xb, ha, hb, *texture);
        }
    };

    // The front neighbour at d - 1 is one step nearer the viewer. A side face is only tested on
    // the side facing the centre column, at l - 1 for l > 0 and at l + 1 for l < 0, so a cell at l
    // = 0 gets no side face.
    const ViewCell& front = grid_.at(l, d - 1);
    if (faceShows(front.kind, self)) {
        draw(pageBeside(front, frontWall, frontFrameStep), outline.left0, outline.right0, outline.half0, outline.half0);
    }
    if (l > 0) {
        const ViewCell& left = grid_.at(l - 1, d);
        if (faceShows(left.kind, self)) {
            draw(pageBeside(left, sideWall, sideFrameStep), outline.left1, outline.left0, outline.half1, outline.half0);
        }
    }
    if (l < 0) {
        const ViewCell& right = grid_.at(l + 1, d);
        if (faceShows(right.kind, self)) {
            draw(pageBeside(right, sideWall, sideFrameStep), outline.right0, outline.right1, outline.half0,
                 outline.half1);
        }
    }
}

int CellPainter::chooseFacing(int entry) const
{
    const Definitions& definitions = codes_.context().definitions;
    const bool savedGame = codes_.context().savedGame;
    auto nameOf = [&](int code) {
        // Codes outside the object range have an empty name, which also ends the backward walk
        // below.
        if (code <= objectOffset || code >= Definitions::codeCount) {
            return std::string();
        }
        return definitions.description(code, LineKind::Object, savedGame).substr(0, facingNameLength);
    };
    const std::string name = nameOf(entry);
    if (name.empty()) {
        return entry;
    }
    int lowest = entry;
    // Walks back to the first entry of the run that shares this name prefix.
    while (nameOf(lowest - 1) == name) {
        --lowest;
    }
    const int k = entry - lowest;
    // Example: entry 502 in a run starting at 500 with facing value 3 gives k = 2, so turned = 500
    // + 0 + (2 + 3) % 4 = 501. If the turned entry is not in the run, the entry itself is drawn.
    const int turned =
        lowest + k / facingsPerRun * facingsPerRun + (k + static_cast<int>(setup_.facing)) % facingsPerRun;
    return nameOf(turned) == name ? turned : entry;
}

bool CellPainter::extraPageShows(int l, int d) const
{
    const bool front = isOpen(grid_.kindAt(l, d - 1));
    const bool left = isOpen(grid_.kindAt(l - 1, d));
    const bool right = isOpen(grid_.kindAt(l + 1, d));
    switch (setup_.facing) {
    case Facing::North:
        return left;
    case Facing::East:
        return front || left;
    case Facing::South:
        return front || right;
    case Facing::West:
        return right;
    }
    return false;
}

void CellPainter::paintThing(int l, int d, MapTile tile)
{
    const CodeContext& context = codes_.context();
    const ViewCell& cell = grid_.at(l, d);
    const bool door = isDoorClass(cell.kind);
    const PageTexture* picture = nullptr;
    bool plane = false;
    if (door) {
        const int code = displayedCode(context, codes_.solid(tile.x, tile.y));
        // A door always takes the page solidPages gives for the north-south axis, whatever the
        // view direction.
        picture = pages_.picture(solidPages(context, code, true, pages_.firstSprite()).page);
        // A door with an open cell to its left or right is drawn edge-on as a plane along the view
        // direction.
        plane = isOpen(grid_.kindAt(l - 1, d)) || isOpen(grid_.kindAt(l + 1, d));
    } else {
        const int entry = codes_.object(tile.x, tile.y) + objectOffset;
        if (!codes_.holdsObject(tile.x, tile.y) || !isDrawn(drawnTest_, entry, objectKind)) {
            return;
        }
        const int shown = chooseFacing(entry);
        if (const auto sprite = objectSprite(context, shown, pages_.firstSprite(), pages_.firstSound())) {
            picture = pages_.sprite(*sprite);
        }
        const std::string description = context.definitions.description(shown, LineKind::Object, context.savedGame);
        // An object whose description has " ver " in a north or south view, or " hor " in an east
        // or west view, is also drawn as a plane along the view.
        plane = contains(description, northOrSouth(setup_.facing) ? " ver " : " hor ");
    }
    // The cell's extra page replaces the picture when extraPageShows allows it, even where no
    // sprite was found.
    if (cell.extraPage > 0 && extraPageShows(l, d)) {
        picture = pages_.picture(cell.extraPage);
    }
    if (!picture) {
        return;
    }
    const double front = 2.0 * d - 1;
    const double back = 2.0 * d + 1;
    // The plane runs from lateral 2l at the back edge to 2l at the front edge. At l = 0 it would
    // be seen exactly edge-on, so it is skipped.
    if (plane) {
        // Through the tile's centre along the view direction.
        if (l > 0) {
            canvas_.drawFace(2.0 * l * focal / back, 2.0 * l * focal / front, focal / back, focal / front, *picture);
        } else if (l < 0) {
            canvas_.drawFace(2.0 * l * focal / front, 2.0 * l * focal / back, focal / front, focal / back, *picture);
        }
        return;
    }
    // Otherwise the picture stands upright at the tile's centre depth 2d, as wide as the tile is
    // at that depth.
    const double centre = 2.0 * d;
    canvas_.drawFace((2.0 * l - 1) * focal / centre, (2.0 * l + 1) * focal / centre, focal / centre, focal / centre,
                     *picture);
}

} // namespace wolf::maps
