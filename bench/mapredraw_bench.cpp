/*
 * Times drawing the whole picture of a largest-size level with the map painter, against a floor
 * that only copies the same number of tile pixels. The painter's inputs are all built in code:
 * definitions of walls, doors, floors, statics and guards; classes; a symbol sheet; a page file of
 * 126 walls; a palette; and a level of mixed codes from a fixed pseudo-random sequence. Only
 * drawLevel runs inside the timed loop. All setup happens before it, including drawing the wall
 * tiles into the code pictures.
 */
#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/definitions.h"
#include "mapeditor/mapfile/levelbuffer.h"
#include "mapeditor/view/mappicture.h"
#include "mapeditor/view/sheetcells.h"

#include "common/numbertext.h"
#include "pageeditor/pagefile/pagebuilder.h"
#include "pageeditor/pagefile/pagefile.h"
#include "pageeditor/pagefile/wallcodec.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace wolf;
using namespace wolf::maps;

constexpr int levelSide = LevelBuffer::maxSide; // 286 x 286 tiles, 2574 x 2574 pixels

// Builds one fixed-width definitions line. It holds the code right-aligned in 6, a kind character
// and the name padded or cut to 22 characters. Then come six spaces, a zero right-aligned in 8, a
// space and the symbol right-aligned in 4.
std::string definitionLine(int code, char kind, const std::string& name, int symbol = 0)
{
    std::string padded = name;
    padded.resize(22, ' ');
    return rightAligned6(code) + kind + padded + "      " + rightAligned8(0) + " " + rightAligned4(symbol);
}

// Walls, doors, floor codes, statics and guards, as a game's definitions have them.
Definitions benchDefinitions()
{
    std::vector<std::string> lines{"QT2  0"};
    for (int code = 1; code < 64; ++code) {
        lines.push_back(definitionLine(code, ' ', "Wall " + std::to_string(code)));
    }
    for (int code = 90; code <= 101; ++code) {
        lines.push_back(definitionLine(code, ' ', "Door"));
    }
    for (int code = 106; code <= 143; ++code) {
        lines.push_back(definitionLine(code, ' ', "Floor", code));
    }
    for (int code = 23; code <= 70; ++code) {
        // Statics are listed at their level codes plus 256, so 23–70 become 279–326, with kind
        // '_'. These are the object codes that benchLevel writes into plane 1.
        lines.push_back(definitionLine(code + 256, '_', "21 Static"));
    }
    for (int code = 108; code <= 115; ++code) {
        lines.push_back(definitionLine(code + 256, '_', "51 Guard"));
    }
    return Definitions(lines);
}

Classes benchClasses()
{
    // 21 generic lines and then "Door" and "Hidden", which makes 23 class lines.
    std::vector<std::string> lines(21, "Class");
    lines.emplace_back("Door");
    lines.emplace_back("Hidden");
    return Classes(lines);
}

// Cells with a black frame, so objects drawn through their masks leave the
// frame's pixels to the tile beneath.
RgbImage benchSymbols()
{
    RgbImage symbols(sheet::width, sheet::height);
    for (int n = 0; n < sheet::cellCount; ++n) {
        // Each cell is filled one pixel in from its edge with a 7 × 7 square, which leaves the
        // frame. Cell 14, for example, gets (14, 2, 90).
        fillRect(symbols, cellX(n) + 1, cellY(n) + 1, 7, 7,
                 Rgb{static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n / 7), 90});
    }
    return symbols;
}

page::PageFile benchPages()
{
    page::PageContents contents;
    for (int page = 0; page < 126; ++page) {
        IndexedImage wall(64, 64);
        for (std::size_t i = 0; i < wall.pixels.size(); ++i) {
            // Pixel values run from 1 to 250 and are never 0; for example, page 3, pixel 40 gives
            // 283 % 250 + 1 = 34.
            wall.pixels[i] = static_cast<std::uint8_t>((i * 7 + static_cast<std::size_t>(page)) % 250 + 1);
        }
        contents.walls.push_back(page::wallColumns(wall));
    }
    contents.sounds.push_back(Bytes(16, 128));
    // The built bytes are read back through readPageFile, so the painter gets a PageFile produced
    // by the reader.
    return page::readPageFile(page::buildPageFile(contents), "VSWAP.BEN");
}

