/*
 * Answers the 3D view's questions about plane-0 codes and caches the answers. factsLookedUp stores
 * each code's SolidFacts on first use, in a flat array for codes below 256 and in a hash map for
 * larger codes. lookUp derives the facts from the definitions, the door test, the see-through
 * flags and the page columns of the code's line.
 */
#include "levelcodes.h"

#include "mapeditor/definitions/columns.h"

namespace wolf::maps {

namespace {

constexpr int extraPageFirst = 32, extraPageLast = 35;
constexpr int framePageFirst = 36, framePageLast = 39;
// Without frame numbers a door's walls show the page six before the sprites
// (the light door-side picture of the standard games).
constexpr int defaultFrameDistance = 6;

} // namespace

LevelCodes::LevelCodes(const LevelBuffer& level, const CodeContext& context, const std::vector<bool>& seeThrough,
                       int firstSprite)
    : level_(level)
    , context_(context)
    , seeThrough_(seeThrough)
    , firstSprite_(firstSprite)
    , flatFacts_(flatCodes)
    , flatKnown_(flatCodes, 0)
{
}

bool LevelCodes::holdsObject(int x, int y) const
{
    const std::uint16_t value = object(x, y);
    // The definitions' special object counts as empty, just like 0.
    return value != 0 && value != context_.definitions.specialObject();
}

const SolidFacts& LevelCodes::factsLookedUp(std::uint16_t code) const
{
    if (code < flatCodes) {
        // flatKnown_ marks the filled slots, since a default SolidFacts cannot tell a code not yet
        // looked up from one whose facts are all false.
        if (!flatKnown_[code]) {
            flatFacts_[code] = lookUp(code);
            flatKnown_[code] = 1;
        }
        return flatFacts_[code];
    }
    auto found = facts_.find(code);
    if (found == facts_.end()) {
        found = facts_.emplace(code, lookUp(code)).first;
    }
    return found->second;
}

SolidFacts LevelCodes::lookUp(std::uint16_t code) const
{
    SolidFacts facts;
    const Definitions& definitions = context_.definitions;
    facts.floor = code != 0 && definitions.isFloorCode(code);
    facts.door = context_.isDoor(code);
    facts.seeThrough = seeThrough(code);

    const int index = definitions.lineOf(code, LineKind::Solid, context_.savedGame);
    const std::string& line = index > 0 ? definitions.line(index) : std::string();
    facts.extraPage = index > 0 ? numberIn(line, extraPageFirst, extraPageLast) : 0;
    const int frame = index > 0 ? numberIn(line, framePageFirst, framePageLast) : 0;
    if (facts.extraPage + frame != 0) {
        // The frame page is rounded down to the parity of the first sprite page: with first sprite
        // 106, frame 41 becomes 40 and frame 40 stays 40.
        facts.framePage = (firstSprite_ - frame) % 2 != 0 ? frame - 1 : frame;
    } else {
        // With neither column set, a first sprite page of 106 gives frame page 100.
        facts.framePage = firstSprite_ - defaultFrameDistance;
    }
    return facts;
}

} // namespace wolf::maps
