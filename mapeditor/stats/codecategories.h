#pragma once

#include "mapeditor/definitions/classtest.h"

#include <cstdint>
#include <vector>

namespace wolf::maps {

// What the statistics ask of every code, decided once for the definitions and
// classes in use: the class tests search texts, and a recount after every
// edit must not run them for all 65,424 codes again.
class CodeCategories {
public:
    // Object values whose entry (value + 256) the totals test.
    static constexpr int lastTestedObject = 65423;
    // The pushwall marker lies inside a wall by design.
    static constexpr int pushwallObject = 98;

    // The statistics do not depend on the picker list chosen, so the context's
    // category is ignored; its saved-game flag is kept.
    explicit CodeCategories(const ClassTestContext& context);

    bool isStaticObject(int objectValue) const { return has(objectValue, staticFlag); }
    bool isActor(int objectValue) const { return has(objectValue, actorFlag); }
    bool isDoor(int code) const { return has(code, doorFlag); }
    bool isFloorCode(int code) const { return has(code, floorFlag); }
    // The plane value of the "null" object (symbol 256), 0 when there is none.
    int specialObject() const { return specialObject_; }

private:
    static constexpr std::uint8_t staticFlag = 1, actorFlag = 2, doorFlag = 4, floorFlag = 8;
    bool has(int value, std::uint8_t flag) const
    {
        return value >= 0 && value < static_cast<int>(flags_.size())
               && (flags_[static_cast<std::size_t>(value)] & flag) != 0;
    }

    std::vector<std::uint8_t> flags_;
    int specialObject_ = 0;
};

} // namespace wolf::maps
