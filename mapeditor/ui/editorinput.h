#pragma once

// How the editor part of the main window reads the mouse: map pixels to
// tiles, mouse buttons to item sides.

#include "mapeditor/edit/leveleditor.h"

#include "common/latin1.h"

#include <QPoint>
#include <QString>

namespace wolf::maps {

// The tile under a map pixel; pixels left of or above the map give
// negative tiles.
inline TilePos tileAt(QPoint pixel)
{
    auto floorDiv = [](int value) { return value >= 0 ? value / tilePitch : -((-value + tilePitch - 1) / tilePitch); };
    return {floorDiv(pixel.x()), floorDiv(pixel.y())};
}

// The left button holds the left item; any other the right item.
inline Side sideOf(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? Side::Left : Side::Right;
}

inline QString fromLatin1(const std::string& text)
{
    return QString::fromStdString(latin1ToUtf8(text));
}

} // namespace wolf::maps
