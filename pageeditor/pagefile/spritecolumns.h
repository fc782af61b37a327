#pragma once

namespace wolf::page {

// How the DOS engine's scalers (the one for objects and the one for the
// player's weapon alike) read a sprite's column table. They draw the left
// half from column 31 down to `left`, starting at table entry 31 - left, and
// the right half from the first column right of 31 up to `right`; when
// `left` is 31 or more, the right half starts with column `left` placed at
// the centre, where column 32 belongs.
enum class ScalerReading {
    Exact,
    ColumnTwice,  // left = 31: column 31 drawn twice, the right half one column right
    ShiftedLeft,  // left > 32: the sprite drawn left - 32 columns too far left
    OutsideTable, // left ≤ 30, right < 31: the left half starts past the table
};

constexpr ScalerReading dosScalerReading(int left, int right)
{
    if (left == 31) {
        return ScalerReading::ColumnTwice;
    }
    if (left > 32) {
        return ScalerReading::ShiftedLeft;
    }
    if (left <= 30 && right < 31) {
        return ScalerReading::OutsideTable;
    }
    return ScalerReading::Exact;
}

} // namespace wolf::page
