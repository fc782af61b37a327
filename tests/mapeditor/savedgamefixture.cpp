/*
 * Builds the bytes of a saved game for the reader's tests. The file holds a header with
 * description, skill and level, a 64 x 64 byte tile map and a word-sized object map, followed by
 * actor, static and door records laid out with one of two offset sets. Tests fill the maps and
 * record lists through addRoom, addActor, addDoor or fromLevel, and then call build. addActor
 * numbers each object pointer from the list's size at that moment, so pointers match list
 * positions only when actors are appended in their final order.
 */
#include "savedgamefixture.h"

#include <algorithm>

namespace wolf::test {

namespace {

// Byte offsets inside an actor, static or door record, one set per layout.
struct Offsets {
    std::size_t actorClass, direction, tileX, tileY, flag, staticShape, staticFlag, doorLock;
};

constexpr Offsets savegamOffsets{4, 14, 24, 26, 45, 4, 6, 4};
constexpr Offsets otherOffsets{6, 22, 34, 36, 54, 2, 8, 3};

// Writes a 16-bit value low byte first.
void put16(Bytes& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Cells run down columns: (x, y) is at x * 64 + y, so (1, 0) is cell 64.
std::size_t cellOf(int x, int y)
{
    return static_cast<std::size_t>(x * 64 + y);
}

} // namespace

SavedGameFixture::SavedGameFixture(bool savegam, std::size_t tileMapOffset)
    : savegamLayout(savegam)
    , tileMap(tileMapOffset)
    , actorRecordSize(savegam ? 60 : 73)
    , staticRecordSize(savegam ? 8 : 13)
{
}

void SavedGameFixture::addRoom()
{
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 64; ++y) {
            const bool wall = x == 0 || y == 0 || x == 63 || y == 63;
            const auto tile = static_cast<std::uint8_t>(wall ? 1 + (x + y) % 8 : 0);
            tiles[cellOf(x, y)] = tile;
            objects[cellOf(x, y)] = tile;
        }
    }
    addActor({3, 1, 2, 5, 5, 0});
}

void SavedGameFixture::addActor(const Actor& actor)
{
    actors.push_back(actor);
    // The pointer uses the list's size after the push: the first actor gets 0x8040 and the second
    // 0x8080.
    objects[cellOf(actor.x, actor.y)] = static_cast<std::uint16_t>(0x8000 + 0x40 * actors.size());
}

void SavedGameFixture::addDoor(const Door& door)
{
    // Doors are numbered from 128 in the order added; the number goes into both the tile byte and
    // the object word.
    const auto number = static_cast<std::uint16_t>(128 + doors.size());
    tiles[cellOf(door.x, door.y)] = static_cast<std::uint8_t>(number);
    objects[cellOf(door.x, door.y)] = number;
    doors.push_back(door);
}

SavedGameFixture SavedGameFixture::fromLevel(const maps::LevelBuffer& level, bool savegamLayout)
{
    SavedGameFixture game(savegamLayout);
    std::vector<Actor> guards;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int code = level.cell(0, x, y);
            if (code > 0 && code < 64) {
                game.tiles[cellOf(x, y)] = static_cast<std::uint8_t>(code);
                game.objects[cellOf(x, y)] = static_cast<std::uint16_t>(code);
            } else if (code >= 90 && code <= 101) {
                // Even door codes become vertical, and (code - 90) / 2 is the lock: 92 gives a
                // vertical door with lock 1.
                game.addDoor({x, y, code % 2 == 0 ? 1 : 0, (code - 90) / 2});
            }
            const int object = level.cell(1, x, y);
            if (object >= 19 && object <= 22) {
                // Player starts 19..22 go to the front of the list with direction (code - 19) * 2.
                game.actors.insert(game.actors.begin(), {3, 1, (object - 19) * 2, x, y, 0});
            } else if (object >= 23 && object <= 70) {
                // Statics take shape object - 21, so code 23 becomes shape 2.
                game.statics.push_back({x, y, static_cast<std::uint16_t>(object - 21), 0});
            } else if (object >= 108 && object <= 111) {
                guards.push_back({0, 3, (object - 108) * 2, x, y, 0});
            }
        }
    }
    // Guards are added after the loop, so their pointers are numbered with the player already
    // first in the list.
    for (const Actor& guard : guards) {
        game.addActor(guard);
    }
    if (!game.actors.empty()) {
        // The player's tile holds no pointer to it.
        game.objects[cellOf(game.actors.front().x, game.actors.front().y)] = 0;
    }
    return game;
}

