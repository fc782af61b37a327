/*
 * Shows a stored image scaled to a fixed widget size, with an optional yellow outline drawn over
 * it, and reports mouse presses and moves as widget-pixel points. Each setter stores its value and
 * calls update, so the picture is repainted on the next paint event.
 */
#include "picturebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace wolf::page {

PictureBox::PictureBox(QWidget* parent, const char* name, QSize size)
    : QWidget(parent)
    , size_(size)
{
    setObjectName(name);
    setFixedSize(size);
    // Tracking makes mouseMoveEvent fire without a button held, which the palette grid's hover
    // label depends on.
    setMouseTracking(true);
    setBlank(Qt::black);
}

void PictureBox::setImage(const QImage& image)
{
    image_ = image;
    update();
}

void PictureBox::setBlank(const QColor& colour)
{
    image_ = QImage(size_, QImage::Format_RGB32);
    image_.fill(colour);
    update();
}

void PictureBox::setMarker(std::optional<QRect> marker)
{
    marker_ = marker;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The image is stretched into rect(), so one smaller or larger than the widget still fills it.
    painter.drawImage(rect(), image_);
    if (marker_) {
        painter.setPen(QColor(255, 255, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*marker_);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event->position().toPoint());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(event->position().toPoint());
}

} // namespace wolf::page