// Mixed codes from a fixed sequence: walls, doors and floor codes, objects on
// a third of the tiles, some of them inside walls.
LevelBuffer benchLevel()
{
    LevelBuffer level;
    level.setSize(levelSide, levelSide);
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t range) {
        // A linear congruential step from the fixed seed 12345, so every run draws the same level.
        // next(r) takes the high bits modulo r.
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16) % range;
    };
    for (int y = 0; y < levelSide; ++y) {
        for (int x = 0; x < levelSide; ++x) {
            const std::uint32_t kind = next(100);
            // About 40% walls (1–63), 5% doors (90–101) and 55% floors (106–143); for example,
            // next(12) gives 0–11 and so doors 90–101.
            const auto wall = static_cast<std::uint16_t>(kind < 40   ? 1 + next(63)
                                                         : kind < 45 ? 90 + next(12)
                                                                     : 106 + next(38));
            level.setCell(0, x, y, wall);
            const std::uint32_t object = next(100);
            // About 25% statics (23–70), 8% guards (108–115) and the rest empty.
            level.setCell(1, x, y,
                          static_cast<std::uint16_t>(object < 25   ? 23 + next(48)
                                                     : object < 33 ? 108 + next(8)
                                                                   : 0));
        }
    }
    return level;
}

// The floor of the redraw: as many pixels as the picture of a 286 x 286
// level, copied one tile row at a time from ready tiles.
void BM_MapRedraw_Copy(benchmark::State& state)
{
    // 64 ready tiles of 81 pixels each, read as tilePitch rows of tilePitch pixels.
    std::vector<Rgb> tiles(64 * 81);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i] = Rgb{static_cast<std::uint8_t>(i), 0, 0};
    }
    RgbImage picture(levelSide * tilePitch, levelSide * tilePitch);
    for (auto _ : state) {
        for (int y = 0; y < levelSide; ++y) {
            for (int x = 0; x < levelSide; ++x) {
                // The tile is chosen by (x + y) % 64, so neighbouring tiles are copied from
                // different sources.
                const Rgb* source = &tiles[static_cast<std::size_t>((x + y) % 64) * 81];
                Rgb* target = &picture.pixels[static_cast<std::size_t>(y * tilePitch) * picture.width
                                              + static_cast<std::size_t>(x * tilePitch)];
                // One memcpy per pixel row; then target moves down one full picture width to the
                // same tile's next row.
                for (int row = 0; row < tilePitch; ++row) {
                    std::memcpy(target, source + row * tilePitch, tilePitch * sizeof(Rgb));
                    target += picture.width;
                }
            }
        }
        benchmark::DoNotOptimize(picture.pixels.data());
        benchmark::ClobberMemory();
    }
    // Items are tiles, so the per-tile rate compares directly with BM_MapRedraw.
    state.SetItemsProcessed(state.iterations() * levelSide * levelSide);
}
BENCHMARK(BM_MapRedraw_Copy)->Unit(benchmark::kMillisecond);

// The whole picture of a 286 x 286 level of mixed codes, objects over walls
// and floors, from the painter's ready tiles.
void BM_MapRedraw(benchmark::State& state)
{
    const Definitions definitions = benchDefinitions();
    const Classes classes = benchClasses();
    const CodeContext context(definitions, classes);
    const page::PageFile pageFile = benchPages();
    Palette palette;
    for (int i = 0; i < Palette::size; ++i) {
        // Each index gets its own red and green values; index 10, for example, gives (10, 245,
        // 40).
        palette.set(i, Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), 40});
    }
    const PagePictures pages = buildPagePictures(pageFile, palette, false);
    CodePictures pictures(benchSymbols(), context);
    // Wall tiles are drawn into the code pictures from the page pictures before the painter is
    // built.
    pictures.drawWallTiles(pages, context);
    // The painter is given the page pictures by address, so pages must outlive it.
    const MapPainter painter(context, pictures, &pages);
    const LevelBuffer level = benchLevel();
    RgbImage picture;
    for (auto _ : state) {
        painter.drawLevel(level, EditLayer::Walls, picture);
        benchmark::DoNotOptimize(picture.pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * levelSide * levelSide);
}
BENCHMARK(BM_MapRedraw)->Unit(benchmark::kMillisecond);

} // namespace
