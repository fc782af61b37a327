/*
 * Formats integers as blank-padded text of fixed widths by padding on the left; the "Last" form
 * also cuts the text to its rightmost characters.
 */
#include "numbertext.h"

namespace wolf {

namespace {

std::string padLeft(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

} // namespace

std::string rightAligned4(std::int64_t value)
{
    const std::string text = std::to_string(value);
    // Example: 7 gives "   7" and -999 gives "-999".
    return value >= -999 && value <= 9999 ? padLeft(text, 4) : text;
}

std::string rightAlignedLast(std::int64_t value, std::size_t width)
{
    const std::string text = padLeft(std::to_string(value), width);
    // Example: width 6 turns 1234567 into "234567", and turns -1234567 into "234567" too, dropping
    // the sign.
    return text.substr(text.size() - width);
}

std::string rightAligned6(std::int64_t value)
{
    return rightAlignedLast(value, 6);
}

std::string rightAligned8(std::int64_t value)
{
    // Zero shows as blanks, not "       0".
    return value == 0 ? std::string(8, ' ') : rightAlignedLast(value, 8);
}

} // namespace wolf
