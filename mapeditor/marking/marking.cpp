/*
 * Marking keeps a table of codes marked as solid or object. The table is filled by marking single
 * entries, by choosing an item of the class list or by a text search, and apply then uses it to
 * flag tiles of a level. start empties the table, the found texts and the chosen position. stop
 * only ends marking and forgets the position, keeping the table. apply reads the table and the
 * last chosen position to build TileMarks and their count.
 */
#include "marking.h"

#include "classlist.h"

#include "mapeditor/definitions/columns.h"

namespace wolf::maps {

namespace {

// The name columns searched by text, and the name whose leading number is the
// line's class number.
constexpr int searchedNameLast = 39;
// Objects with this code are never flagged by the object-in-wall test, just like the special
// object.
constexpr int objectInWallExempt = 98;

// Saved games store the usual static objects under their own kind.
bool savedStatic(const ClassTestContext& context, int code)
{
    // Without spear(), objects 0 to 71 count as saved statics; with it, objects 0 to 75.
    const int plane = code - objectOffset;
    return plane >= 0 && plane <= (context.definitions.spear() ? 75 : 71);
}

// Collects entry cells without repeating one.
class EntryCells {
public:
    void add(int entry)
    {
        // Codes without an entry cell are dropped. seen_ keeps the list in first-found order and
        // free of repeats.
        if (hasEntryCell(entry) && !seen_[static_cast<std::size_t>(entry)]) {
            seen_[static_cast<std::size_t>(entry)] = true;
            entries_.push_back(entry);
        }
    }
    std::vector<int> take() { return std::move(entries_); }

private:
    // One flag for each entry cell.
    std::vector<bool> seen_ = std::vector<bool>(entryCellCount, false);
    std::vector<int> entries_;
};

} // namespace

void Marking::start()
{
    active_ = true;
    table_.clear();
    found_.clear();
    // With no position, apply runs neither the object-in-wall test nor the not-in-list test.
    position_.reset();
}

void Marking::stop()
{
    active_ = false;
    // The table and found texts are kept.
    position_.reset();
}

bool Marking::markEntry(int entry, MarkKind kind)
{
    if (!active_) {
        return false;
    }
    table_.mark(entry, kind);
    return true;
}

std::vector<int> Marking::chooseClass(const ClassTestContext& context, int position)
{
    const std::string text(context.classes.itemText(position));
    // A separator or an out-of-range position returns nothing and leaves every state unchanged.
    if (isSeparator(text) || position < 0 || position >= static_cast<int>(context.classes.items().size())) {
        return {};
    }
    position_ = position;
    found_.push_back(text);
    if (position == classposition::objectInWall) {
        // Object in wall adds nothing to the table here. apply tests each tile for it from
        // position_.
        return {};
    }
    const int classNumber = context.classes.items()[static_cast<std::size_t>(position)].number;
    ClassTestContext test = context;
    // A class number below 1 means no class filter.
    test.classFilter = classNumber >= 1 ? std::optional<int>(classNumber) : std::nullopt;
    // Positions 13 to 20 use classTest. Lines matched at 13 to 18 are marked as objects, even when
    // they are solid lines.
    const bool byClassTest = position >= classposition::firstClassTest && position <= classposition::notInList;
    const bool actorTest = position >= classposition::firstClassTest && position <= classposition::lastActorTest;
    // Only lines of the kind this file uses add entry cells: saved lines in saved games, object
    // lines otherwise. Every match still goes into the table.
    const char sourceKind = context.savedGame ? savedKind : objectKind;

    EntryCells cells;
    const Definitions& definitions = context.definitions;
    for (int index = 1; index < definitions.lineCount(); ++index) {
        const std::string& line = definitions.line(index);
        const int code = numberIn(line, column::codeFirst, column::codeLast);
        char kind = kindOf(line);
        // In saved games, static object lines are relabelled so they match the saved kind.
        if (context.savedGame && kind == objectKind && savedStatic(context, code)) {
            kind = savedKind;
        }
        bool matches = false;
        if (byClassTest) {
            matches = classTest(test, code, position);
        } else if (classNumber == 0) {
            // Class number 0 matches any line whose name columns contain the item's text.
            matches = contains(columns(line, column::nameFirst, searchedNameLast), text);
        } else {
            // Otherwise the leading number of the name, modulo 50, is the class. For example, 57
            // and 7 both match class 7.
            matches = numberIn(line, column::nameFirst, column::nameLast) % 50 == classNumber;
        }
        if (!matches) {
            continue;
        }
        table_.mark(code, kind != solidKind || actorTest ? MarkKind::Object : MarkKind::Solid);
        if (kind == sourceKind) {
            cells.add(code);
        }
    }
    return cells.take();
}

std::vector<int> Marking::search(const Definitions& definitions, const std::string& text)
{
    // Unlike chooseClass, a search adds a cell for every matching line, whatever its kind.
    found_.push_back(text);
    EntryCells cells;
    for (int index = 1; index < definitions.lineCount(); ++index) {
        const std::string& line = definitions.line(index);
        if (!contains(columns(line, column::nameFirst, searchedNameLast), text)) {
            continue;
        }
        const int code = numberIn(line, column::codeFirst, column::codeLast);
        table_.mark(code, kindOf(line) == solidKind ? MarkKind::Solid : MarkKind::Object);
        cells.add(code);
    }
    return cells.take();
}

TileMarks Marking::apply(const ClassTestContext& context, const LevelBuffer& level, const MarkView& view) const
{
    TileMarks marks;
    marks.width = level.width();
    marks.height = level.height();
    // One flag per tile, stored row by row.
    marks.flags.assign(static_cast<std::size_t>(marks.width * marks.height), 0);
    const auto mark = [&](int x, int y) { marks.flags[static_cast<std::size_t>(y * marks.width + x)] = 1; };

    if (view.floorView) {
        // Floor view flags the tiles whose ceiling or floor byte equals the chosen structure. It
        // flags nothing without a structure or a third plane.
        marks.countShown = false;
        if (view.structure && level.planes() >= 3) {
            for (int y = 0; y < marks.height; ++y) {
                for (int x = 0; x < marks.width; ++x) {
                    const int value = level.cell(2, x, y);
                    // With value 0x0305, ceilings match structure 3 and floors match structure 5.
                    if ((view.ceilings ? value >> 8 : value & 0xFF) == *view.structure) {
                        mark(x, y);
                    }
                }
            }
        }
    } else {
        const Definitions& definitions = context.definitions;
        const bool mapFile = !context.savedGame;
        // The two position tests apply only to map files, never to saved games.
        const bool objectInWall = mapFile && position_ == classposition::objectInWall;
        const bool notInList = mapFile && position_ == classposition::notInList;
        EntryCells cells;
        for (int y = 0; y < marks.height; ++y) {
            for (int x = 0; x < marks.width; ++x) {
                const int code = level.cell(0, x, y);
                const int object = level.planes() >= 2 ? level.cell(1, x, y) : 0;
                // A tile without an object looks up entry 0 in the object table rather than
                // objectOffset.
                const int objectEntry = object == 0 ? 0 : object + objectOffset;
                if (table_.solid(code) || table_.object(objectEntry)) {
                    mark(x, y);
                }
                // An empty tile holds no object, whatever the special object is.
                if (objectInWall && !definitions.isFloorCode(code) && object != 0
                    && object != definitions.specialObject() && object != objectInWallExempt) {
                    mark(x, y);
                }
                // Undefined plane-0 codes flag the tile and also list the code's cell.
                if (notInList && definitions.lineOf(code, LineKind::Solid) <= 0) {
                    mark(x, y);
                    cells.add(code);
                }
                if (notInList && object != 0 && definitions.lineOf(objectEntry, LineKind::Object) <= 0) {
                    mark(x, y);
                    cells.add(objectEntry);
                }
            }
        }
        marks.entries = cells.take();
    }
    for (const std::uint8_t flag : marks.flags) {
        // Each flag is 0 or 1, so count is the number of marked tiles.
        marks.count += flag;
    }
    return marks;
}

} // namespace wolf::maps
