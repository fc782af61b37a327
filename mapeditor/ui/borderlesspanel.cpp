/*
 * Turns a dialog into a frameless, always-on-top window whose only child is a raised, 2-pixel
 * panel.
 */
#include "borderlesspanel.h"

#include <QDialog>
#include <QFrame>
#include <QVBoxLayout>

namespace wolf::maps {

QFrame* borderlessPanel(QDialog* window)
{
    window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto* panel = new QFrame(window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    auto* outer = new QVBoxLayout(window);
    // Zero margins put the panel's frame on the window's edge.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    return panel;
}

} // namespace wolf::maps
