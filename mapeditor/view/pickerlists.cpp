/*
 * Builds the four picker lists of the map editor from the definitions lines, the symbol sheet and,
 * when a page file is open, its page thumbnails. buildPickerLists puts a null item at the head of
 * each list, then splits solid lines into floor codes and walls, then adds objects grouped by
 * class number, and last the structure pages. PictureMaker does all the drawing: sheet cells and
 * symbols are scaled onto 18-pixel squares, and page thumbnails are copied only when the page has
 * one. When no thumbnail is copied, callers fall back to a sheet cell or to a dark grey or white
 * square.
 */
#include "pickerlists.h"

#include "sheetcells.h"

#include "mapeditor/definitions/classtest.h"
#include "mapeditor/definitions/columns.h"

#include "common/numbertext.h"

#include <algorithm>
#include <cctype>

namespace wolf::maps {

namespace {

// Every picture square is one thumbnail wide; two-part pictures are 2 * half wide.
constexpr int half = thumbnailSide;
constexpr int textLength = 29;
// An object's text shows columns 8 to 35 of its line.
constexpr std::size_t objectNameLength = 28;
// Objects with class 1 to 198 sort by class; any other number, 0 included, goes to group 199 after
// them.
constexpr int lastListedClass = 198;

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

std::string withoutLeadingBlanks(const std::string& text)
{
    const auto start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// The class number at the start of a name and the text after it.
struct ClassedName {
    int number = 0;
    std::string rest;
    bool hidden = false; // the name starts with "9": class 0, shown without it
};

// A leading '9' gives class 0 with the rest after the '9'. Otherwise the digits are counted, at
// most the first 9 of them form the number, and the rest starts after all of them, so "12 Guard"
// gives 12 and " Guard".
ClassedName classedName(const std::string& line)
{
    const std::string name = columns(line, column::nameFirst, column::nameLast);
    if (!name.empty() && name.front() == '9') {
        return {0, name.substr(1), true};
    }
    std::size_t digits = 0;
    while (digits < name.size() && isDigit(name[digits])) {
        ++digits;
    }
    return {static_cast<int>(leadingNumber(name.substr(0, std::min<std::size_t>(digits, 9)))), name.substr(digits),
            false};
}

class PictureMaker {
public:
    PictureMaker(const CodePictures& pictures, const PagePictures* pages)
        : pictures_(pictures)
        , pages_(pages)
    {
    }

    // Numbers outside the sheet draw the blank cell instead, so any code can be passed.
    void cell(RgbImage& picture, int n, int x, int side = half) const
    {
        copyCellScaled(pictures_.sheet(), isCell(n) ? n : cell::blank, picture, x, 0, side, side);
    }
    void symbol(RgbImage& picture, int s, int x) const
    {
        copyCellScaled(pictures_.symbols(), s, picture, x, 0, half, half);
    }
    // Returns false without drawing when no page file is open or the page has no thumbnail, so the
    // caller can draw a fallback.
    bool thumbnail(RgbImage& picture, int page, int x) const
    {
        if (pages_ == nullptr || !pages_->hasThumbnail(page)) {
            return false;
        }
        copyBlock(pages_->thumbnails[static_cast<std::size_t>(page)], 0, 0, half, half, picture, x, 0);
        return true;
    }

private:
    const CodePictures& pictures_;
    const PagePictures* pages_;
};

// The left half is the light side and the right half the dark side. Doors and second-special codes
// never use pages; other codes take the light page from solidPages, and the dark side is the next
// page. Without a dark page, codes below 90 that are not doors use sheet cell code + 1040; the
// rest are dark grey.
RgbImage wallPicture(const CodeContext& context, const PictureMaker& maker, const PagePictures* pages, int code)
{
    RgbImage picture(2 * half, half);
    const bool door = context.isDoor(code);
    const bool usesPage = pages != nullptr && !door && !context.isSecondSpecial(code);
    const int page = usesPage ? solidPages(context, code, true, pages->firstSprite).page : -1;
    if (!(usesPage && maker.thumbnail(picture, page, 0))) {
        maker.cell(picture, code, 0);
    }
    if (!(usesPage && maker.thumbnail(picture, page + 1, half))) {
        if (code < 90 && !door) {
            maker.cell(picture, code + cell::darkSides, half);
        } else {
            fillRect(picture, half, 0, half, half, darkGrey);
        }
    }
    const int symbol = context.solidSymbol(code);
    // With Spear definitions, code 85 always draws symbol 85 over both halves; other codes draw
    // their symbol only when ownSymbol accepts it.
    const int ownPicture = context.definitions.spear() && code == 85 ? 85 : ownSymbol(symbol) ? symbol : 0;
    if (ownPicture > 0 && isCell(ownPicture)) {
        maker.symbol(picture, ownPicture, 0);
        maker.symbol(picture, ownPicture, half);
    }
    return picture;
}

// The left half is the object's symbol, or its sheet cell when the symbol is 0 or off the sheet.
// The right half is the sprite thumbnail when isDrawn accepts the entry and objectSprite finds a
// sprite; otherwise it is dark grey.
RgbImage objectPicture(const CodeContext& context, const PictureMaker& maker, const PagePictures* pages, int entry)
{
    RgbImage picture(2 * half, half);
    const int symbol = context.objectSymbol(entry);
    if (symbol > 0 && isCell(symbol)) {
        maker.symbol(picture, symbol, 0);
    } else {
        maker.cell(picture, entry, 0);
    }
    ClassTestContext drawn(context.definitions, context.classes, context.savedGame);
    drawn.wallImageCount = pages != nullptr ? pages->firstSprite : 0;
    const auto sprite =
        pages != nullptr ? objectSprite(context, entry, pages->firstSprite, pages->firstSound) : std::nullopt;
    // When pages is null, sprite is empty and !sprite stops the test before pages is dereferenced.
    if (!isDrawn(drawn, entry, objectKind) || !sprite
        || !maker.thumbnail(picture, pages->firstSprite + *sprite, half)) {
        fillRect(picture, half, 0, half, half, darkGrey);
    }
    return picture;
}

void addObjects(const CodeContext& context, const PictureMaker& maker, const PagePictures* pages, PickerLists& lists)
{
    const Definitions& definitions = context.definitions;
    // A saved game lists its own object lines rather than the ordinary ones.
    const char kind = context.savedGame ? savedKind : objectKind;
    struct Listed {
        int group;
        int line;
    };
    std::vector<Listed> listed;
    for (int i = 1; i < definitions.lineCount(); ++i) {
        const std::string& line = definitions.line(i);
        // Lines whose symbol is the hidden-object symbol are kept out of the list.
        if (kindOf(line) != kind || numberIn(line, column::symbolFirst, column::symbolLast) == cell::hiddenObject) {
            continue;
        }
        const int number = classedName(line).number;
        listed.push_back({number >= 1 && number <= lastListedClass ? number : lastListedClass + 1, i});
    }
    // stable_sort keeps definitions order within each class group.
    std::stable_sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.group < b.group; });
    for (const Listed& item : listed) {
        const std::string& line = definitions.line(item.line);
        const int entry = numberIn(line, column::codeFirst, column::codeLast);
        // The item code is the plane-1 value, the entry less objectOffset.
        lists.objects.push_back({objectPicture(context, maker, pages, entry),
                                 objectItemText(line, entry - objectOffset), entry - objectOffset});
    }
}

void addStructures(const CodeContext& context, const PictureMaker& maker, const PagePictures* pages, PickerLists& lists)
{
    if (pages == nullptr) {
        return;
    }
    const Definitions& definitions = context.definitions;
    // Structure pages are wall pages: they stop at the first sprite or at 256, whichever is lower,
    // and at structuresEnd when that is not 256.
    int end = std::min(pages->firstSprite, 256);
    if (definitions.structuresEnd() != 256) {
        end = std::min(end, definitions.structuresEnd());
    }
    for (int page = definitions.structuresStart(); page < end; ++page) {
        RgbImage picture(half, half);
        if (!maker.thumbnail(picture, page, 0)) {
            fillRect(picture, 0, 0, half, half, white);
        }
        lists.structures.push_back({std::move(picture), rightAligned4(page), page});
    }
}

} // namespace

