#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace wolf {

class Clock;
class Desktop;
class Dialogs;

// The outside world of an editor's window: dialogs, the desktop's programs
// and the clock.
struct WindowServices {
    Dialogs& dialogs;
    Desktop& desktop;
    const Clock& clock;
};

// A label named as the window's part is.
QLabel* namedLabel(QWidget* parent, const char* name, const QString& text = {});

} // namespace wolf
