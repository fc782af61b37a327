#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wolf::maps {

// Every definitions line has fixed columns, counted from 1:
//   1-6 code, 7 kind, 8-29 name, 32-43 image field, 45-48 symbol, 50- comment.
namespace column {
constexpr int codeFirst = 1, codeLast = 6;
constexpr int kind = 7;
constexpr int nameFirst = 8, nameLast = 29;
constexpr int imageFirst = 32, imageLast = 43;
constexpr int imageNumberFirst = 36, imageNumberLast = 43;
constexpr int symbolFirst = 45, symbolLast = 48;
constexpr int descriptionFirst = 8, descriptionLast = 48;
constexpr int commentFirst = 50;
} // namespace column

// Kind marks of column 7.
constexpr char solidKind = ' ';
constexpr char objectKind = '_';
constexpr char savedKind = '*';

// Object codes live 256 above their plane value in memory.
constexpr int objectOffset = 256;

// Columns from..to of a line (1-based, inclusive); a short line gives what it
// has, possibly nothing. The view is valid while the line is unchanged.
std::string_view columnsView(const std::string& line, int from, int to);
inline std::string columns(const std::string& line, int from, int to)
{
    return std::string(columnsView(line, from, to));
}

// The columns from `from` to the end of the line.
std::string columnsFrom(const std::string& line, int from);

// The number at the start of a text after leading blanks: an optional minus
// sign and digits. Text that does not start with a number gives 0, so lines
// that do not follow the columns read as 0. Very long digit runs are capped.
std::int64_t leadingNumber(std::string_view text);

// leadingNumber of columns from..to, clamped into int.
int numberIn(const std::string& line, int from, int to);

// Overwrites the columns starting at `from` with `text`, padding a short line
// with blanks first.
void putColumns(std::string& line, int from, const std::string& text);

// Column 7, a blank for lines shorter than that.
char kindOf(const std::string& line);

// Whether `text` occurs in `within`; an empty text occurs nowhere, as the
// class lists expect of empty class texts.
bool contains(std::string_view within, std::string_view text);

// ASCII lower-case copy, for the case-blind header words.
std::string lowerCase(std::string text);

} // namespace wolf::maps
