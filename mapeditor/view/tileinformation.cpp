/*
 * Fills the tile information fields and picks the preview for the tile under a map pixel.
 * tileInformation turns the pixel into tile coordinates. For the floor and ceiling layers it reads
 * the structure byte of plane 2. Otherwise it reads planes 0 and 1, finds their definitions lines,
 * and builds texts from them with codeText and plainName. A preview is chosen only when there are
 * wall pages, and a drawn object takes precedence over the solid code under it.
 */
#include "tileinformation.h"

#include "mapeditor/definitions/classtest.h"
#include "mapeditor/definitions/columns.h"

#include "common/numbertext.h"

#include <string>

namespace wolf::maps {

namespace {

constexpr int commentLength = 150;

} // namespace

// A name without its leading class number and trailing blanks, at most 22
// characters.
std::string plainName(const std::string& line)
{
    const std::string name = columns(line, column::nameFirst, column::nameLast);
    std::size_t start = 0;
    // Skips the leading digits and then blanks, and trims trailing blanks, so "12  Guard   " gives
    // "Guard"; a name of only digits and blanks gives an empty string.
    while (start < name.size() && name[start] >= '0' && name[start] <= '9') {
        ++start;
    }
    while (start < name.size() && name[start] == ' ') {
        ++start;
    }
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string::npos || end < start ? std::string() : name.substr(start, end + 1 - start);
}

std::string codeText(int code, int index, const Definitions& definitions)
{
    // With index 0 or below the text is the code followed by one blank.
    return std::to_string(code) + " " + (index > 0 ? plainName(definitions.line(index)) : std::string());
}

namespace {

// An undefined object code above 255 shows its two bytes.
std::string objectFieldText(int object, int objectLine, const Definitions& definitions)
{
    if (object == 0) {
        return "0";
    }
    if (objectLine <= 0 && object > 255) {
        // Shows the high and low byte, so 513 gives "513= 2,1".
        return std::to_string(object) + "= " + std::to_string(object >> 8) + "," + std::to_string(object & 0xFF);
    }
    return codeText(object, objectLine, definitions);
}

TilePreview solidPreview(const CodeContext& context, const LevelBuffer& level, int x, int y, int code)
{
    const Definitions& definitions = context.definitions;
    const auto floorAt = [&](int column) {
        return column >= 0 && column < level.width() && definitions.isFloorCode(level.cell(0, column, y));
    };
    // A wall shows its dark side when a floor code lies directly left or right of it on plane 0 in
    // the same row; columns outside the level count as no floor. Single-image definitions, floor
    // codes and doors always show the light side.
    const bool darkSide = !definitions.singleWallImages() && !definitions.isFloorCode(code) && !context.isDoor(code)
                          && (floorAt(x - 1) || floorAt(x + 1));
    return TilePreview{code, false, !darkSide, false};
}

} // namespace

TileInformation tileInformation(const CodeContext& context, const LevelBuffer& level, EditLayer layer, int pixelX,
                                int pixelY, int wallImageCount)
{
    const Definitions& definitions = context.definitions;
    TileInformation info;
    info.x = pixelX / tilePitch;
    info.y = pixelY / tilePitch;
    info.position = std::to_string(info.x) + " , " + std::to_string(info.y);
    if (layer == EditLayer::Floors || layer == EditLayer::Ceilings) {
        // Levels with fewer than 3 planes read as 0. The floor takes the low byte and the ceiling
        // the high byte, so 0x0305 gives floor 5 and ceiling 3.
        const std::uint16_t value = level.planes() >= 3 ? level.cell(2, info.x, info.y) : 0;
        const int b = layer == EditLayer::Floors ? value & 0xFF : value >> 8;
        info.wallText = rightAligned4(b);
        // A structure preview needs a nonzero byte and a page file with wall pages.
        if (b > 0 && wallImageCount > 0) {
            info.preview = TilePreview{b, true, true, false};
        }
        return info;
    }

    const int code = level.cell(0, info.x, info.y);
    const int object = level.cell(1, info.x, info.y);
    const int entry = object + objectOffset;
    const int solidLine = definitions.lineOf(code, LineKind::Solid);
    const int objectLine = object != 0 ? definitions.lineOf(entry, LineKind::Object, context.savedGame) : 0;

    // The class comes from the name columns of the object line when there is one, else from the
    // solid line, else 0.
    const int classNumber = objectLine > 0 ? numberIn(definitions.line(objectLine), column::nameFirst, column::nameLast)
                            : solidLine > 0 ? numberIn(definitions.line(solidLine), column::nameFirst, column::nameLast)
                                            : 0;
    info.className = context.classes.className(classNumber);

    info.wallText = code == 0 ? "0" : codeText(code, solidLine, definitions);
    info.objectText = objectFieldText(object, objectLine, definitions);
    // The comment follows the same choice, object line first, and is cut to 150 characters.
    const int commentLine = objectLine > 0 ? objectLine : solidLine;
    if (commentLine > 0) {
        const std::string comment = columnsFrom(definitions.line(commentLine), column::commentFirst);
        info.comment = comment.substr(0, std::min<std::size_t>(comment.size(), commentLength));
    }

    if (wallImageCount > 0) {
        ClassTestContext drawn(definitions, context.classes, context.savedGame);
        drawn.wallImageCount = wallImageCount;
        const bool objectDrawn =
            object != 0 && object != definitions.specialObject() && isDrawn(drawn, entry, objectKind);
        if (objectDrawn) {
            info.preview = TilePreview{entry, false, true, true};
        } else if (isDrawn(drawn, code, solidKind)) {
            info.preview = solidPreview(context, level, info.x, info.y, code);
        }
    }
    return info;
}

} // namespace wolf::maps
