#pragma once

#include "marktable.h"

#include "mapeditor/definitions/classtest.h"
#include "mapeditor/mapfile/levelbuffer.h"

#include <optional>
#include <string>
#include <vector>

namespace wolf::maps {

// What the map view shows while marks are applied.
struct MarkView {
    bool floorView = false;       // layers 4 and 5 of a level with three planes
    bool ceilings = false;        // layer 5: the high byte of plane 2
    std::optional<int> structure; // the structure chosen in the structure list
};

// The tiles that carry a marker after marks are applied, and the entry cells
// ("Not in list") that get one too.
struct TileMarks {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> flags; // row by row
    int count = 0;
    // The count is the MARK caption only in the normal view.
    bool countShown = true;
    std::vector<int> entries;

    bool marked(int x, int y) const { return flags[static_cast<std::size_t>(y * width + x)] != 0; }
};

// Marking mode: the mark table, the chosen class list position and the found
// list. The entry numbers its operations return are those whose cell of the
// entry list gets the marker.
class Marking {
public:
    bool active() const { return active_; }
    // MARK from off to on: the table, the found list and the chosen position
    // start empty. Off keeps nothing either.
    void start();
    void stop();

    const MarkTable& table() const { return table_; }
    const std::vector<std::string>& foundLines() const { return found_; }
    void addFound(const std::string& line) { found_.push_back(line); }
    std::optional<int> chosenPosition() const { return position_; }

    // Marks one entry (in marking mode only). Returns whether it did.
    bool markEntry(int entry, MarkKind kind);

    // Choosing item `position` of the class list (`context.classes` holds the
    // list). A separator does nothing and returns nothing.
    std::vector<int> chooseClass(const ClassTestContext& context, int position);

    // Enter in the class list or the text field: every definition whose name
    // contains `text`.
    std::vector<int> search(const Definitions& definitions, const std::string& text);

    // The marks on a level, as the redraw applies them.
    TileMarks apply(const ClassTestContext& context, const LevelBuffer& level, const MarkView& view = {}) const;

private:
    bool active_ = false;
    MarkTable table_;
    std::vector<std::string> found_;
    std::optional<int> position_;
};

// Entry numbers that have a cell in the entry list: 0 to 895. From 640 on
// they also stand for floor and ceiling structures 0 to 255.
constexpr int entryCellCount = 896;
constexpr int firstStructureEntry = 640;
inline bool hasEntryCell(int entry)
{
    return entry >= 0 && entry < entryCellCount;
}

} // namespace wolf::maps
