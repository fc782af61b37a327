#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace wolf::maps {

// How often every value 0..65535 occurs as a plane-0 code, as an object, as a
// floor structure (low byte of plane 2) and as a ceiling structure (high
// byte). It remembers which values it has counted, so clearing it and reading
// it cost as much as the values used, not 65,536 of each.
class CountTable {
public:
    enum class Layer { Walls, Objects, Floors, Ceilings };
    static constexpr int layerCount = 4;
    static constexpr int valueCount = 65536;

    CountTable();

    void clear();
    void add(Layer layer, std::uint16_t value, std::uint32_t times = 1)
    {
        std::uint32_t& count = counts_[index(layer)][value];
        if (count == 0) {
            used_[index(layer)].push_back(value);
        }
        count += times;
    }

    std::uint32_t count(Layer layer, int value) const;
    // The values counted at least once, in rising order.
    std::vector<std::uint16_t> usedValues(Layer layer) const;

private:
    static std::size_t index(Layer layer) { return static_cast<std::size_t>(layer); }

    std::array<std::vector<std::uint32_t>, layerCount> counts_;
    std::array<std::vector<std::uint16_t>, layerCount> used_;
};

} // namespace wolf::maps