std::string wallItemText(const std::string& line)
{
    // The columns before the name stay as they are. A name starting with digits becomes the
    // digits, one blank and the rest without leading blanks, so "12   Stone" becomes "12 Stone";
    // the whole text is cut to 29 characters.
    std::string text = columns(line, 1, column::nameFirst - 1);
    const std::string name = columnsFrom(line, column::nameFirst);
    if (!name.empty() && isDigit(name.front())) {
        std::size_t digits = 0;
        while (digits < name.size() && isDigit(name[digits])) {
            ++digits;
        }
        text += name.substr(0, digits) + ' ' + withoutLeadingBlanks(name.substr(digits));
    } else {
        text += name;
    }
    return text.substr(0, std::min<std::size_t>(text.size(), textLength));
}

std::string objectItemText(const std::string& line, int objectCode)
{
    const ClassedName name = classedName(line);
    // The name and blanks after it: the picture field that follows holds
    // numbers ("   0" door side), which are no part of the name.
    std::string shownName = columns(line, column::nameFirst, column::nameLast);
    // Padding to 56 characters keeps every substr below within the string, even for short lines.
    shownName.resize(2 * objectNameLength, ' ');
    std::string text = rightAligned6(objectCode);
    // A hidden name drops its '9' and keeps 27 characters; class 0 keeps 28; a classed name gets
    // two blanks, the number, one blank and up to 27 characters of the text after the number.
    if (name.hidden) {
        return text + ' ' + shownName.substr(1, objectNameLength - 1);
    }
    if (name.number == 0) {
        return text + ' ' + shownName.substr(0, objectNameLength);
    }
    const std::string after = withoutLeadingBlanks(shownName.substr(std::to_string(name.number).size()));
    return text + "  " + std::to_string(name.number) + ' ' + after.substr(0, objectNameLength - 1);
}

