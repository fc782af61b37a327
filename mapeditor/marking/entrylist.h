#pragma once

#include "marking.h"

#include "mapeditor/definitions/definitions.h"
#include "mapeditor/mapfile/levelbuffer.h"

#include "common/image.h"

namespace wolf::maps {

// Which codes "Mark used entries" shows.
namespace usedentries {
constexpr int solidsAndObjects = 1;  // "<-"
constexpr int floorsAndCeilings = 2; // " <="
} // namespace usedentries

// The entry list: cells 0 to 895 of the code picture sheet, 16 a row (cell n
// pictures entry n: plane-0 codes 0..255, objects from 256, floor and ceiling
// structures from 640), with the markers and used-entry squares painted on
// it. Copying the sheet over it again removes them.
class EntryList {
public:
    static constexpr int width = 160;
    static constexpr int height = 560;

    explicit EntryList(const RgbImage& codeSheet);

    void restore(const RgbImage& codeSheet);
    // The marker cell of the sheet over entry cell `entry`; entries without
    // a cell are left alone.
    void paintMarker(int entry, const RgbImage& codeSheet);

    // A square in the cell of every code the level uses (bits of
    // usedentries): 9 x 9 for a defined code, 6 x 6 otherwise; a cell that
    // already shows the partner colour gets the mixed one.
    void markUsed(const LevelBuffer& level, const Definitions& definitions, int bits, bool savedGame = false);

    const RgbImage& picture() const { return picture_; }

private:
    struct SquareColours {
        Rgb own;
        Rgb partner;
        Rgb mixed;
    };
    void paintSquare(int entry, bool defined, const SquareColours& colours);

    RgbImage picture_;
};

// The overlay: the map picture with the marker drawn over every marked tile.
RgbImage overlayWithMarks(const RgbImage& mapPicture, const TileMarks& marks, const RgbImage& codeSheet);

} // namespace wolf::maps