Bytes SavedGameFixture::build() const
{
    const Offsets& o = savegamLayout ? savegamOffsets : otherOffsets;
    // The header runs up to the tile map, followed by one byte per tile and one word per object.
    Bytes bytes(tileMap + tiles.size() + 2 * objects.size(), 0);
    for (std::size_t i = 0; i < description.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(description[i]);
    }
    bytes[32] = static_cast<std::uint8_t>(skill);
    bytes[34] = static_cast<std::uint8_t>(level);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        bytes[tileMap + i] = tiles[i];
        put16(bytes, tileMap + tiles.size() + 2 * i, objects[i]);
    }
    // Appends a zeroed block of the given size and returns where it starts; the loops write by
    // index because the vector may move when it grows.
    auto record = [&bytes](std::size_t size) {
        const std::size_t at = bytes.size();
        bytes.resize(at + size, 0);
        return at;
    };
    const auto actorSize = static_cast<std::size_t>(actorRecordSize);
    for (const Actor& actor : actors) {
        const std::size_t at = record(actorSize);
        // The game's records are full of speeds, counters and pointers; only
        // the high byte of the active word is always 0.
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at + 2),
                  bytes.begin() + static_cast<std::ptrdiff_t>(at + actorSize), std::uint8_t{0x11});
        bytes[at] = static_cast<std::uint8_t>(actor.active);
        bytes[at + o.actorClass] = static_cast<std::uint8_t>(actor.actorClass);
        bytes[at + o.direction] = static_cast<std::uint8_t>(actor.direction);
        bytes[at + o.tileX] = static_cast<std::uint8_t>(actor.x);
        bytes[at + o.tileY] = static_cast<std::uint8_t>(actor.y);
        bytes[at + o.flag] = static_cast<std::uint8_t>(actor.flag);
    }
    // An extra actor record starting with 255, 255 closes the actor list.
    const std::size_t end = record(actorSize);
    bytes[end] = 255;
    bytes[end + 1] = 255;
    // The word before the statics holds their count plus one.
    put16(bytes, record(2), static_cast<std::uint16_t>(statics.size() + 1));
    const auto staticSize = static_cast<std::size_t>(staticRecordSize);
    for (const Static& item : statics) {
        const std::size_t at = record(staticSize);
        bytes[at] = static_cast<std::uint8_t>(item.x);
        bytes[at + 1] = static_cast<std::uint8_t>(item.y);
        put16(bytes, at + o.staticShape, item.shape);
        bytes[at + o.staticFlag] = static_cast<std::uint8_t>(item.flag);
    }
    record(staticSize); // shape 0 ends the statics
    record(6);          // the door positions come first in the game's files
    for (const Door& door : doors) {
        const std::size_t at = record(10);
        bytes[at] = static_cast<std::uint8_t>(door.x);
        bytes[at + 1] = static_cast<std::uint8_t>(door.y);
        bytes[at + 2] = static_cast<std::uint8_t>(door.vertical);
        bytes[at + o.doorLock] = static_cast<std::uint8_t>(door.lock);
    }
    // A blank door record follows the last door.
    record(10);
    if (bytes.size() < padTo) {
        bytes.resize(padTo, 0);
    }
    return bytes;
}

} // namespace wolf::test
