#pragma once

class QColor;
class QWidget;

namespace wolf {

// Paints the widget's background in `colour`: the windows look lighter with
// a file open and greyed without one.
void fillBackground(QWidget& widget, const QColor& colour);

} // namespace wolf
