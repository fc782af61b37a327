#pragma once

#include "mapeditor/definitions/classes.h"

#include <string>
#include <vector>

namespace wolf::maps {

// Positions of the class list ("Select") with a meaning of their own besides
// the class tests of 13 to 18.
namespace classposition {
constexpr int firstClassTest = 13;
constexpr int lastActorTest = 18;
constexpr int objectInWall = 19; // objects standing inside walls
constexpr int notInList = 20;    // codes without a definition
} // namespace classposition

// The class list shown before a classes file has been read.
const std::vector<std::string>& builtInClassList();
Classes builtInClasses();

// Items whose text starts with "-" only separate groups of the list.
bool isSeparator(const std::string& text);

} // namespace wolf::maps
