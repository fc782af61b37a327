/*
 * Builds the 3D view picture. It chooses the background and sky colours and fills a canvas with
 * them. It returns only that background when the viewer is outside the level or stands inside a
 * solid wall. Otherwise a texture grid resolves each tile's floor code, a ray pass marks the seen
 * view cells, and a cell painter draws them from the deepest row to the nearest. Pages are decoded
 * into the caller's cache, or into one that lives for a single render.
 */
#include "renderer3d.h"

#include "cellpainter.h"
#include "levelcodes.h"
#include "texturegrid.h"
#include "viewcanvas.h"
#include "viewgrid.h"

#include <algorithm>

namespace wolf::maps {

namespace {

// The 340 sky columns are split into runs of 85 per wall page. The facing shifts the page by 4,
// and the sum wraps over 16 pages.
constexpr int skyColumnsPerPage = 85;
constexpr int skyPages = 16;
constexpr int skyPageOffset = 10;

// Clamped before the narrowing cast, so a colour below 0 or past the palette becomes the nearest
// valid index instead of wrapping.
std::uint8_t paletteIndex(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, Palette::size - 1));
}

// The sky of the level's corner codes: k = top-right code mod 4 gives the
// default ceiling (0), black (1) or the parallax sky (2, 3) from wall pages
// counted from the bottom-left code.
enum class Sky { DefaultCeiling, Black, Parallax };

Sky skyOf(const LevelBuffer& level)
{
    switch (level.cell(0, level.width() - 1, 0) % 4) {
    case 0:
        return Sky::DefaultCeiling;
    case 1:
        return Sky::Black;
    default:
        return Sky::Parallax;
    }
}

void drawParallaxSky(ViewCanvas& canvas, PageCache& pages, int firstSkyPage, Facing facing)
{
    for (int c = 0; c < screen::width; ++c) {
        // Example: column 200 facing East gives page first + (2 + 4 + 10) % 16, which is first +
        // 0; with a 64-wide texture, u = 30 x 64 / 85 = 22.
        const int page =
            firstSkyPage + (c / skyColumnsPerPage + 4 * static_cast<int>(facing) + skyPageOffset) % skyPages;
        const PageTexture* wall = pages.wall(page);
        if (!wall) {
            continue;
        }
        const IndexedImage* texture = &wall->picture;
        const int u = std::min((c % skyColumnsPerPage) * texture->width / skyColumnsPerPage, texture->width - 1);
        // Only the 85 rows above the horizon are painted, stretched over the whole texture height.
        for (int y = -screen::halfHeight; y < 0; ++y) {
            const int v = std::min((y + screen::halfHeight) * texture->height / skyColumnsPerPage, texture->height - 1);
            canvas.set(c - screen::halfWidth, y, texture->at(u, v));
        }
    }
}

// A viewer standing inside a solid wall sees that wall close up, not the
// level through it.
bool drawWallAround(ViewCanvas& canvas, const LevelCodes& codes, PageCache& pages, const View3DRequest& request)
{
    const std::uint16_t code = codes.solid(request.viewer.x, request.viewer.y);
    const SolidFacts& facts = codes.facts(code);
    if (code == 0 || facts.floor || facts.door || codes.seeThrough(code)) {
        return false;
    }
    const CodeContext& context = codes.context();
    const bool northSouth = request.facing == Facing::North || request.facing == Facing::South;
    // The texture variant depends on whether the viewer faces north or south rather than east or
    // west.
    const int page = solidPages(context, displayedCode(context, code), northSouth, pages.firstSprite()).page;
    const PageTexture* texture = pages.picture(page);
    if (!texture) {
        return false;
    }
    // The half-height of 170 is twice the screen's 85, so after clipping the middle half of the
    // texture fills the whole picture.
    canvas.drawFace(-screen::halfWidth, screen::halfWidth, screen::halfWidth, screen::halfWidth, *texture);
    return true;
}

} // namespace

int blackIndex(const Palette& palette)
{
    // Searched from the last entry down, so the highest matching index wins; with no match, index
    // 0 is used.
    for (int index = Palette::size - 1; index >= 0; --index) {
        const Rgb colour = palette[index];
        if (colour.r <= 3 && colour.g == 0 && colour.b == 0) {
            return index;
        }
    }
    return 0;
}

bool usesStructures(const LevelBuffer& level)
{
    return level.planes() == 3 && !level.ignoreFloors && !level.floorsNotReal;
}

BackgroundColours backgroundColours(const View3DSources& sources, const View3DRequest& request)
{
    BackgroundColours colours;
    // Values of 256 or more mean unset: a flr of 256 gives 25.
    colours.floor = request.floorColour < noViewColour ? request.floorColour : defaultFloorColour;
    colours.ceiling = request.ceilingColour < noViewColour ? request.ceilingColour : sources.defaultCeiling;
    return colours;
}

IndexedImage render3D(const View3DSources& sources, const View3DRequest& request)
{
    return render3DCounted(sources, request).picture;
}

Rendered3D render3DCounted(const View3DSources& sources, const View3DRequest& request)
{
    const LevelBuffer& level = sources.level;
    // When the caller supplies decoded pages, the own cache is built over null and stays unused.
    PageCache ownPages(sources.decodedPages ? nullptr : sources.pages);
    PageCache& pages = sources.decodedPages ? *sources.decodedPages : ownPages;
    BackgroundColours colours = backgroundColours(sources, request);
    const Sky sky = request.sky ? skyOf(level) : Sky::DefaultCeiling;
    if (request.sky) {
        // With the sky on, cei is ignored: a black sky takes the palette's black, and the others
        // take the level's default ceiling.
        colours.ceiling = sky == Sky::Black ? blackIndex(sources.palette) : sources.defaultCeiling;
    }
    ViewCanvas canvas(paletteIndex(colours.ceiling), paletteIndex(colours.floor));
    if (request.sky && sky == Sky::Parallax) {
        drawParallaxSky(canvas, pages, level.cell(0, 0, level.height() - 1), request.facing);
    }

    const LevelCodes codes(level, sources.context, sources.seeThrough, pages.firstSprite());
    // Checked before drawWallAround, which reads the viewer's tile.
    if (!codes.inside(request.viewer.x, request.viewer.y)) {
        return {canvas.take(), canvas.faces()};
    }
    if (drawWallAround(canvas, codes, pages, request)) {
        return {canvas.take(), canvas.faces()};
    }
    const TextureGrid textures(codes, sources.listPosition);
    const ViewGrid grid = castRays(codes, textures, request.viewer, request.facing);
    const CellPainter::Setup setup{request.viewer, request.facing, usesStructures(level),
                                   floorTexturesInUse(sources.context)};
    CellPainter painter(canvas, codes, textures, grid, pages, sources.context.classes, setup);
    const ViewLimits& limits = grid.limits();
    auto paintSeen = [&](int l, int d) {
        if (grid.kindAt(l, d) != CellClass::NotSeen) {
            painter.paint(l, d);
        }
    };
    // A ray that has gone d tiles ahead has gone at most d to the side.
    for (int d = limits.depth; d >= 1; --d) {
        // Each depth row is painted from both outer edges inward and the centre cell last, so
        // cells nearer the line of sight cover those beside them. Depth 0, the viewer's own tile,
        // is never painted.
        for (int l = std::max(limits.left, -d); l <= -1; ++l) {
            paintSeen(l, d);
        }
        for (int l = std::min(limits.right, d); l >= 1; --l) {
            paintSeen(l, d);
        }
        paintSeen(0, d);
    }
    const int faces = canvas.faces();
    return {canvas.take(), faces};
}

} // namespace wolf::maps
