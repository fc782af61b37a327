#pragma once

#include "classes.h"
#include "definitions.h"

#include <optional>
#include <string>
#include <vector>

namespace wolf::maps {

// The fields of one entry as the definitions editor edits them.
struct EntryFields {
    int entry = 0;       // the code; objects + 256
    char kind = ' ';     // the kind mark of column 7
    std::string name;    // single-byte text; cut to 22 characters when stored
    std::string picture; // the picture field; "auto" or blank for none
    int symbol = 0;      // 0 = automatic
    std::string comment; // single-byte text, any length
};

constexpr const char* autoPicture = "auto";

// What the editor needs to know besides the lines to show an entry.
struct EntryContext {
    const Classes& classes;
    bool savedGame = false; // a saved game is shown, not a map file
    int firstSprite = 0;    // the page list's first sprite item
};

// Everything the definitions editor shows for one entry.
struct EntryView {
    EntryFields fields;
    int shownNumber = 0; // the number in the entry field: objects as plane values
    int lineIndex = 0;   // the entry's line, 0 when it has none
    // The three parts of the picture field: 32-35, 36-39 and 40-43.
    std::string doorSide, upperPart, lowerPart;
    std::optional<int> pageItem; // the page list item the picture names
    bool objectEnabled = false;  // "'_' Object"
    bool savedEnabled = false;   // "'*' Saved Object"
    bool notInList = false;
    bool structurePanel = false; // doors, and floor codes while floor textures are in use
    bool door = false;
};

// The definitions editor's model: the lines in memory (line 0 the header,
// objects + 256), one step of undo, and the edits of the window and its menu.
// Every edit keeps the lines as they were first; UNDO puts them back.
class DefinitionsEdit {
public:
    explicit DefinitionsEdit(std::vector<std::string> lines);

    const Definitions& definitions() const { return definitions_; }
    const std::vector<std::string>& lines() const { return definitions_.lines(); }
    bool canUndo() const { return backup_.has_value(); }

    EntryView show(int entry, char kind, const EntryContext& context) const;

    // USE: replaces the entry's line of that kind or inserts a new one after
    // the last line of its kind whose number is not above it. Entry 0 is the
    // header. Returns a message naming the problem, and changes nothing,
    // when the fields cannot make a line.
    [[nodiscard]] std::string use(const EntryFields& fields);
    // DELETE of a line other than the header; false when there is none.
    bool remove(int lineIndex);
    void undo();
    // Keeps the lines as they are for UNDO (the header numbers were touched).
    void keepBackup();

    // "All": every door line gets `frame` as its frame and keeps its image.
    void giveDoorsFrame(int frame, const std::string& doorText);
    // "Modify image #s": object image numbers from the line of `firstEntry`
    // onwards change by `step`; false when that entry has no object line.
    bool shiftObjectImages(int firstEntry, int step);
    // "Unname walls": solid lines other than elevators, floors and doors are
    // named "wall " and their number in hexadecimal.
    void unnameWalls();
    // "Add unlisted items": lines for the plane-0 and object codes (plane
    // values) used in the levels that have none, and every line in order.
    void addUnlisted(const std::vector<int>& solidCodes, const std::vector<int>& objectCodes);

private:
    void change(std::vector<std::string> lines);

    Definitions definitions_;
    std::optional<std::vector<std::string>> backup_;
};

// The header numbers as the name field shows them: structures end+1,
// structures start and wall images start, each right-aligned in 4 (blank
// for 0).
std::string headerNumbersText(int wallImagesStart, int structuresStart, int structuresEnd);

// Which part of the picture field a page list click fills.
enum class PicturePart {
    Lower,    // floor, or door image: columns 40-43 with leading zeros
    Upper,    // ceiling, or door frame: columns 36-39
    DoorSide, // "/door": columns 32-35
};

// The picture field after a click on page list item `item`; without a part
// (no floor/door panel) the item becomes the whole number.
std::string pictureWithItem(const std::string& picture, int item, std::optional<PicturePart> part);

// Piece 1, 2 or 3 of a picture field (columns 32-35, 36-39, 40-43) as shown.
std::string picturePart(const std::string& picture, int part);

} // namespace wolf::maps
