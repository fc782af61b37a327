#pragma once

#include "classes.h"
#include "definitions.h"

#include <optional>

namespace wolf::maps {

// Class list positions with tests of their own.
namespace classitem {
constexpr int firstActorTest = 13; // 13 to 16: actors whose description carries the item's mark
constexpr int lastDirectedActor = 16;
constexpr int actor = 17;
constexpr int staticObject = 18;
constexpr int door = 21;
constexpr int secondSpecial = 22;
} // namespace classitem

// What the class and drawn tests need to know beyond the definitions.
struct ClassTestContext {
    ClassTestContext(const Definitions& definitionsInUse, const Classes& classesInUse, bool showingSavedGame = false)
        : definitions(definitionsInUse)
        , classes(classesInUse)
        , savedGame(showingSavedGame)
    {
    }

    const Definitions& definitions;
    const Classes& classes;
    bool savedGame = false;         // a saved game is shown, not a map file
    std::optional<int> classFilter; // the class number filter of selection
    bool structureCategory = false; // the floors or ceilings category is chosen
    int wallImageCount = 0;         // wall pages of the page file (0 without one)
};

// Whether code `code` (objects + 256) belongs to item `k` of the class list.
bool classTest(const ClassTestContext& context, int code, int k);

// Whether the object line of `code` describes an actor (a moving enemy).
bool isActor(const ClassTestContext& context, int code);

// Whether the code has a picture of its own for the given kind (a blank or
// "_" kind mark).
bool isDrawn(const ClassTestContext& context, int code, char kind);

} // namespace wolf::maps
