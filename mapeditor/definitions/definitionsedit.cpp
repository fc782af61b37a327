/*
 * Edits definitions lines through one entry form: show fills an EntryView from a code's line, and
 * use writes the form back as a fixed-column line, replacing or inserting it. Bulk edits copy the
 * whole line list, alter the copy and hand it to change. change first keeps the current lines as
 * the single undo backup, so only the latest edit can be undone. Every change goes through
 * Definitions::setLines, which keeps the lookup tables in step. The free functions at the end
 * build and split the 12-character picture field of columns 32-43.
 */
#include "definitionsedit.h"

#include "columns.h"
#include "common/numbertext.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace wolf::maps {

namespace {

constexpr int nameWidth = 22;
constexpr int pictureWidth = 12;

std::string withZeros(int value)
{
    char text[16];
    // Four digits with leading zeros after clamping into 0 to 9999: 7 gives "0007".
    std::snprintf(text, sizeof text, "%04d", std::clamp(value, 0, 9999));
    return text;
}

std::string blankOrNumber4(int value)
{
    return value == 0 ? std::string(4, ' ') : rightAligned4(value);
}

std::string trimmedLeft(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimmedRight(std::string text)
{
    // For text of blanks only, find_last_not_of gives npos and npos + 1 wraps to 0, so everything
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string rightAlignedText(const std::string& text, std::size_t width)
{
    // Longer text keeps its last `width` characters: "1234567890123" at width 12 gives
    // "234567890123".
    return text.size() >= width ? text.substr(text.size() - width) : std::string(width - text.size(), ' ') + text;
}

bool holdsNumber(const std::string& field)
{
    const std::string text = trimmedLeft(field);
    // Only digits and blanks count, so a minus sign makes the field no number.
    return !text.empty()
           && std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
}

// The picture field of a stored line: blank for "auto", else the digits
// right-aligned; nothing when the text is no picture number.
std::optional<std::string> storedPicture(const std::string& picture)
{
    const std::string text = trimmedRight(trimmedLeft(picture));
    if (text.empty() || contains(text, autoPicture)) {
        return std::string(pictureWidth, ' ');
    }
    // Digit text longer than the 12-column field is refused rather than cut.
    if (!holdsNumber(text) || text.size() > pictureWidth) {
        return std::nullopt;
    }
    return rightAlignedText(text, pictureWidth);
}

bool isKindMark(char kind)
{
    return kind == solidKind || kind == objectKind || kind == savedKind;
}

// The line of exactly this code and kind mark (the first one), 0 for none.
// A saved-object entry never replaces the object line it is looked up by.
int ownLine(const Definitions& definitions, int entry, char kind)
{
    // The scan is a linear search of the text that asks for the exact mark. The saved table's
    // borrowed object lines for codes 257 to 330 have "_" marks, so a "*" form never finds them
    // and inserts a new line instead.
    for (int i = 1; i < definitions.lineCount(); ++i) {
        const std::string& line = definitions.line(i);
        if (kindOf(line) == kind && numberIn(line, column::codeFirst, column::codeLast) == entry) {
            return i;
        }
    }
    return 0;
}

LineKind lineKind(char kind)
{
    return kind == objectKind ? LineKind::Object : kind == savedKind ? LineKind::Saved : LineKind::Solid;
}

// The 3D view textures floors when the first floor code has an image number.
bool floorTexturesInUse(const Definitions& definitions)
{
    // lineOf gives 0 for a first floor code of 0, which then counts as no texture.
    const int line = definitions.lineOf(definitions.firstFloorCode(), LineKind::Solid);
    return line > 0 && numberIn(definitions.line(line), column::imageNumberFirst, column::imageNumberLast) > 0;
}

std::string hexNumber(int value)
{
    char text[16];
    // At least two upper-case hex digits: 10 gives "0A" and 300 gives "12C".
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(value));
    return text;
}

} // namespace

DefinitionsEdit::DefinitionsEdit(std::vector<std::string> lines)
    : definitions_(std::move(lines))
{
}

void DefinitionsEdit::keepBackup()
{
    backup_ = definitions_.lines();
}

void DefinitionsEdit::change(std::vector<std::string> lines)
{
    // Each change overwrites the one backup.
    keepBackup();
    definitions_.setLines(std::move(lines));
}

void DefinitionsEdit::undo()
{
    // The backup is dropped after use, so a second undo does nothing.
    if (backup_) {
        definitions_.setLines(std::move(*backup_));
        backup_.reset();
    }
}

EntryView DefinitionsEdit::show(int entry, char kind, const EntryContext& context) const
{
    EntryView view;
    EntryFields& fields = view.fields;
    fields.entry = entry;
    fields.picture = autoPicture;
    const bool savedRange = entry > 256 && entry < 640;
    if (kind == solidKind) {
        fields.kind = solidKind;
    } else {
        // While a saved game is shown, non-solid entries outside 256 to 639 use the "*" mark; all
        // others use "_".
        fields.kind = context.savedGame && !(entry >= 256 && entry <= 639) ? savedKind : objectKind;
    }
    // The number shown for object entries is 256 lower: entry 300 shows 44. A saved game shows
    // entries outside 257 to 639 as they are.
    view.shownNumber = kind != solidKind && (!context.savedGame || savedRange) ? entry - objectOffset : entry;
    view.objectEnabled = context.savedGame ? savedRange : entry > 256;
    view.savedEnabled = context.savedGame && ((entry >= 144 && entry <= 255) || entry > 639);

    // Entry 0 is the header: the name field carries its three numbers in the column order the
    // header uses.
    if (entry == 0) {
        const Definitions& d = definitions_;
        fields.name = headerNumbersText(d.wallImagesStart(), d.structuresStart(), d.structuresEnd());
        fields.comment = columnsFrom(d.header(), column::commentFirst);
        return view;
    }
    const int index = definitions_.lineOf(entry, lineKind(fields.kind), context.savedGame);
    // Entries 0 and 1 are never flagged as missing from the list.
    view.notInList = index <= 0 && entry >= 2;
    if (index <= 0) {
        return view;
    }
    const std::string& line = definitions_.line(index);
    view.lineIndex = index;
    const std::string picture = columns(line, column::imageFirst, column::imageLast);
    // A picture field that is not digits and blanks keeps autoPicture and leaves the door and part
    // fields unset.
    if (holdsNumber(picture)) {
        fields.picture = trimmedLeft(picture);
        view.doorSide = columns(line, 32, 35);
        view.upperPart = columns(line, 36, 39);
        view.lowerPart = columns(line, 40, 43);
        const int item = numberIn(line, 40, 43);
        // The page item is columns 40-43; object items are counted from context.firstSprite, so
        // item 12 with firstSprite 100 gives 112.
        view.pageItem = fields.kind == solidKind ? item : item + context.firstSprite;
    }
    if (fields.kind == solidKind) {
        view.door =
            contains(columns(line, column::descriptionFirst, column::descriptionLast), context.classes.doorText());
        // The structure panel opens for door lines, and for floor codes while the first floor code
        // has an image number.
        view.structurePanel = view.door || (floorTexturesInUse(definitions_) && definitions_.isFloorCode(entry));
    }
    fields.symbol = numberIn(line, column::symbolFirst, column::symbolLast);
    fields.name = trimmedRight(columns(line, column::nameFirst, column::nameLast));
    fields.comment = columnsFrom(line, column::commentFirst);
    return view;
}

std::string DefinitionsEdit::use(const EntryFields& fields)
{
    // Returns an error text on failure; an empty string means the line was stored.
    if (fields.entry < 0 || fields.entry >= Definitions::codeCount || !isKindMark(fields.kind)) {
        return "Entry " + std::to_string(fields.entry) + " cannot be stored: codes run from 0 to 65535.";
    }
    const bool header = fields.entry == 0 && fields.kind == solidKind;
    std::optional<std::string> picture = storedPicture(fields.picture);
    // The header's picture columns are copied from the current header, so the view colours survive
    // whatever the form holds.
    if (header) {
        // The header keeps the 3D view colours in its picture columns.
        picture = rightAlignedText(columns(definitions_.header(), column::imageFirst, column::imageLast), pictureWidth);
    }
    if (!picture) {
        return "The picture field \"" + fields.picture + "\" is not a number of up to 12 digits; nothing was stored.";
    }
    // The name is cut or padded to 22, so code and mark fill 1-7, the name 8-29, two blanks 30-31,
    // the picture 32-43, the symbol or blanks 45-48, and any comment starts at column 50.
    std::string name = fields.name.substr(0, std::min<std::size_t>(fields.name.size(), nameWidth));
    name.resize(nameWidth, ' ');
    std::string line = rightAligned6(fields.entry) + fields.kind + name + "  " + *picture;
    line += fields.symbol != 0 ? " " + rightAlignedLast(fields.symbol, 4) : std::string(5, ' ');
    if (!fields.comment.empty()) {
        line += " " + fields.comment;
    }
    // Trailing blanks are dropped, so a line without symbol or comment ends at its last non-blank
    // name or picture character.
    line = trimmedRight(line);

    std::vector<std::string> lines = definitions_.lines();
    if (header) {
        lines[0] = line;
    } else if (const int existing = ownLine(definitions_, fields.entry, fields.kind); existing > 0) {
        lines[static_cast<std::size_t>(existing)] = line;
    } else {
        int after = 0;
        for (int i = 1; i < definitions_.lineCount(); ++i) {
            const std::string& other = definitions_.line(i);
            if (kindOf(other) == fields.kind && numberIn(other, column::codeFirst, column::codeLast) <= fields.entry) {
                after = i;
            }
        }
        lines.insert(lines.begin() + after + 1, line);
    }
    change(std::move(lines));
    return {};
}

bool DefinitionsEdit::remove(int lineIndex)
{
    if (lineIndex <= 0 || lineIndex >= definitions_.lineCount()) {
        return false;
    }
    std::vector<std::string> lines = definitions_.lines();
    lines.erase(lines.begin() + lineIndex);
    change(std::move(lines));
    return true;
}

void DefinitionsEdit::giveDoorsFrame(int frame, const std::string& doorText)
{
    std::vector<std::string> lines = definitions_.lines();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // A line counts as a door when doorText appears anywhere in it, comment included. The
        // header is skipped.
        if (contains(lines[i], doorText)) {
            // Frame 3 with lower part 25 writes 30025 over columns 36-43.
            const std::int64_t image = static_cast<std::int64_t>(frame) * 10000 + numberIn(lines[i], 40, 43);
            putColumns(lines[i], column::imageNumberFirst, rightAligned8(image));
        }
    }
    change(std::move(lines));
}

