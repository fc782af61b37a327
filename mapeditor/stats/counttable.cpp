/*
 * Keeps a full counter array for each layer, plus the list of values whose count has become
 * nonzero, so clearing and listing touch only those values.
 */
#include "counttable.h"

#include <algorithm>

namespace wolf::maps {

CountTable::CountTable()
{
    for (std::vector<std::uint32_t>& counts : counts_) {
        counts.assign(valueCount, 0);
    }
}

void CountTable::clear()
{
    for (std::size_t layer = 0; layer < layerCount; ++layer) {
        // Only values in used_ can be nonzero, because add records a value the first time its
        // count leaves 0.
        for (const std::uint16_t value : used_[layer]) {
            counts_[layer][value] = 0;
        }
        used_[layer].clear();
    }
}

std::uint32_t CountTable::count(Layer layer, int value) const
{
    // A value out of range reads as 0 instead of indexing past the array.
    if (value < 0 || value >= valueCount) {
        return 0;
    }
    return counts_[index(layer)][static_cast<std::size_t>(value)];
}

std::vector<std::uint16_t> CountTable::usedValues(Layer layer) const
{
    // The copy is sorted because used_ holds values in the order they were first seen.
    std::vector<std::uint16_t> values = used_[index(layer)];
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace wolf::maps
