/*
 * Keeps one flag byte per entry number; marking ORs in a bit, so one entry can be marked both as a
 * plane-0 code and as an object without either mark clearing the other.
 */
#include "marktable.h"

#include <algorithm>

namespace wolf::maps {

MarkTable::MarkTable()
    : flags_(entryCount, 0)
{
}

void MarkTable::clear()
{
    std::fill(flags_.begin(), flags_.end(), std::uint8_t{0});
}

void MarkTable::mark(int entry, MarkKind kind)
{
    if (entry >= 0 && entry < entryCount) {
        flags_[static_cast<std::size_t>(entry)] |= kind == MarkKind::Solid ? solidBit : objectBit;
    }
}

bool MarkTable::has(int entry, std::uint8_t bit) const
{
    return entry >= 0 && entry < entryCount && (flags_[static_cast<std::size_t>(entry)] & bit) != 0;
}

} // namespace wolf::maps
