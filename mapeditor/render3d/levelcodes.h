#pragma once

#include "mapeditor/mapfile/levelbuffer.h"
#include "mapeditor/view/codepages.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace wolf::maps {

// What the 3D view asks of a plane-0 code, looked up once per code and
// render (the definitions lookups search texts).
struct SolidFacts {
    bool floor = false;      // a floor code; code 0 is none while rendering
    bool door = false;       // its name contains the door text
    bool seeThrough = false; // wall page code - 1 has transparent pixels
    int framePage = 0;       // the page a wall next to this door shows
    int extraPage = 0;       // columns 32-35 of its line
};

// The level's planes and the facts of their codes. Reads only inside the
// level; a level of two planes has no structures.
class LevelCodes {
public:
    // `seeThrough` holds one flag per wall page (may be empty);
    // `firstSprite` is the page file's first sprite page (0 without one).
    LevelCodes(const LevelBuffer& level, const CodeContext& context, const std::vector<bool>& seeThrough,
               int firstSprite);

    int width() const { return level_.width(); }
    int height() const { return level_.height(); }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }

    std::uint16_t solid(int x, int y) const { return level_.cell(0, x, y); }
    // Plane 0's row y: width() codes.
    const std::uint16_t* solidRow(int y) const { return level_.row(0, y); }
    // The plane-1 value; 0 for a level without objects plane.
    std::uint16_t object(int x, int y) const { return level_.planes() > 1 ? level_.cell(1, x, y) : 0; }
    std::uint16_t structure(int x, int y) const { return level_.planes() > 2 ? level_.cell(2, x, y) : 0; }
    // An object other than the special (null) object.
    bool holdsObject(int x, int y) const;

    const SolidFacts& facts(std::uint16_t code) const
    {
        if (code < flatCodes && flatKnown_[code]) {
            return flatFacts_[code];
        }
        return factsLookedUp(code);
    }
    bool isFloor(std::uint16_t code) const { return facts(code).floor; }
    // facts(code).seeThrough without looking up the rest.
    bool seeThrough(std::uint16_t code) const
    {
        return code >= 1 && code <= seeThrough_.size() && seeThrough_[code - 1U];
    }

    const CodeContext& context() const { return context_; }
    int firstSprite() const { return firstSprite_; }

private:
    SolidFacts lookUp(std::uint16_t code) const;
    const SolidFacts& factsLookedUp(std::uint16_t code) const;

    const LevelBuffer& level_;
    const CodeContext& context_;
    const std::vector<bool>& seeThrough_;
    int firstSprite_;
    // Plane-0 codes are nearly always small: those are looked up in a flat
    // table, the rest in a map.
    static constexpr std::size_t flatCodes = 256;
    mutable std::vector<SolidFacts> flatFacts_;
    mutable std::vector<std::uint8_t> flatKnown_;
    mutable std::unordered_map<std::uint16_t, SolidFacts> facts_;
};

} // namespace wolf::maps
