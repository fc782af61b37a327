#pragma once

#include <QColor>
#include <QIcon>

#include <initializer_list>

class QAbstractButton;
class QHBoxLayout;
class QWidget;

namespace wolf {

// A row of controls packed to the left.
QHBoxLayout* controlRow(std::initializer_list<QWidget*> widgets, int spacing = 2);

// The help button's picture: a question mark on a blue disc.
QIcon helpIcon();

// Captions that show a state by their colour (red while a panel is shown).
void setCaptionColour(QAbstractButton* button, const QColor& colour);

} // namespace wolf
