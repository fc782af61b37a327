#pragma once

#include "counttable.h"

#include <array>
#include <cstdint>

namespace wolf::maps {

// One level's counts. Values below 256 (all floor and ceiling bytes, nearly
// all codes and objects) are counted here first, neighbouring tiles in
// different parts so that a run of equal values does not wait on its own
// increments; larger ones go straight into the table.
class LevelTally {
public:
    static constexpr std::size_t smallValues = 256;

    explicit LevelTally(CountTable& table)
        : table_(table)
    {
    }

    // A row of codes or objects; whether it holds one value only.
    bool addRow(CountTable::Layer layer, const std::uint16_t* row, int width)
    {
        if (uniform(row, width)) {
            add(layer, part(layer, 0), row[0], static_cast<std::uint32_t>(width));
            return true;
        }
        std::uint32_t* first = part(layer, 0);
        std::uint32_t* second = part(layer, 1);
        std::uint32_t* third = part(layer, 2);
        std::uint32_t* fourth = part(layer, 3);
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            add(layer, first, row[x]);
            add(layer, second, row[x + 1]);
            add(layer, third, row[x + 2]);
            add(layer, fourth, row[x + 3]);
        }
        for (; x < width; ++x) {
            add(layer, first, row[x]);
        }
        return false;
    }

    // A row of floor and ceiling structures (a byte each).
    void addStructureRow(const std::uint16_t* row, int width)
    {
        // Most levels leave the structures plane empty.
        if (uniform(row, width)) {
            part(CountTable::Layer::Floors, 0)[row[0] & 0xFF] += static_cast<std::uint32_t>(width);
            part(CountTable::Layer::Ceilings, 0)[row[0] >> 8] += static_cast<std::uint32_t>(width);
            return;
        }
        for (int x = 0; x < width; ++x) {
            ++part(CountTable::Layer::Floors, static_cast<std::size_t>(x) % partCount)[row[x] & 0xFF];
            ++part(CountTable::Layer::Ceilings, static_cast<std::size_t>(x) % partCount)[row[x] >> 8];
        }
    }

    // Adds the small values' counts to the table.
    void finish();

private:
    static constexpr std::size_t partCount = 4;

    // Whether all `width` codes of the row are the same (and there are any).
    static bool uniform(const std::uint16_t* row, int width);
    std::uint32_t* part(CountTable::Layer layer, std::size_t which)
    {
        return &small_[(static_cast<std::size_t>(layer) * partCount + which) * smallValues];
    }
    void add(CountTable::Layer layer, std::uint32_t* counts, std::uint16_t value, std::uint32_t times = 1)
    {
        if (value < smallValues) {
            counts[value] += times;
        } else {
            table_.add(layer, value, times);
        }
    }

    CountTable& table_;
    std::array<std::uint32_t, CountTable::layerCount * partCount * smallValues> small_{};
};

} // namespace wolf::maps
