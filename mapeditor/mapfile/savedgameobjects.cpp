// The saved game's actors, static objects and doors, put on the tiles of the
// level read from its tile map.
#include "savedgamelayout.h"

namespace wolf::maps::savedgame {

namespace {

constexpr int activeEndsList = 31;
constexpr int specialFlag = 143;
constexpr std::uint16_t removedStatic = 0xFFFF;
constexpr int fixedStaticLimit = 4000;
constexpr int usualStaticSize = 13;
constexpr int doorRecordSize = 10;

struct Reading {
    const SaveBytes& bytes;
    const Layout& layout;
    ObjectMap objects;
    LevelBuffer& level;
    SavedGame& game;
};

std::size_t actorBytes(const Layout& layout)
{
    return static_cast<std::size_t>(layout.actorFlag) + 1;
}

// The early kind's actors follow the object map; the later kind's start at
// the first non-zero byte whose class and tile bytes are all non-zero.
std::optional<std::size_t> firstActor(const Reading& r)
{
    std::size_t at = r.objects.end();
    if (r.game.early) {
        return at;
    }
    for (; r.bytes.has(at, actorBytes(r.layout)); ++at) {
        if (r.bytes.u8(at) != 0 && r.bytes.u8(at + static_cast<std::size_t>(r.layout.actorClass)) != 0
            && r.bytes.u8(at + static_cast<std::size_t>(r.layout.actorTileX)) != 0
            && r.bytes.u8(at + static_cast<std::size_t>(r.layout.actorTileY)) != 0) {
            return at;
        }
    }
    return std::nullopt;
}

// A record size is right when stepping by it meets the list's end marker
// (255, 255) before a record whose second byte is not 0.
bool endsProperly(const SaveBytes& bytes, std::size_t first, int size)
{
    for (std::size_t at = first + static_cast<std::size_t>(size); bytes.has(at, 2);
         at += static_cast<std::size_t>(size)) {
        if (bytes.u8(at) == 255 && bytes.u8(at + 1) == 255) {
            return true;
        }
        if (bytes.u8(at + 1) != 0) {
            return false;
        }
    }
    return false;
}

int actorRecordSize(const Reading& r, std::size_t first)
{
    if (r.game.early) {
        return r.layout.expectedActorSize;
    }
    for (int size = r.layout.firstActorSize; size <= r.layout.lastActorSize; ++size) {
        if (endsProperly(r.bytes, first, size)) {
            return size;
        }
    }
    return r.layout.lastActorSize;
}

std::uint16_t actorCode(int active, int actorClass, int direction, std::uint16_t objectWord, int flag)
{
    std::uint16_t code = 0;
    if (objectWord < 32768 && actorClass != 1) {
        return code;
    }
    if ((actorClass >= 3 && actorClass <= 6) || actorClass == 11) {
        const int counted = actorClass == 11 ? 7 : actorClass;
        code = static_cast<std::uint16_t>(384 + (counted - 3) * 16 + active * 8 + direction % 8);
    } else if (actorClass >= 1 && actorClass <= 31) {
        code = static_cast<std::uint16_t>(480 + actorClass);
    }
    if (flag > specialFlag) {
        code = static_cast<std::uint16_t>(512 + actorClass);
    }
    return code;
}

// Reads the actor list; gives the position after the record that ended it,
// or nothing when the file ends first.
std::optional<std::size_t> readActors(Reading& r, std::size_t first, int size)
{
    const Layout& l = r.layout;
    int records = 0;
    for (std::size_t at = first; r.bytes.has(at, actorBytes(l)); at += static_cast<std::size_t>(size)) {
        const int active = r.bytes.u8(at);
        const int x = r.bytes.u8(at + static_cast<std::size_t>(l.actorTileX));
        const int y = r.bytes.u8(at + static_cast<std::size_t>(l.actorTileY));
        ++records;
        if (onMap(x, y)) {
            const std::uint16_t code =
                actorCode(active, r.bytes.u8(at + static_cast<std::size_t>(l.actorClass)),
                          r.bytes.u8(at + static_cast<std::size_t>(l.actorDirection)), r.objects.at(x, y),
                          r.bytes.u8(at + static_cast<std::size_t>(l.actorFlag)));
            if (code != 0) {
                r.level.setCell(1, x, y, code);
            }
        }
        if (active >= activeEndsList) {
            // The player and the end marker are records too.
            r.game.actors = std::max(records - 2, 0);
            return at + static_cast<std::size_t>(size);
        }
    }
    r.game.actors = std::max(records - 2, 0);
    return std::nullopt;
}

// SAVEGAM files keep records of 8 bytes; the others 13, or more when a tile
// x byte above 63 shows that 13 is too short.
int staticRecordSize(Reading& r, std::size_t first, int limit)
{
    if (r.layout.fixedStaticLimit) {
        return r.layout.staticSize;
    }
    const auto count = static_cast<std::size_t>(limit);
    for (int size = usualStaticSize; r.bytes.has(first, count * static_cast<std::size_t>(size)); ++size) {
        bool fits = true;
        for (std::size_t i = 0; fits && i < count; ++i) {
            fits = r.bytes.u8(first + i * static_cast<std::size_t>(size)) <= 63;
        }
        if (fits) {
            if (size > usualStaticSize) {
                r.game.messages.push_back({MessageKind::Error, "Uncommon object format"});
            }
            return size;
        }
    }
    return usualStaticSize;
}

bool isActorCode(std::uint16_t code)
{
    return (code >= 480 && code <= 511) || (code >= 544 && code <= 639);
}

// Static objects up to the first record of shape 0; records out of tile
// order (other than shape 22 or flag 15) end what is put on the map. Gives
// the position after the records read.
std::size_t readStatics(Reading& r, std::size_t first, int limit, int size)
{
    const Layout& l = r.layout;
    const auto step = static_cast<std::size_t>(size);
    const std::size_t needed = static_cast<std::size_t>(std::max(l.staticFlag, l.staticShape + 1)) + 1;
    int previousCell = -1;
    bool ended = false;
    std::size_t at = first;
    for (int index = 0; r.bytes.has(at, needed); ++index) {
        const std::size_t record = at;
        at += step;
        const std::uint16_t shape = r.bytes.u16(record + static_cast<std::size_t>(l.staticShape));
        const int s = shape & 0xFF;
        if (s == 0) {
            break;
        }
        if (shape == removedStatic) {
            continue;
        }
        const int x = r.bytes.u8(record);
        const int y = r.bytes.u8(record + 1);
        const int flag = r.bytes.u8(record + static_cast<std::size_t>(l.staticFlag));
        const int cell = x + y * side;
        const bool ordered = s == 22 || flag == 15;
        if (!ordered) {
            ended = ended || cell <= previousCell;
            previousCell = cell;
        }
        if (ended || index >= limit || s == 255 || !onMap(x, y)) {
            continue;
        }
        ++r.game.statics;
        if (!isActorCode(r.level.cell(1, x, y))) {
            r.level.setCell(1, x, y, static_cast<std::uint16_t>(s <= 105 ? s + 21 + (r.game.early ? 1 : 0) : s - 256));
        }
        if (s >= 106 && s <= 143) {
            r.level.setCell(1, x, y, static_cast<std::uint16_t>(r.level.cell(1, x, y) + 112));
        }
    }
    return at;
}

// Door records of 10 bytes, found by the first door's tile bytes, up to one
// at tile 0, 0.
void readDoors(Reading& r, std::size_t from, const Tile& firstDoor)
{
    std::size_t at = from;
    while (r.bytes.has(at, 2) && (r.bytes.u8(at) != firstDoor.x || r.bytes.u8(at + 1) != firstDoor.y)) {
        ++at;
    }
    for (; r.bytes.has(at, doorRecordSize); at += doorRecordSize) {
        const int x = r.bytes.u8(at);
        const int y = r.bytes.u8(at + 1);
        if (x + y == 0) {
            break;
        }
        if (onMap(x, y) && ObjectMap::isDoor(r.objects.at(x, y))) {
            const int vertical = r.bytes.u8(at + 2);
            const int lock = r.bytes.u8(at + static_cast<std::size_t>(r.layout.doorLock));
            r.level.setCell(0, x, y, static_cast<std::uint16_t>((vertical + 2 * lock + 90) ^ 1));
            ++r.game.doors;
        }
    }
}

} // namespace

void readObjects(const SaveBytes& bytes, const Layout& layout, const std::optional<Tile>& firstDoor, SavedGame& game,
                 LevelBuffer& level)
{
    Reading r{bytes, layout, ObjectMap(bytes, game.tileMapOffset), level, game};
    const std::optional<std::size_t> first = firstActor(r);
    if (!first) {
        return;
    }
    const int actorSize = actorRecordSize(r, *first);
    r.game.actorRecordSize = actorSize;
    if (actorSize != layout.expectedActorSize) {
        r.game.messages.push_back({MessageKind::Error, "Uncommon guard format"});
    }
    const std::optional<std::size_t> afterActors = readActors(r, *first, actorSize);
    if (!afterActors || !bytes.has(*afterActors, 2)) {
        return;
    }
    const int limit = layout.fixedStaticLimit ? fixedStaticLimit : bytes.u16(*afterActors);
    const std::size_t statics = *afterActors + 2;
    const int staticSize = staticRecordSize(r, statics, limit);
    r.game.staticRecordSize = staticSize;
    const std::size_t afterStatics = readStatics(r, statics, limit, staticSize);
    if (firstDoor) {
        readDoors(r, afterStatics, *firstDoor);
    }
}

} // namespace wolf::maps::savedgame
