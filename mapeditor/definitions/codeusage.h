#pragma once

#include "definitions.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wolf::maps {

// The statistics' name of a code that has no definition.
constexpr const char* notInListText = "-not in list-";

// How often one code occurs in a plane, and its name from the definitions.
struct CodeUse {
    int code = 0;
    int count = 0;
    std::string name; // notInListText when the code has no line
    bool defined = false;

    bool operator==(const CodeUse&) const = default;
};

// Every code other than 0 in a plane, in rising order. Plane 0 holds walls,
// doors and floor codes (solid lines); plane 1 objects (object lines, whose
// codes the definitions keep + 256).
std::vector<CodeUse> countCodes(std::span<const std::uint16_t> plane, bool objects, const Definitions& definitions);

} // namespace wolf::maps