bool DefinitionsEdit::shiftObjectImages(int firstEntry, int step)
{
    // Returns false without any change when firstEntry has no object line.
    const int first = definitions_.lineOf(firstEntry, LineKind::Object);
    if (first <= 0) {
        return false;
    }
    std::vector<std::string> lines = definitions_.lines();
    // The shift runs from that line to the end of the file and touches only "_" lines with a
    // positive image number.
    for (std::size_t i = static_cast<std::size_t>(first); i < lines.size(); ++i) {
        const int image = numberIn(lines[i], column::imageNumberFirst, column::imageNumberLast);
        if (kindOf(lines[i]) == objectKind && image > 0) {
            putColumns(lines[i], column::imageNumberFirst, rightAligned8(static_cast<std::int64_t>(image) + step));
        }
    }
    change(std::move(lines));
    return true;
}

void DefinitionsEdit::unnameWalls()
{
    std::vector<std::string> lines = definitions_.lines();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string& line = lines[i];
        // The names are matched case-sensitively anywhere in the line, so a comment mentioning
        // "Door" also protects a line.
        if (kindOf(line) != solidKind || contains(line, "Elevator") || contains(line, "Floor")
            || contains(line, "Door")) {
            continue;
        }
        // Code 26 becomes "wall 1A".
        std::string name = "wall " + hexNumber(numberIn(line, column::codeFirst, column::codeLast));
        std::string start = columns(line, 1, 7);
        start.resize(7, ' ');
        // Lines past column 29 keep everything from column 32 on behind a name padded to 24
        // columns (8-31). Shorter lines keep only code, mark and the new name.
        if (line.size() > 29) {
            name.resize(24, ' ');
            line = start + name + columnsFrom(line, column::imageFirst);
        } else {
            line = start + name;
        }
    }
    change(std::move(lines));
}

