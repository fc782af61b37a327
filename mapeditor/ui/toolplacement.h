#pragma once

class QWidget;

namespace wolf::maps {

// Places a tool window that is about to show beside the main window, not over
// its controls: to its right when the screen has room there, else to its
// left, else below it, else at the screen's right edge. A window already
// showing stays where the user put it.
void placeBeside(QWidget* tool, const QWidget* main);

} // namespace wolf::maps
