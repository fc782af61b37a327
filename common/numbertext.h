#pragma once

#include <cstdint>
#include <string>

namespace wolf {

// Numbers padded on the left with blanks, as every list line of the editors
// shows them.

// -999 … 9999 padded to 4 characters; any other number as plain decimal text.
std::string rightAligned4(std::int64_t value);

// Padded to 6 characters; a longer text keeps only its last 6 characters.
std::string rightAligned6(std::int64_t value);

// Padded to 8 characters; a longer text keeps its last 8; 0 gives 8 blanks.
std::string rightAligned8(std::int64_t value);

// Padded to `width`; a longer text keeps only its last `width` characters.
// The audio, page-file and graphics lists use this form.
std::string rightAlignedLast(std::int64_t value, std::size_t width);

} // namespace wolf
