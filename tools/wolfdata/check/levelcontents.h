#pragma once

#include <cstdint>
#include <span>

namespace wolf::check {

// What the game spawns from a level's planes, counted by the code ranges of
// its level setup: every actor code counts, since the hardest difficulty
// spawns them all.
struct LevelContents {
    int playerStarts = 0; // object codes 19 … 22
    int actors = 0;       // guards, officers, SS, dogs, mutants, bosses, ghosts, dead guards
    int statics = 0;      // object codes 23 … 72 (Spear of Destiny: … 74)
    int doors = 0;        // wall codes 90 … 101
};

LevelContents countLevelContents(std::span<const std::uint16_t> walls, std::span<const std::uint16_t> objects,
                                 bool spear);

// The engine's per-level tables: the player takes one of the 150 actor
// slots, the 400th static object quits the DOS game and the 399th already
// the SDL port, the 65th door quits.
constexpr int maxActorsWithPlayer = 150;
constexpr int dosStaticsThatQuit = 400;
constexpr int sdlStaticsThatQuit = 399;
constexpr int maxDoors = 64;

} // namespace wolf::check