PickerLists buildPickerLists(const CodeContext& context, const CodePictures& pictures, const PagePictures* pages)
{
    const Definitions& definitions = context.definitions;
    const PictureMaker maker(pictures, pages);
    PickerLists lists;

    // For single-image definitions the null wall's right half is dark grey; otherwise cell 0 is
    // drawn again.
    RgbImage nullWall(2 * half, half);
    maker.cell(nullWall, 0, 0);
    if (definitions.singleWallImages()) {
        fillRect(nullWall, half, 0, half, half, darkGrey);
    } else {
        maker.cell(nullWall, 0, half);
    }
    lists.walls.push_back({std::move(nullWall), "  " + rightAligned4(0) + " null", 0});
    // The null object's picture is left as constructed, with nothing drawn; it picks the
    // definitions' special object code.
    lists.objects.push_back({RgbImage(2 * half, half), "  " + rightAligned4(definitions.specialObject()) + "     null",
                             definitions.specialObject()});
    RgbImage nullStructure(half, half);
    maker.cell(nullStructure, 0, 0);
    lists.structures.push_back({std::move(nullStructure), rightAligned4(0) + " null", 0});

    for (int i = 1; i < definitions.lineCount(); ++i) {
        const std::string& line = definitions.line(i);
        const int code = numberIn(line, column::codeFirst, column::codeLast);
        // Only solid lines with codes from 0 to codeCount - 1 are listed.
        if (kindOf(line) != solidKind || code < 0 || code >= Definitions::codeCount) {
            continue;
        }
        if (definitions.isFloorCode(code)) {
            RgbImage picture(half, half);
            const int symbol = context.solidSymbol(code);
            // A floor code shows its symbol only when the code has an object line and the symbol
            // is above 0 and on the sheet; otherwise it shows its sheet cell.
            if (context.hasObjectLine(code) && isCell(symbol) && symbol > 0) {
                maker.symbol(picture, symbol, 0);
            } else {
                maker.cell(picture, code, 0);
            }
            lists.floorCodes.push_back({std::move(picture), columns(line, 1, textLength), code});
        } else {
            lists.walls.push_back({wallPicture(context, maker, pages, code), wallItemText(line), code});
        }
    }
    // Objects and structures follow the walls and floor codes, so the null items added above stay
    // first in every list.
    addObjects(context, maker, pages, lists);
    addStructures(context, maker, pages, lists);
    return lists;
}

} // namespace wolf::maps
