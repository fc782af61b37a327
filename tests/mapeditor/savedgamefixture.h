#pragma once

#include "mapeditor/mapfile/levelbuffer.h"

#include "common/bytes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wolf::test {

// A saved game built from the layout the map editor reads: the header, the
// tile map and object map at `tileMap`, the actor records (the player first,
// then the end marker 255, 255), the static object records and the doors.
struct SavedGameFixture {
    struct Actor {
        int active = 1;
        int actorClass = 3;
        int direction = 0;
        int x = 0;
        int y = 0;
        int flag = 0;
    };
    struct Static {
        int x = 0;
        int y = 0;
        std::uint16_t shape = 0;
        int flag = 0;
    };
    struct Door {
        int x = 0;
        int y = 0;
        int vertical = 0;
        int lock = 0;
    };

    // SAVEGAM-named files keep actor records of 60 bytes, statics of 8;
    // the others 73 and 13.
    explicit SavedGameFixture(bool savegamLayout, std::size_t tileMap = 200);

    bool savegamLayout;
    std::size_t tileMap;
    std::string description = "At the gate";
    int skill = 2;
    int level = 4; // as stored: the level number minus 1
    int actorRecordSize;
    int staticRecordSize;
    std::array<std::uint8_t, 64 * 64> tiles{};
    std::array<std::uint16_t, 64 * 64> objects{};
    std::vector<Actor> actors;
    std::vector<Static> statics;
    std::vector<Door> doors;
    std::size_t padTo = 0; // zeros up to this size

    // A walled 64 x 64 room with the player at (5, 5) and nothing else.
    void addRoom();
    // An actor standing on its tile (its object-map word points at it).
    void addActor(const Actor& actor);
    // A door tile with its door record.
    void addDoor(const Door& door);

    Bytes build() const;

    // A saved game as the game would write it for a 64 x 64 map level just
    // started: walls, doors with their records, the player, standing guards
    // and the static objects of planes 0 and 1.
    static SavedGameFixture fromLevel(const maps::LevelBuffer& level, bool savegamLayout);
};

} // namespace wolf::test
