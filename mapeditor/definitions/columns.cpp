/*
 * Reads and writes the fixed 1-based columns of definitions lines and turns column text into
 * numbers, with small text helpers beside them. Columns outside a line give empty text or 0
 * instead of failing, so short or malformed lines read as blanks and zeros.
 */
#include "columns.h"

#include <algorithm>
#include <limits>

namespace wolf::maps {

std::string_view columnsView(const std::string& line, int from, int to)
{
    // A `from` below 1 counts as 1.
    const auto first = static_cast<std::size_t>(std::max(from, 1) - 1);
    if (to < from || first >= line.size()) {
        return {};
    }
    // The count `to - first` is the inclusive width: columns 8 to 29 give first 7 and 22
    // characters, and substr stops early at the end of a shorter line.
    return std::string_view(line).substr(first, static_cast<std::size_t>(to) - first);
}

std::string columnsFrom(const std::string& line, int from)
{
    const auto first = static_cast<std::size_t>(std::max(from, 1) - 1);
    return first >= line.size() ? std::string() : line.substr(first);
}

std::int64_t leadingNumber(std::string_view text)
{
    // Enough digits for any number the files hold; more would only overflow.
    constexpr std::int64_t cap = 999'999'999'999;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        return 0;
    }
    // A minus sign with no digits after it, as in "-" or "- 5", gives 0.
    const bool negative = text[i] == '-';
    if (negative) {
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Capping after every digit keeps value * 10 far inside int64, so a run of any length
        // stays at 999999999999.
        value = std::min(cap, value * 10 + (text[i] - '0'));
    }
    return negative ? -value : value;
}

int numberIn(const std::string& line, int from, int to)
{
    const std::int64_t value = leadingNumber(columnsView(line, from, to));
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void putColumns(std::string& line, int from, const std::string& text)
{
    const auto first = static_cast<std::size_t>(from - 1);
    // Example: writing 8 characters at column 36 of a 20-character line first pads it to 43
    // characters.
    if (line.size() < first + text.size()) {
        line.resize(first + text.size(), ' ');
    }
    line.replace(first, text.size(), text);
}

char kindOf(const std::string& line)
{
    // Line index 6 is column 7, so the line needs at least 7 characters.
    return line.size() >= static_cast<std::size_t>(column::kind) ? line[column::kind - 1] : solidKind;
}

bool contains(std::string_view within, std::string_view text)
{
    return !text.empty() && within.find(text) != std::string_view::npos;
}

std::string lowerCase(std::string text)
{
    // Only A to Z change, whatever the locale.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

} // namespace wolf::maps
