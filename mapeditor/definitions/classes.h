#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wolf::maps {

// One item of the class list ("Select"): its text and the class number at the
// start of its line (0 when the line has none).
struct ClassItem {
    std::string line;
    std::string text;
    int number = 0;
};

// The classes file: the items the user can pick for selecting and counting,
// the names of classes 1 to 199, the door text and the second special text.
class Classes {
public:
    static constexpr int nameCount = 200;
    static constexpr int doorTextItem = 21;          // the 22nd kept line
    static constexpr int secondSpecialTextItem = 22; // the 23rd kept line

    Classes() = default;
    // Reads the lines of a classes file (already single-byte text).
    explicit Classes(const std::vector<std::string>& lines);

    const std::vector<ClassItem>& items() const { return items_; }
    // The text of item k, empty for items that do not exist.
    std::string_view itemText(int k) const;

    // The name shown for class n: the name of class n mod 50 for n from 1 to
    // 199 that is not a multiple of 50; otherwise empty.
    std::string className(int n) const;

    // A definitions name that contains the door text belongs to a door; a file
    // with fewer than 22 kept lines has none.
    const std::string& doorText() const { return doorText_; }
    // A wall whose name contains this is drawn without its picture.
    const std::string& secondSpecialText() const { return secondSpecialText_; }

private:
    std::vector<ClassItem> items_;
    std::array<std::string, nameCount> names_{};
    std::string doorText_;
    std::string secondSpecialText_;
};

// Reads a classes file (UTF-8 or single-byte); throws FileError when it cannot
// be read.
Classes readClassesFile(const std::filesystem::path& path);

// The lines of a classes file as single-byte text, for editing; throws
// FileError when it cannot be read.
std::vector<std::string> readClassesLines(const std::filesystem::path& path);

// Writes edited lines back as UTF-8, atomically.
void saveClassesLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

} // namespace wolf::maps
