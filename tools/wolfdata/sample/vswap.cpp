/*
 * Draws the sample game's walls, doors and sprites and three tones, and packs them into one VSWAP
 * file through PageContents and buildPageFile. Walls are six brick patterns, each pushed plain and
 * with shade 2, followed by four door images in shades 0 and 1; wallColumns turns all of them into
 * columns. Sprites start as a fully transparent 64 × 64 image, get filled rectangles, and are
 * encoded with tight packing: four objects first, then eight guard views.
 */
#include "../samplegame.h"

#include "pageeditor/pagefile/pagebuilder.h"
#include "pageeditor/pagefile/spritecodec.h"
#include "pageeditor/pagefile/spriteencoder.h"
#include "pageeditor/pagefile/wallcodec.h"

#include "common/files.h"

#include <cmath>
#include <string>

namespace wolf::cli {

namespace {

using namespace wolf::page;

constexpr int side = 64;

// Bricks of two shades with mortar lines; the dark variant of a pair is the
// same pattern a few palette steps darker, as the games pair their walls.
IndexedImage brickWall(std::uint8_t brick, std::uint8_t mortar, int shade)
{
    IndexedImage wall(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int row = y / 8;
            // Mortar is the last row of each 8-row course plus every 16th column, shifted by 8 on
            // odd courses so the joints alternate.
            const bool line = y % 8 == 7 || (x + (row % 2) * 8) % 16 == 15;
            const int speckle = (x * 7 + y * 13) % 5 == 0 ? 1 : 0;
            // Shade is added last, so mortar darkens too: brick 16, mortar 25 and shade 2 give 18
            // for brick, 19 when speckled, and 27 for mortar.
            wall.set(x, y, static_cast<std::uint8_t>((line ? mortar : brick + speckle) + shade));
        }
    }
    return wall;
}

// A door: vertical planks with a handle, or the plain jamb beside it.
IndexedImage doorImage(std::uint8_t wood, bool jamb, int shade)
{
    IndexedImage door(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Planks alternate between wood and wood + 1 every 8 columns.
            std::uint8_t index = static_cast<std::uint8_t>(wood + ((x / 8) % 2));
            if (jamb) {
                // The jamb ignores wood: columns 0 to 3 and 60 to 63 take one index, and the
                // middle takes another.
                index = static_cast<std::uint8_t>(x < 4 || x > 59 ? 24 : 28);
            } else if (x >= 50 && x <= 53 && y >= 30 && y <= 33) {
                index = 14;
            }
            door.set(x, y, static_cast<std::uint8_t>(index + shade));
        }
    }
    return door;
}

IndexedImage emptySprite()
{
    // Only what is filled in afterwards is drawn; everything else stays transparentIndex.
    return IndexedImage(side, side, transparentIndex);
}

// Both corners are inclusive, so a rectangle from 22 to 41 is 20 pixels wide.
void fillRect(IndexedImage& picture, int x0, int y0, int x1, int y1, std::uint8_t index)
{
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            picture.set(x, y, index);
        }
    }
}

IndexedImage barrel()
{
    IndexedImage sprite = emptySprite();
    fillRect(sprite, 22, 36, 41, 63, 102);
    for (int y : {40, 50, 60}) {
        fillRect(sprite, 22, y, 41, y, 24);
    }
    return sprite;
}

IndexedImage lamp()
{
    IndexedImage sprite = emptySprite();
    fillRect(sprite, 31, 0, 32, 10, 24);
    fillRect(sprite, 24, 11, 39, 16, 14);
    return sprite;
}

IndexedImage table()
{
    IndexedImage sprite = emptySprite();
    fillRect(sprite, 12, 44, 51, 47, 103);
    fillRect(sprite, 14, 48, 16, 63, 104);
    fillRect(sprite, 47, 48, 49, 63, 104);
    return sprite;
}

IndexedImage plant()
{
    IndexedImage sprite = emptySprite();
    fillRect(sprite, 26, 52, 37, 63, 104);
    for (int leaf = 0; leaf < 6; ++leaf) {
        // Six leaves, each 3 pixels wide and 4 apart, reach from y 30, 34 or 38 down to 51, just
        // above the pot.
        fillRect(sprite, 20 + leaf * 4, 30 + (leaf % 3) * 4, 22 + leaf * 4, 51,
                 static_cast<std::uint8_t>(2 + leaf % 2));
    }
    return sprite;
}

// A guard seen from one of eight directions: the body turns by shifting the
// lighter side and the face across the figure.
IndexedImage guardView(int direction)
{
    IndexedImage sprite = emptySprite();
    fillRect(sprite, 26, 8, 37, 19, 102);  // head
    fillRect(sprite, 22, 20, 41, 45, 108); // uniform
    fillRect(sprite, 24, 46, 29, 63, 109); // legs
    fillRect(sprite, 34, 46, 39, 63, 109);
    // The face moves 3 pixels per direction modulo 12: directions 0 to 3 give 26, 29, 32 and 35,
    // and directions 5 to 7 repeat 29, 32 and 35.
    const int face = 26 + (direction * 3) % 12;
    if (direction != 4) { // from behind there is no face
        fillRect(sprite, face, 12, face + 1, 13, 0);
    }
    // The lighter stripe moves 2 pixels per direction, from columns 22 to 23 at direction 0 to
    // columns 36 to 37 at direction 7.
    fillRect(sprite, 22 + direction * 2, 24, 23 + direction * 2, 40, 110);
    return sprite;
}

Bytes tone(int length, double period, int volume)
{
    Bytes samples(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const double fade = 1.0 - static_cast<double>(i) / length;
        samples[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(128 + std::lround(volume * fade * std::sin(i * 6.283185307 / period)));
    }
    return samples;
}

} // namespace

void writeSampleVswap(const SampleGameOptions& options)
{
    PageContents contents;
    const std::uint8_t bricks[][2] = {{16, 25}, {4, 30}, {100, 24}, {96, 27}, {112, 26}, {20, 29}};
    for (const auto& [brick, mortar] : bricks) {
        contents.walls.push_back(wallColumns(brickWall(brick, mortar, 0)));
        contents.walls.push_back(wallColumns(brickWall(brick, mortar, 2)));
    }
    // Door images last: door, jamb, elevator door, locked door, two shades each.
    for (const auto& [wood, jamb] : {std::pair{104, false}, {104, true}, {20, false}, {96, false}}) {
        contents.walls.push_back(wallColumns(doorImage(static_cast<std::uint8_t>(wood), jamb, 0)));
        contents.walls.push_back(wallColumns(doorImage(static_cast<std::uint8_t>(wood), jamb, 1)));
    }
    for (const IndexedImage& object : {barrel(), lamp(), table(), plant()}) {
        contents.sprites.push_back(encodeSprite(object, Packing::Tight));
    }
    for (int direction = 0; direction < 8; ++direction) {
        contents.sprites.push_back(encodeSprite(guardView(direction), Packing::Tight));
    }
    contents.sounds = {tone(1800, 9.0, 90), tone(5200, 23.0, 70), tone(700, 5.0, 110)};
    contents.spareSoundEntries = 8;
    const std::string extension = options.spear ? ".SOD" : ".WL6";
    writeFileAtomic(options.dir / ("VSWAP" + extension), buildPageFile(contents));
}

} // namespace wolf::cli
