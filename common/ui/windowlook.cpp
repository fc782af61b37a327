/*
 * Sets the widget's Window palette colour; autofill makes the widget paint it.
 */
#include "windowlook.h"

#include <QPalette>
#include <QWidget>

namespace wolf {

void fillBackground(QWidget& widget, const QColor& colour)
{
    QPalette look = widget.palette();
    look.setColor(QPalette::Window, colour);
    widget.setPalette(look);
    widget.setAutoFillBackground(true);
}

} // namespace wolf