void DefinitionsEdit::addUnlisted(const std::vector<int>& solidCodes, const std::vector<int>& objectCodes)
{
    // Lines by kind and number; the header stays the first line.
    std::multimap<int, std::string> solids, objects, saved;
    std::vector<std::string> others;
    const std::vector<std::string>& lines = definitions_.lines();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int code = numberIn(lines[i], column::codeFirst, column::codeLast);
        const char kind = kindOf(lines[i]);
        if (kind == solidKind && code >= 0) {
            solids.emplace(code, lines[i]);
        } else if (kind == objectKind && code - objectOffset >= 1) {
            objects.emplace(code - objectOffset, lines[i]);
        } else if (kind == savedKind && code >= 1) {
            saved.emplace(code, lines[i]);
        } else if (!(kind == objectKind && code == objectOffset) && !(kind == savedKind && code == 0)) {
            // Lines of no kind the editor knows are the user's to mend; keep them.
            others.push_back(lines[i]);
        }
    }
    for (const int code : solidCodes) {
        if (code > 0 && !solids.contains(code)) {
            // Solid placeholders are the code followed by a blank mark and "?" as the name.
            solids.emplace(code, rightAligned6(code) + " ?");
        }
    }
    for (const int code : objectCodes) {
        if (code > 0 && code + objectOffset < Definitions::codeCount && !objects.contains(code)) {
            // The object placeholder's padding puts "1147" in the symbol columns 45-48.
            objects.emplace(code, rightAligned6(code + objectOffset) + "_?" + std::string(36, ' ') + "1147");
        }
    }
    // The result is re-sorted: header, then solid, object and saved lines by code, then the
    // unsorted rest.
    std::vector<std::string> ordered{lines.front()};
    for (const auto* group : {&solids, &objects, &saved}) {
        for (const auto& [code, line] : *group) {
            ordered.push_back(line);
        }
    }
    ordered.insert(ordered.end(), others.begin(), others.end());
    change(std::move(ordered));
}

