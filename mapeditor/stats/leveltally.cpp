/*
 * Provides the uniform-row test and the merge of the small per-part counters into the CountTable.
 */
#include "leveltally.h"

namespace wolf::maps {

bool LevelTally::uniform(const std::uint16_t* row, int width)
{
    // An empty row is not uniform, so addRow falls through to its loops, which then add nothing.
    if (width < 1) {
        return false;
    }
    // Without stopping early: the loop then runs on whole vectors.
    std::uint16_t differences = 0;
    for (int x = 1; x < width; ++x) {
        // Each value is XORed with the first, so any difference leaves a bit set. For 5, 5, 7: 5^7
        // = 2, which is not uniform.
        differences |= static_cast<std::uint16_t>(row[x] ^ row[0]);
    }
    return differences == 0;
}

void LevelTally::finish()
{
    for (std::size_t layer = 0; layer < CountTable::layerCount; ++layer) {
        const auto which = static_cast<CountTable::Layer>(layer);
        for (std::size_t value = 0; value < smallValues; ++value) {
            std::uint32_t count = 0;
            for (std::size_t index = 0; index < partCount; ++index) {
                count += part(which, index)[value];
            }
            // Zero sums are skipped, so only values seen in the level reach the table's used list.
            // For example, part counts 2, 0, 1, 0 add 3.
            if (count != 0) {
                table_.add(which, static_cast<std::uint16_t>(value), count);
            }
        }
    }
}

} // namespace wolf::maps
