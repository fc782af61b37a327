/*
 * Decides whether a map code belongs to a class item, using the code's definitions lines and the
 * classes file's texts. classTest picks the test by item number: directed actors, actors, static
 * objects, doors, the second special, a class-number filter, or a plain text search in both
 * descriptions. isActor and isDrawn supply the actor and visibility rules, and the static-object
 * test combines them.
 */
#include "classtest.h"

#include "columns.h"

namespace wolf::maps {

namespace {

int leadingNumberOf(std::string_view text)
{
    // Reduced modulo 10^9 so any leading number fits an int.
    return static_cast<int>(leadingNumber(text) % 1'000'000'000);
}

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Columns 8-39 of two lines agree: consecutive codes of one actor kind.
bool sameName(const std::string& a, const std::string& b)
{
    return columnsView(a, column::nameFirst, 39) == columnsView(b, column::nameFirst, 39);
}

bool directedActor(const ClassTestContext& context, int code, int k)
{
    const std::string_view text = context.classes.itemText(k);
    if (text.empty() || !isActor(context, code)) {
        return false;
    }
    // The mark is the item text's last two characters plus a space, searched from the
    // description's second character on: text ending in "xy" matches a description holding "xy "
    // after its start.
    const std::string mark = std::string(text.substr(text.size() < 2 ? 0 : text.size() - 2)) + ' ';
    const std::string_view description = context.definitions.descriptionView(code, LineKind::Object, context.savedGame);
    return description.find(mark, 1) != std::string_view::npos;
}

} // namespace

bool isActor(const ClassTestContext& context, int code)
{
    const Definitions& definitions = context.definitions;
    const int index = definitions.lineOf(code, LineKind::Object, context.savedGame);
    // A lookup of 0 or less means no object line, and such a code is never an actor.
    if (index <= 0) {
        return false;
    }
    const std::string& line = definitions.line(index);
    const int image = numberIn(line, column::imageNumberFirst, column::imageNumberLast);
    const int symbol = numberIn(line, column::symbolFirst, column::symbolLast);
    const int classNumber = leadingNumberOf(columnsView(line, column::nameFirst, column::nameLast));

    // An imaged line with no class number counts as an actor when a neighbouring line has the same
    // name columns.
    if (image > 0 && classNumber == 0) {
        const bool before = index > 1 && sameName(line, definitions.line(index - 1));
        const bool after = index + 1 < definitions.lineCount() && sameName(line, definitions.line(index + 1));
        if (before || after) {
            return true;
        }
    }
    const int plane = code - objectOffset;
    // plane is the code relative to objectOffset; which range applies depends on savedGame.
    if (symbol < 1 && image > 0 && (context.savedGame ? inRange(plane, 384, 543) : inRange(plane, 106, 281))) {
        return true;
    }
    return classNumber == 8 || inRange(classNumber, 50, 59) || inRange(classNumber, 150, 159);
}

bool isDrawn(const ClassTestContext& context, int code, char kind)
{
    if (context.structureCategory) {
        return true;
    }
    const Definitions& definitions = context.definitions;
    if (kind == solidKind) {
        const int solid = definitions.lineOf(code, LineKind::Solid);
        if (definitions.isFloorCode(code)) {
            return solid > 0
                   && numberIn(definitions.line(solid), column::imageNumberFirst, column::imageNumberLast) > 0;
        }
        const long long start = definitions.wallImagesStart();
        // With start 10, code 3 reads page 12 for single walls and 14 for paired ones; a solid
        // line alone also makes the code drawn.
        const long long page = definitions.singleWallImages() ? code + start - 1 : code * 2LL + start - 2;
        return (page >= 0 && page < context.wallImageCount) || solid > 0;
    }
    if (kind != objectKind || code == definitions.specialObject() + objectOffset) {
        return false;
    }
    const int index = definitions.lineOf(code, LineKind::Object, context.savedGame);
    if (index <= 0) {
        return false;
    }
    const std::string& line = definitions.line(index);
    const int symbol = numberIn(line, column::symbolFirst, column::symbolLast);
    const bool hiddenCode = inRange(code, 275, 278) || inRange(code, 346, 361);
    // Lines without a symbol are drawn unless the code is in the hidden ranges, and codes 362 and
    // 363 need an image number instead; with a symbol, the symbol itself must lie outside 240–278
    // and 346–361.
    if (symbol == 0) {
        if (code == 362 || code == 363) {
            return numberIn(line, column::imageNumberFirst, column::imageNumberLast) > 0;
        }
        return !hiddenCode;
    }
    return !inRange(symbol, 240, 278) && !inRange(symbol, 346, 361);
}

bool classTest(const ClassTestContext& context, int code, int k)
{
    const Definitions& definitions = context.definitions;
    if (inRange(k, classitem::firstActorTest, classitem::lastDirectedActor)) {
        return directedActor(context, code, k);
    }
    if (k == classitem::actor) {
        return isActor(context, code);
    }
    if (k == classitem::staticObject) {
        return definitions.lineOf(code, LineKind::Object, context.savedGame) > 0 && !isActor(context, code)
               && isDrawn(context, code, objectKind);
    }
    const std::string_view solid = definitions.descriptionView(code, LineKind::Solid);
    if (k == classitem::door) {
        return contains(solid, context.classes.doorText());
    }
    if (k == classitem::secondSpecial) {
        return contains(solid, context.classes.secondSpecialText());
    }
    const std::string_view object = definitions.descriptionView(code, LineKind::Object, context.savedGame);
    if (context.classFilter) {
        const int n = *context.classFilter;
        // The object's class number is compared modulo 50, while the solid's must equal n exactly
        // and is not checked for code 0.
        return leadingNumberOf(object) % 50 == n || (code != 0 && leadingNumberOf(solid) == n);
    }
    const std::string_view text = context.classes.itemText(k);
    return contains(object, text) || contains(solid, text);
}

} // namespace wolf::maps
