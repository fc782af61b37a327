#include "definitions.h"

#include "columns.h"
#include "common/numbertext.h"

#include <cstring>

namespace wolf::maps {

namespace {

bool isFloorSymbol(int symbol)
{
    return symbol >= Definitions::firstFloorSymbol && symbol <= Definitions::lastFloorSymbol;
}

// A 3D view colour as the header stores it and back: 0 and 256 swap places,
// so that a header without colours means "no colour of its own".
int swappedColour(int colour)
{
    // The swap is its own inverse, so the same function reads the header and writes it.
    return colour == 0 ? 256 : colour == 256 ? 0 : colour;
}

} // namespace

Definitions::Definitions()
    : Definitions(std::vector<std::string>{})
{
}

Definitions::Definitions(std::vector<std::string> lines)
{
    setLines(std::move(lines));
}

void Definitions::setLines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    if (lines_.empty()) {
        // An empty list gets one empty header line, so header() and front() always have a line to
        // return.
        lines_.emplace_back();
    }
    rebuild();
}

void Definitions::setLine(int index, std::string text)
{
    // at() throws for a bad index before any table is touched.
    lines_.at(static_cast<std::size_t>(index)) = std::move(text);
    rebuild();
}

int& Definitions::slot(int code, char kind)
{
    // Any mark other than "_" or "*" selects the solid table; rebuild calls this only after
    // checking the mark is one of the three.
    auto& table = kind == objectKind ? objectLines_ : kind == savedKind ? savedLines_ : solidLines_;
    return table[static_cast<std::size_t>(code)];
}

void Definitions::rebuild()
{
    // Every change of the lines refills the tables of all 65536 codes: a
    // memset each (all bytes 0xFF make -1).
    for (std::vector<int>* table : {&solidLines_, &objectLines_, &savedLines_}) {
        table->resize(codeCount);
        std::memset(table->data(), 0xFF, table->size() * sizeof(int));
    }
    floorCodes_.assign(codeCount, false);
    // Reset before the rescan so values derived from earlier lines do not survive an edit.
    firstFloorCode_ = firstFloorSymbol;
    specialObject_ = 0;

    // The first line of a code and kind wins, so a later duplicate cannot
    // hide the definition the user reads first.
    for (int i = 1; i < lineCount(); ++i) {
        const std::string& text = lines_[static_cast<std::size_t>(i)];
        const int code = numberIn(text, column::codeFirst, column::codeLast);
        const char kind = kindOf(text);
        // A code column that does not start with a number reads as 0, and lineOf never returns
        // code 0's entry.
        if (code < 0 || code >= codeCount || (kind != solidKind && kind != objectKind && kind != savedKind)) {
            continue;
        }
        int& entry = slot(code, kind);
        if (entry < 0) {
            entry = i;
        }
    }

    const std::string& head = header();
    const std::string lowerHead = lowerCase(head);
    // Spear is detected from "Spear", with that capital, in the description of code 330, or from
    // "spear" in any case in the header; a header mentioning "wolf" in any case overrides both.
    spear_ = contains(description(330, LineKind::Any), "Spear") || contains(lowerHead, "spear");
    if (contains(lowerHead, "wolf")) {
        spear_ = false;
    }
    // Unlike the spear and wolf words, "single" and "new" are matched case-sensitively.
    singleWallImages_ = contains(head, "single");
    newSymbols_ = contains(head, "new");

    // Saved games store the usual static objects under their map codes.
    const int lastSharedStatic = spear_ ? 330 : 326;
    // For codes 257 up to 326, or 330 for Spear, a saved-game lookup falls back to the object line
    // when no "*" line exists.
    for (int code = 257; code <= lastSharedStatic; ++code) {
        if (savedLines_[static_cast<std::size_t>(code)] < 0) {
            savedLines_[static_cast<std::size_t>(code)] = objectLines_[static_cast<std::size_t>(code)];
        }
    }

    // Code 0 always counts as a floor.
    floorCodes_[0] = true;
    for (int code = firstFloorSymbol; code <= lastFloorSymbol; ++code) {
        // First guess: codes 106 to 143 are floors when they have a solid line. The symbol pass
        // below can overrule this.
        floorCodes_[static_cast<std::size_t>(code)] = solidLines_[static_cast<std::size_t>(code)] > 0;
    }
    bool firstFloorFound = false;
    bool specialFound = false;
    for (int i = 1; i < lineCount(); ++i) {
        const std::string& text = lines_[static_cast<std::size_t>(i)];
        const int code = numberIn(text, column::codeFirst, column::codeLast);
        const int symbol = numberIn(text, column::symbolFirst, column::symbolLast);
        const char kind = kindOf(text);
        if (kind == solidKind && symbol > 0 && code >= 0 && code < codeCount) {
            // Unlike the line tables, here the last solid line with a positive symbol decides:
            // code 106 whose line has symbol 5 stops being a floor, while any code whose symbol
            // lies in 106 to 143 becomes one.
            floorCodes_[static_cast<std::size_t>(code)] = isFloorSymbol(symbol);
            if (symbol == firstFloorSymbol && !firstFloorFound) {
                // With no line carrying symbol 106, the first floor code stays 106.
                firstFloorCode_ = code;
                firstFloorFound = true;
            }
        }
        if (kind == objectKind && symbol == specialObjectSymbol && !specialFound) {
            // An object line coded 300 with symbol 256 makes 44 the special object's plane value.
            specialObject_ = code - objectOffset;
            specialFound = true;
        }
    }

    // Header columns 8-11, 12-15 and 16-19. Blank columns read 0, so such a header has no
    // structures defined.
    structuresEnd_ = numberIn(head, 8, 11);
    structuresStart_ = numberIn(head, 12, 15);
    wallImagesStart_ = numberIn(head, 16, 19);
    floorColour_ = swappedColour(numberIn(head, 36, 39));
    ceilingColour_ = swappedColour(numberIn(head, 40, 43));
}

