#pragma once

namespace wolf::maps::texts {

// Questions and messages of the map file commands that the window asks
// itself, around the calls into the level store; the others come from the
// functions that raise them (load reports, prompts).

// The size prompt of the header scan.
inline constexpr const char* sizePromptTitle = "Please set the level's dimensions";
inline constexpr const char* sizePromptReason = "for checking the mapheadfile.";

// The floor button SB6.
inline constexpr const char* floorButtonHint = "There are no floors or ceilings.";
inline constexpr const char* floorButtonIgnoring = "ignore";
inline constexpr const char* workWithFloors = "Do you want to work with floor/ceiling structures?";

// "Change number of levels or their sizes".
inline constexpr const char* forExperts =
    "Changing the number of levels or their sizes may RUIN your mod and is strictly for experts. Continue anyway?";
inline constexpr const char* maxLevelSize = "Max level size is 286 x 286 tiles";
inline constexpr const char* keepResize = "Keep the changes?";
inline constexpr const char* levelCountUsual = "The number of levels is usually 2 or 21 or a multiple of 10. Continue?";
inline constexpr const char* unbrokenSequence = "The reduced levels must be in unbroken sequence";

// "Save Maps".
inline constexpr const char* noMaphead = "No mapheadfile. Save a created?";
inline constexpr const char* mapsSaved = "Maps saved";

} // namespace wolf::maps::texts
