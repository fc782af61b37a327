#include "levelcontents.h"

namespace wolf::check {

namespace {

bool within(std::uint16_t code, int first, int last)
{
    return code >= first && code <= last;
}

// Easy, medium and hard actors; the mutants' medium and hard codes lie apart
// from the rest.
bool isActor(std::uint16_t code)
{
    return within(code, 106, 227) || within(code, 234, 241) || within(code, 252, 259);
}

} // namespace

LevelContents countLevelContents(std::span<const std::uint16_t> walls, std::span<const std::uint16_t> objects,
                                 bool spear)
{
    LevelContents contents;
    const int lastStatic = spear ? 74 : 72;
    for (const std::uint16_t code : objects) {
        contents.playerStarts += within(code, 19, 22) ? 1 : 0;
        contents.statics += within(code, 23, lastStatic) ? 1 : 0;
        contents.actors += isActor(code) ? 1 : 0;
    }
    for (const std::uint16_t code : walls) {
        contents.doors += within(code, 90, 101) ? 1 : 0;
    }
    return contents;
}

} // namespace wolf::check
