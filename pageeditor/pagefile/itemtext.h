#pragma once

#include "pagefile.h"

#include <optional>
#include <string>

namespace wolf::page {

// The 12-character text of a list item: " wall   ", " sprite " or " sound  "
// and the item number right-aligned in 4 characters. Other commands read the
// kind from characters 2 to 8 and the number from characters 9 to 12.
std::string itemText(ItemKind kind, int number);

struct ItemRef {
    ItemKind kind = ItemKind::Wall;
    int number = 0;
};

// Reads kind and number back from an item text (or a list line starting
// with one); nothing when the text is not an item text.
std::optional<ItemRef> parseItemText(const std::string& text);

} // namespace wolf::page
