/*
 * Works out once, for every code, which of four categories it belongs to (static object, actor,
 * door, floor code) and stores the answers as bits. The class tests are run only here, so the
 * statistics later just index the array.
 */
#include "codecategories.h"

#include "mapeditor/definitions/columns.h"

namespace wolf::maps {

CodeCategories::CodeCategories(const ClassTestContext& context)
    : flags_(Definitions::codeCount, 0)
    , specialObject_(context.definitions.specialObject())
{
    // The fresh context copies the definitions, classes, saved-game flag and wall image count, but
    // not the picker category, so the answers are the same whatever list is chosen.
    ClassTestContext tests(context.definitions, context.classes, context.savedGame);
    tests.wallImageCount = context.wallImageCount;
    const Definitions& definitions = context.definitions;
    for (int value = 0; value < Definitions::codeCount; ++value) {
        std::uint8_t flags = 0;
        // Objects are tested only up to lastTestedObject, and only when their entry (value +
        // objectOffset) has a definitions line. Codes past that limit keep no object flags.
        if (value <= lastTestedObject
            && definitions.lineOf(value + objectOffset, LineKind::Object, tests.savedGame) > 0) {
            if (classTest(tests, value + objectOffset, classitem::staticObject)) {
                flags |= staticFlag;
            }
            if (classTest(tests, value + objectOffset, classitem::actor)) {
                flags |= actorFlag;
            }
        }
        // A code counts as a door only if it has a solid line and passes the door test.
        if (definitions.lineOf(value, LineKind::Solid) > 0 && classTest(tests, value, classitem::door)) {
            flags |= doorFlag;
        }
        if (definitions.isFloorCode(value)) {
            flags |= floorFlag;
        }
        flags_[static_cast<std::size_t>(value)] = flags;
    }
}

} // namespace wolf::maps
