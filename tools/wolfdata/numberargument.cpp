/*
 * Parses whole decimal arguments with std::from_chars and throws ArgumentError, naming the
 * argument, for empty, signed, overflowing or partly numeric text.
 */
#include "numberargument.h"

#include <charconv>

namespace wolf::cli {

int numberArgument(const std::string& text, const std::string& kind, const std::string& name)
{
    int number = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    if (text.empty() || text.front() == '-' || parsed.ec != std::errc{} || parsed.ptr != end) {
        throw ArgumentError(name + " must be " + kind + ", got '" + text + "'");
    }
    return number;
}

} // namespace wolf::cli
