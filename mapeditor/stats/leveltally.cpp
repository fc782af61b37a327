#include "leveltally.h"

#include <algorithm>

namespace wolf::maps {

bool LevelTally::uniform(const std::uint16_t* row, int width)
{
    return width > 0 && std::all_of(row, row + width, [first = row[0]](std::uint16_t v) { return v == first; });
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
            if (count != 0) {
                table_.add(which, static_cast<std::uint16_t>(value), count);
            }
        }
    }
}

} // namespace wolf::maps
