#pragma once

class QDialog;
class QFrame;

namespace wolf::maps {

// Fills a borderless window with a raised panel, which shows where the
// window ends, and returns the panel to lay the controls out on.
QFrame* borderlessPanel(QDialog* window);

} // namespace wolf::maps
