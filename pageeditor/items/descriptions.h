#pragma once

#include "itemlist.h"

#include "common/prompts.h"
#include "pageeditor/pagefile/pagefile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wolf::page {

inline const std::string deleteLinesQuestion = "Deleting lines can mess up the descriptions file. Continue anyway?";
inline const std::string lineCannotBeDeletedMessage = "This line can not be deleted";
inline const std::string saveDescriptionsQuestion = "Save the descriptions file?";
inline const std::string newLineText = "new line";

// The fields of a descriptions line (columns counted from 1): description in
// 1 – 31, count in 32 – 35, section marker in 36, 37 – 42 carried over
// unchanged, comment from 43 on. Lines are single-byte text.
struct DescriptionLine {
    static std::string description(const std::string& line); // columns 1 – 32, trailing spaces removed
    static std::string comment(const std::string& line);     // columns 43 …, trailing spaces removed
    static int count(const std::string& line);               // blank or 0 reads as 1
    static char marker(const std::string& line);             // column 36
    // The count the editing panel shows: a wall line with count 1 shows 2.
    static int shownCount(const std::string& line, bool wallLine);
};

// The lines that carry the section letters D (first door line), O (first
// sprite line) and S (first sound line); 0 for a letter no line carries.
struct DescriptionMarkers {
    int doors = 0;
    int objects = 0;
    int sounds = 0;
};

// Which descriptions line names each pointer of the page file.
struct DescriptionMap {
    std::vector<int> lineOfPointer; // per pointer; 0 when unmapped
    DescriptionMarkers markers;
    int doorImages = 0;
    int elements = 0;
};

class Descriptions {
public:
    static constexpr std::size_t maxLines = 8192;

    Descriptions() = default;
    explicit Descriptions(std::vector<std::string> lines);

    // Reads a descriptions file, decoding the UTF-8 forms of 0x80 – 0xFF.
    // Throws FileError for a file of more than 8192 lines.
    static Descriptions read(const std::filesystem::path& path);
    // Writes the lines as UTF-8 text with CR LF line ends.
    void write(const std::filesystem::path& path) const;

    const std::vector<std::string>& lines() const { return lines_; }
    // Set when any line begins with "Spear".
    bool spear() const;
    DescriptionMarkers markers() const;

    DescriptionMap map(const PageFile& file) const;
    // The item text, two spaces and the first 32 characters of the item's
    // line (nothing when it has no description).
    std::string listLine(const ListItem& item, int listIndex, const DescriptionMap& map) const;
    // The line describing a list item, or -1 when it has none.
    int lineOf(const ListItem& item, int listIndex, const DescriptionMap& map) const;
    // lines + " lines,  " + door images + " Door lines (" + elements + " elements)"
    std::string summary(const DescriptionMap& map) const;

    // "USE": the line rebuilt from the panel's description, count and comment.
    void useLine(int index, const std::string& description, int count, const std::string& comment);
    void insertBelow(int index);
    void insertAbove(int index);
    // Refuses marker lines with its message; asks the first time in a run.
    // Returns whether the line was removed.
    bool deleteLine(int index, Prompts& prompts);
    // A section button: the letter leaves column 36 of every line but the
    // first and, when the selected line carried no marker, goes into it.
    void setMarker(int index, char letter, bool selectedHadMarker);

    void takeUndoCopy() { undoCopy_ = lines_; }
    // Restores the undo copy up to its last non-empty line.
    void restoreUndoCopy();

private:
    std::vector<std::string> lines_;
    std::vector<std::string> undoCopy_;
    bool deleteConfirmed_ = false;
};

} // namespace wolf::page
