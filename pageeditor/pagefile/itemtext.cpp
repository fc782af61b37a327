/*
 * Writes the 12-character text of a list item and reads kind and number back from its fixed
 * columns, ignoring anything after character 12.
 */
#include "itemtext.h"

#include "common/numbertext.h"

#include <charconv>

namespace wolf::page {

std::string itemText(ItemKind kind, int number)
{
    const char* name = kind == ItemKind::Wall ? " wall   " : kind == ItemKind::Sprite ? " sprite " : " sound  ";
    return name + rightAlignedLast(number, 4);
}

std::optional<ItemRef> parseItemText(const std::string& text)
{
    if (text.size() < 12) {
        return std::nullopt;
    }
    const std::string name = text.substr(1, 7);
    ItemRef ref;
    if (name == "wall   ") {
        ref.kind = ItemKind::Wall;
    } else if (name == "sprite ") {
        ref.kind = ItemKind::Sprite;
    } else if (name == "sound  ") {
        ref.kind = ItemKind::Sound;
    } else {
        return std::nullopt;
    }
    std::size_t start = 8;
    // Skips the right-alignment padding: " sprite   42" starts parsing at index 10, while an
    // all-blank field leaves start at 12 and is refused.
    while (start < 12 && text[start] == ' ') {
        ++start;
    }
    const auto result = std::from_chars(text.data() + start, text.data() + 12, ref.number);
    // The digits must end exactly at index 12, so a space or letter inside the field is refused.
    if (start == 12 || result.ec != std::errc() || result.ptr != text.data() + 12) {
        return std::nullopt;
    }
    return ref;
}

} // namespace wolf::page
