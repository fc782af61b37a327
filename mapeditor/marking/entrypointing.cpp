/*
 * Turns a pixel of the entry list into an entry number and a choice of meaning, then builds the
 * texts and preview shown for that entry. pointAtEntry picks the meaning from the row inside the
 * cell and lets the definitions override that choice. entryInformation looks up the entry's
 * plane-0 and object definition lines and takes the class name from the line the meaning selects.
 */
#include "entrypointing.h"

#include "marking.h"

#include "mapeditor/definitions/columns.h"
#include "mapeditor/view/sheetcells.h"

#include "common/numbertext.h"

#include <algorithm>

namespace wolf::maps {

namespace {

constexpr int firstObjectRow = 4;
constexpr int commentLength = 150;
// Entries below these show walls first: the light side for the plane-0
// meaning, the dark side for the object meaning.
constexpr int wallEntries = 144;
// In saved games, entries after this one are forced to their object meaning when they have no
// plane-0 definition.
constexpr int savedGameObjectsFrom = 159;

bool hasSymbol(const Definitions& definitions, int entry)
{
    // The entry has a symbol only if its definition line exists and a nonzero number stands in the
    // symbol columns.
    const int index = definitions.lineOf(entry, LineKind::Any);
    return index > 0 && numberIn(definitions.line(index), column::symbolFirst, column::symbolLast) != 0;
}

} // namespace

EntryPointing pointAtEntry(const CodeContext& context, int x, int y)
{
    const Definitions& definitions = context.definitions;
    // Integer division picks the cell: the column is x / pitch and the row is y / pitch. Cells are
    // numbered row by row, cellsPerRow to a row.
    const int entry = x / sheet::pitch + (y / sheet::pitch) * sheet::cellsPerRow;
    bool object = y % sheet::pitch >= firstObjectRow;
    // An entry past the object start that has no plane-0 definition can only mean its object,
    // whichever row was pointed at.
    if (definitions.lineOf(entry, LineKind::Solid) <= 0
        && (context.savedGame ? entry > savedGameObjectsFrom : entry > objectOffset)) {
        object = true;
    }
    // Entries 90 to 105 that have a symbol, and floor codes, always mean the plane-0 code. This
    // check runs last, so it overrides the rule above.
    if ((entry >= 90 && entry <= 105 && hasSymbol(definitions, entry)) || definitions.isFloorCode(entry)) {
        object = false;
    }
    return {entry, object};
}

EntryInformation entryInformation(const CodeContext& context, const EntryPointing& pointed, bool structuresUsed)
{
    const Definitions& definitions = context.definitions;
    const int entry = pointed.entry;
    const int solidLine = definitions.lineOf(entry, LineKind::Solid);
    // Entries below objectOffset have no object meaning, so their object line stays 0.
    const int objectLine = entry >= objectOffset ? definitions.lineOf(entry, LineKind::Object, context.savedGame) : 0;

    EntryInformation information;
    TileInformation& fields = information.fields;
    // The class name comes from the object line when the object meaning was chosen and that line
    // exists. Otherwise it comes from the plane-0 line, if there is one.
    const int namedLine = pointed.objectMeaning && objectLine > 0 ? objectLine : solidLine;
    if (namedLine > 0) {
        fields.className =
            context.classes.className(numberIn(definitions.line(namedLine), column::nameFirst, column::nameLast));
    }
    if (solidLine > 0) {
        fields.wallText = codeText(entry, solidLine, definitions);
    }
    if (objectLine > 0) {
        fields.objectText = codeText(entry - objectOffset, objectLine, definitions);
        const std::string comment = columnsFrom(definitions.line(objectLine), column::commentFirst);
        // The comment is cut to at most 150 characters.
        fields.comment = comment.substr(0, std::min<std::size_t>(comment.size(), commentLength));
    }
    // Entries below 144, and in map files every entry below objectOffset, are previewed wall first
    // with the chosen meaning flipping the flag. Other entries set both flags from the object
    // meaning.
    const bool wallFirst = entry < wallEntries || (!context.savedGame && entry < objectOffset);
    fields.preview = wallFirst ? TilePreview{entry, false, !pointed.objectMeaning, false}
                               : TilePreview{entry, false, pointed.objectMeaning, pointed.objectMeaning};

    information.wallCaption = "wal" + rightAligned4(entry);
    if (entry >= objectOffset) {
        information.objectCaption = "obj" + std::to_string(entry - objectOffset);
    }
    // The flc caption stays empty, and so hidden, unless structures are in use.
    if (entry >= firstStructureEntry && structuresUsed) {
        information.floorCaption = "flc" + std::to_string(entry - firstStructureEntry);
    }
    return information;
}

} // namespace wolf::maps