std::string headerNumbersText(int wallImagesStart, int structuresStart, int structuresEnd)
{
    // Placed at column 8, these fill columns 8-11, 12-15 and 16-19, the order rebuild reads back;
    // a 0 becomes four blanks, which reads back as 0.
    return blankOrNumber4(structuresEnd) + blankOrNumber4(structuresStart) + blankOrNumber4(wallImagesStart);
}

std::string pictureWithItem(const std::string& picture, int item, std::optional<PicturePart> part)
{
    if (!part) {
        // Without a part, the item goes into the last four columns after eight blanks.
        return std::string(8, ' ') + rightAligned4(item);
    }
    const std::string text = trimmedLeft(picture);
    // A field that is auto or no number starts blank.
    std::string field = contains(text, autoPicture) || !holdsNumber(text) || text.size() > pictureWidth
                            ? std::string(pictureWidth, ' ')
                            : rightAlignedText(text, pictureWidth);
    switch (*part) {
    case PicturePart::Lower:
        // The lower part keeps leading zeros so it joins the upper part as one number.
        field.replace(8, 4, withZeros(item));
        break;
    case PicturePart::Upper:
        field.replace(4, 4, rightAligned4(item));
        break;
    case PicturePart::DoorSide:
        field.replace(0, 4, rightAligned4(item));
        break;
    }
    if (trimmedLeft(field.substr(0, 4)).empty()) {
        return field;
    }
    // A door side in front: the frame keeps its zeros so the field stays one number.
    field.replace(4, 4, withZeros(static_cast<int>(leadingNumber(field.substr(4, 4)))));
    return field;
}

std::string picturePart(const std::string& picture, int part)
{
    // The text is right-aligned into 12 columns, so part 1 is the door side (32-35), part 2 the
    // upper part (36-39) and part 3 the lower part (40-43).
    const std::string field = rightAlignedText(trimmedLeft(picture), pictureWidth);
    return field.substr(static_cast<std::size_t>(part - 1) * 4, 4);
}

} // namespace wolf::maps
