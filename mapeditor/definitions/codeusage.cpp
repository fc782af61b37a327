/*
 * Counts every code other than 0 in one map plane and pairs each with its name from the
 * definitions. The std::map both counts and sorts, so the result comes out in rising code order.
 * Object codes are looked up 256 higher, where the definitions keep them.
 */
#include "codeusage.h"

#include <map>

namespace wolf::maps {

std::vector<CodeUse> countCodes(std::span<const std::uint16_t> plane, bool objects, const Definitions& definitions)
{
    std::map<int, int> counts;
    for (const std::uint16_t code : plane) {
        if (code != 0) {
            ++counts[code];
        }
    }
    std::vector<CodeUse> uses;
    for (const auto& [code, count] : counts) {
        const int lookup = objects ? code + Definitions::specialObjectSymbol : code;
        const LineKind kind = objects ? LineKind::Object : LineKind::Solid;
        // lineOf gives 0 for no line and -1 for a table entry past the last line; both count as
        // undefined and get notInListText.
        const bool defined = definitions.lineOf(lookup, kind) > 0;
        uses.push_back({code, count, defined ? definitions.description(lookup, kind) : notInListText, defined});
    }
    return uses;
}

} // namespace wolf::maps
