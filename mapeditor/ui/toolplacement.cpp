#include "toolplacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace wolf::maps {

void placeBeside(QWidget* tool, const QWidget* main)
{
    if (!tool->isVisible()) {
        tool->adjustSize();
        const QRect home = main->frameGeometry();
        const QRect screen = main->screen() ? main->screen()->availableGeometry() : QRect(0, 0, 1366, 768);
        // A hidden window's frame is not known yet: reckon with one like the
        // main window's, so that it does not reach over the main window.
        const QSize size = tool->size() + (home.size() - main->size());
        int x = home.right() + 1;
        int y = std::clamp(home.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
        if (x + size.width() > screen.right() + 1) {
            if (home.left() - size.width() >= screen.left()) {
                x = home.left() - size.width();
            } else if (home.bottom() + 1 + size.height() <= screen.bottom() + 1) {
                x = std::max(screen.left(), home.right() + 1 - size.width());
                y = home.bottom() + 1;
            } else {
                x = screen.right() + 1 - size.width();
            }
        }
        tool->move(x, y);
    }
}

} // namespace wolf::maps
