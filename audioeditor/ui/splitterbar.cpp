/*
 * Turns left-button drags on the bar, and on every widget passed to addHandle, into dragged
 * signals that carry the vertical movement since the previous event. A press records the global y.
 * Each move with the left button held emits the difference from that y and then takes the new y as
 * the base, so a drag arrives as a series of small steps.
 */
#include "splitterbar.h"

#include <QMouseEvent>

namespace wolf::audio {

SplitterBar::SplitterBar(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setCursor(Qt::SizeVerCursor);
}

void SplitterBar::addHandle(QWidget* handle)
{
    handle->setCursor(Qt::SizeVerCursor);
    handle->installEventFilter(this);
}

bool SplitterBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        press(static_cast<QMouseEvent*>(event));
    } else if (event->type() == QEvent::MouseMove) {
        move(static_cast<QMouseEvent*>(event));
    }
    return QFrame::eventFilter(watched, event);
}

void SplitterBar::mousePressEvent(QMouseEvent* event)
{
    press(event);
}

void SplitterBar::mouseMoveEvent(QMouseEvent* event)
{
    move(event);
}

void SplitterBar::press(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Global coordinates are used because presses can come from handles that have their own
        // local coordinates, and the bar itself moves while it is dragged; screen y stays
        // comparable across all of them.
        lastY_ = qRound(event->globalPosition().y());
    }
}

void SplitterBar::move(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const int y = qRound(event->globalPosition().y());
        emit dragged(y - lastY_);
        lastY_ = y;
    }
}

} // namespace wolf::audio
