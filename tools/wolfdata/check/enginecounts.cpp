/*
 * Looks up the counts a game is built with by exact lower-case extension; an unknown extension
 * such as .sdm gives no counts.
 */
#include "enginecounts.h"

#include <map>

namespace wolf::check {

std::optional<EngineCounts> engineCounts(const std::string& extension)
{
    static const std::map<std::string, EngineCounts> counts{
        {".wl1", {156, 288, 87, 436}},
        {".wl3", {149, 288, 87, 436}},
        {".wl6", {149, 288, 87, 436}},
        {".sod", {169, 267, 81, std::nullopt}},
    };
    const auto found = counts.find(extension);
    return found == counts.end() ? std::nullopt : std::optional(found->second);
}

} // namespace wolf::check
