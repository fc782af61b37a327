#pragma once

#include <cstdint>
#include <vector>

namespace wolf::maps {

// How an entry is marked: as a plane-0 code or as an object entry.
enum class MarkKind { Solid, Object };

// The codes chosen for marking: for every entry number (plane-0 codes and
// object entries, object plane value + 256) whether it is marked as a
// plane-0 code and whether as an object.
class MarkTable {
public:
    static constexpr int entryCount = 65536 + 256;

    MarkTable();

    void clear();
    // Entries outside the table are ignored.
    void mark(int entry, MarkKind kind);
    bool solid(int entry) const { return has(entry, solidBit); }
    bool object(int entry) const { return has(entry, objectBit); }

private:
    static constexpr std::uint8_t solidBit = 1;
    static constexpr std::uint8_t objectBit = 2;
    bool has(int entry, std::uint8_t bit) const;

    std::vector<std::uint8_t> flags_;
};

} // namespace wolf::maps
