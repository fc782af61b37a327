#pragma once

#include <string>

namespace wolf::maps {

// GAMEMAPS records: planes, header, "!ID!"; each plane starts with L0.
// MAPTEMP records: header, planes, "!ID!"; planes start with L1.
enum class Layout { Gamemaps, Maptemp };

// How the planes of a game map file are stored; the numbers are the ones the
// compression window's radio buttons carry.
enum class Compression { None = 0, Rlew = 1, Carmack = 2 };

// "no", "rlew" or "Carmack", as the save question names them.
std::string compressionName(Compression compression);

// The name the command-line tool and the parser use: none, rlew, carmack.
std::string compressionKey(Compression compression);

inline bool hasL0(Layout layout)
{
    return layout == Layout::Gamemaps;
}

} // namespace wolf::maps