int Definitions::lineOf(int code, LineKind kind, bool savedGame) const
{
    // Code 0 and codes outside the table give 0 before any table is read.
    if (code <= 0 || code >= codeCount) {
        return 0;
    }
    if (kind == LineKind::Object && savedGame) {
        kind = LineKind::Saved;
    }
    const auto at = [code](const std::vector<int>& table) { return table[static_cast<std::size_t>(code)]; };
    int found = -1;
    switch (kind) {
    case LineKind::Solid:
        found = at(solidLines_);
        break;
    case LineKind::Object:
        found = at(objectLines_);
        break;
    case LineKind::Saved:
        found = at(savedLines_);
        break;
    case LineKind::Any:
        found = at(savedLines_) > 0 ? at(savedLines_) : at(objectLines_) > 0 ? at(objectLines_) : at(solidLines_);
        break;
    }
    if (found <= 0) {
        return 0;
    }
    // A table entry at or beyond the line count is reported as -1, not as a line.
    return found < lineCount() ? found : -1;
}

std::string_view Definitions::descriptionView(int code, LineKind kind, bool savedGame) const
{
    const int index = lineOf(code, kind, savedGame);
    // Only a positive index is read, so both 0 and -1 give an empty view.
    return index > 0 ? columnsView(line(index), column::descriptionFirst, column::descriptionLast) : std::string_view();
}

bool Definitions::isFloorCode(int code) const
{
    return code >= 0 && code < codeCount && floorCodes_[static_cast<std::size_t>(code)];
}

void Definitions::setViewColours(int floor, int ceiling)
{
    std::string head = header();
    // Floor 3 and ceiling 256 store 0 + 3 * 10000 = 30000 across columns 36-43; reading back,
    // columns 36-39 give 3 and columns 40-43 give 0, which swaps to 256.
    putColumns(head, 36,
               rightAligned8(static_cast<std::int64_t>(swappedColour(ceiling))
                             + static_cast<std::int64_t>(swappedColour(floor)) * 10000));
    // setLine rebuilds, so floorColour and ceilingColour return the new values at once.
    setLine(0, std::move(head));
}

} // namespace wolf::maps
