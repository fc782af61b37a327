/*
 * Supplies the class list used before any classes file is read. The list is built once, on the
 * first call, and shared by reference; separator items are told by their leading dash.
 */
#include "classlist.h"

namespace wolf::maps {

const std::vector<std::string>& builtInClassList()
{
    static const std::vector<std::string> list{
        "Start , Player", "Good Health",    "Weapon",      "Ammo",    "Key",     "Protection",
        "Bad Health",     "Superguard",     "Guard",       "Dog",     "SS",      "Mutant",
        "Officer",        "Door",           "Guard 1",     "Guard 3", "Guard 4", "Actor",
        "Static object",  "Object in wall", "Not in list", "Treasure"};
    return list;
}

Classes builtInClasses()
{
    return Classes(builtInClassList());
}

bool isSeparator(const std::string& text)
{
    // An empty text is never a separator.
    return !text.empty() && text.front() == '-';
}

} // namespace wolf::maps
