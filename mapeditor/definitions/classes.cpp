/*
 * Builds the class list from a classes file's lines: each kept line becomes an item, numbered
 * lines also file their text as a class name, and the door and second special texts are taken by
 * their place among the kept lines. The file functions convert between UTF-8 on disk and
 * single-byte text in memory, so editing works on the same text the constructor reads.
 */
#include "classes.h"

#include "columns.h"
#include "common/files.h"
#include "common/latin1.h"

#include <algorithm>

namespace wolf::maps {

namespace {

// The class number that starts a line: digits after leading blanks. A minus
// sign is no number, so separator lines ("-----") stay plain text.
bool startsWithNumber(const std::string& line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && line[first] >= '0' && line[first] <= '9';
}

} // namespace

Classes::Classes(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        const bool numbered = startsWithNumber(line);
        const std::int64_t number = numbered ? leadingNumber(line) : 0;
        // Lines numbered 9 are dropped altogether, so they do not count toward the door and second
        // special item positions.
        if (numbered && number == 9) {
            continue;
        }
        // Numbered lines use columns 4 to 19 as their text; the number is clamped to 1,000,000 so
        // it fits an int.
        ClassItem item{line, numbered ? columns(line, 4, 19) : line,
                       static_cast<int>(std::min<std::int64_t>(number, 1'000'000))};
        // Numbers of 200 and above name no class; their lines stay in the list.
        if (number >= 1 && number < nameCount) {
            names_[static_cast<std::size_t>(number)] = item.text;
        }
        items_.push_back(std::move(item));
    }
    doorText_ = itemText(doorTextItem);
    secondSpecialText_ = itemText(secondSpecialTextItem);
}

std::string_view Classes::itemText(int k) const
{
    return k >= 0 && k < static_cast<int>(items_.size()) ? std::string_view(items_[static_cast<std::size_t>(k)].text)
                                                         : std::string_view();
}

std::string Classes::className(int n) const
{
    if (n < 1 || n >= nameCount || n % 50 == 0) {
        return {};
    }
    // Names repeat every 50 numbers: 73 and 123 both show the name of class 23.
    return names_[static_cast<std::size_t>(n % 50)];
}

Classes readClassesFile(const std::filesystem::path& path)
{
    return Classes(readClassesLines(path));
}

std::vector<std::string> readClassesLines(const std::filesystem::path& path)
{
    std::vector<std::string> lines = readLines(path);
    for (std::string& line : lines) {
        line = utf8ToLatin1(line);
    }
    return lines;
}

void saveClassesLines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::vector<std::string> fileLines;
    fileLines.reserve(lines.size());
    for (const std::string& line : lines) {
        fileLines.push_back(latin1ToUtf8(line));
    }
    writeLinesAtomic(path, fileLines);
}

} // namespace wolf::maps
