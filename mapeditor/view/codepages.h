#pragma once

#include "mapeditor/definitions/classes.h"
#include "mapeditor/definitions/definitions.h"

#include <optional>

namespace wolf::maps {

// An image number holds up to two page numbers as A x 10000 + B.
constexpr int pageNumberRange = 10000;

// What the picture rules read besides the pages: the definitions, the
// classes file's door and second special texts, and the open file's kind.
struct CodeContext {
    CodeContext(const Definitions& definitionsInUse, const Classes& classesInUse)
        : definitions(definitionsInUse)
        , classes(classesInUse)
    {
    }

    const Definitions& definitions;
    const Classes& classes;
    bool savedGame = false; // a saved game is shown instead of a map file
    // Version 1.0 data has no death-cam sprite, so its static objects' sprites
    // come one page earlier.
    int spriteShift = 0;

    int solidSymbol(int code) const;
    int objectSymbol(int entry) const;
    // The image number field (columns 36-43) of the plane-0 or object line.
    int solidImageNumber(int code) const;
    int objectImageNumber(int entry) const;
    bool hasObjectLine(int entry) const;
    bool isDoor(int code) const;
    bool isSecondSpecial(int code) const;

private:
    // The number in columns from..to of the code's line of that kind; 0
    // without a line.
    int numberInLine(int code, LineKind kind, int from, int to) const;
};

// A symbol of its own: anything but 0 (automatic) and the empty background.
inline bool ownSymbol(int symbol)
{
    return symbol != 0 && symbol != 256;
}

// Spear of Destiny shows plane-0 code 85 as code 21.
int displayedCode(const CodeContext& context, int code);

// The page of a door without an image number, counted back from the first
// sprite page; nothing for codes outside 90..101.
std::optional<int> doorTablePage(int code, int firstSprite);

// The page that pictures plane-0 code `code` (light or dark side), by the
// image number, the double- or single-page rule and the door table.
struct SolidPages {
    int page = -1;
    int ceilingPage = -1; // floor codes with a ceiling page (image number above 9999)
};
SolidPages solidPages(const CodeContext& context, int code, bool lightSide, int firstSprite);

// The sprite number (counted from the first sprite page) of object entry
// `entry` (plane value + 256): its image number when that names a sprite,
// else entries 279..345 take entry - 277 - shift; nothing otherwise.
std::optional<int> objectSprite(const CodeContext& context, int entry, int firstSprite, int firstSound);

} // namespace wolf::maps
