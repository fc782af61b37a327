/*
 * Reads the fields of plane-0 and object lines in the definitions and turns codes into page and
 * sprite numbers. CodeContext binds the definitions, the classes texts and the file kind for the
 * lookups. The free functions combine those lookups into the image-number, double-page,
 * single-page and door-table rules.
 */
#include "codepages.h"

#include "mapeditor/definitions/columns.h"

namespace wolf::maps {

int CodeContext::numberInLine(int code, LineKind kind, int from, int to) const
{
    const int index = definitions.lineOf(code, kind, savedGame);
    // lineOf returns an index above 0 when the line exists; any other value reads as 0.
    return index > 0 ? numberIn(definitions.line(index), from, to) : 0;
}

int CodeContext::solidSymbol(int code) const
{
    return numberInLine(code, LineKind::Solid, column::symbolFirst, column::symbolLast);
}

int CodeContext::objectSymbol(int entry) const
{
    return numberInLine(entry, LineKind::Object, column::symbolFirst, column::symbolLast);
}

int CodeContext::solidImageNumber(int code) const
{
    return numberInLine(code, LineKind::Solid, column::imageNumberFirst, column::imageNumberLast);
}

int CodeContext::objectImageNumber(int entry) const
{
    return numberInLine(entry, LineKind::Object, column::imageNumberFirst, column::imageNumberLast);
}

bool CodeContext::hasObjectLine(int entry) const
{
    return definitions.lineOf(entry, LineKind::Object, savedGame) > 0;
}

bool CodeContext::isDoor(int code) const
{
    // A code counts as a door when its plane-0 description contains the classes file's door text.
    return contains(definitions.description(code, LineKind::Solid), classes.doorText());
}

bool CodeContext::isSecondSpecial(int code) const
{
    return contains(definitions.description(code, LineKind::Solid), classes.secondSpecialText());
}

int displayedCode(const CodeContext& context, int code)
{
    // Only code 85 in Spear of Destiny definitions changes; every other code is returned
    // unchanged.
    return context.definitions.spear() && code == 85 ? 21 : code;
}

std::optional<int> doorTablePage(int code, int firstSprite)
{
    switch (code) {
    case 90:
        // The page is counted back from the first sprite page; with firstSprite 106, code 90 gives
        // 99 and code 101 gives 102.
        return firstSprite - 7;
    case 91:
        return firstSprite - 8;
    case 92:
    case 94:
    case 96:
    case 97:
    case 98:
    case 99:
        return firstSprite - 1;
    case 93:
    case 95:
        return firstSprite - 2;
    case 100:
        return firstSprite - 3;
    case 101:
        return firstSprite - 4;
    default:
        return std::nullopt;
    }
}

SolidPages solidPages(const CodeContext& context, int code, bool lightSide, int firstSprite)
{
    const Definitions& definitions = context.definitions;
    const int image = context.solidImageNumber(code);
    const bool door = context.isDoor(code);
    const bool floor = definitions.isFloorCode(code);
    const int start = definitions.wallImagesStart();
    SolidPages pages;
    if (floor && image > 0) {
        // A floor code with image number 30012 uses page 12 and ceiling page 3; with image 12 only
        // the page is set and ceilingPage stays -1.
        pages.page = image % pageNumberRange;
        if (image >= pageNumberRange) {
            pages.ceilingPage = image / pageNumberRange;
        }
        return pages;
    }
    if (definitions.singleWallImages()) {
        // One page per code: without an image number, code 5 with wall images starting at 0 takes
        // page 4.
        pages.page = image > 0 ? image % pageNumberRange : start + code - 1;
        return pages;
    }
    if (image > 0) {
        // With an image number, doors and light sides use its page and dark sides use the next
        // one.
        pages.page = image % pageNumberRange + (door || lightSide ? 0 : 1);
    } else if (!door) {
        // Two pages per code, light side first: code 5 with a start of 0 gives page 8 lit and page
        // 9 dark.
        pages.page = start + 2 * (code - 1) + (lightSide ? 0 : 1);
    } else if (ownSymbol(context.solidSymbol(code))) {
        // A door with a symbol of its own is pictured by page 0.
        pages.page = 0;
    } else {
        // A door outside 90..101 without an image number gets page -1.
        pages.page = doorTablePage(code, firstSprite).value_or(-1);
    }
    return pages;
}

std::optional<int> objectSprite(const CodeContext& context, int entry, int firstSprite, int firstSound)
{
    const int image = context.objectImageNumber(entry) % pageNumberRange;
    // The image number counts as a sprite only while its page lies before the first sound page;
    // with firstSprite 106 and firstSound 500, image 10 is used because 116 < 500.
    if (image > 0 && firstSprite + image < firstSound) {
        return image;
    }
    if (entry >= 279 && entry <= 345) {
        // Entry 279 gives sprite 2 with no shift, and 1 with a shift of 1.
        return entry - 277 - context.spriteShift;
    }
    return std::nullopt;
}

} // namespace wolf::maps
