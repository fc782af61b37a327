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
        if (x + size.width() > screen.right() + 1) {
            x = home.left() - size.width() >= screen.left() ? home.left() - size.width()
                                                            : screen.right() + 1 - size.width();
        }
        const int y = std::clamp(home.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
        tool->move(x, y);
    }
}

} // namespace wolf::maps
