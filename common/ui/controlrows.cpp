/*
 * Small Qt helpers for the editors' windows: a row of controls packed to the left, a drawn help
 * icon, and a caption colour set through the button's palette.
 */
#include "controlrows.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>

namespace wolf {

QHBoxLayout* controlRow(std::initializer_list<QWidget*> widgets, int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    // The trailing stretch takes up the spare width, which keeps the widgets at the left.
    layout->addStretch();
    return layout;
}

QIcon helpIcon()
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 90, 170));
    painter.setPen(Qt::NoPen);
    // An 18-pixel disc, inset by one pixel inside the 20-pixel transparent picture.
    painter.drawEllipse(1, 1, 18, 18);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, "?");
    return QIcon(picture);
}

void setCaptionColour(QAbstractButton* button, const QColor& colour)
{
    QPalette look = button->palette();
    look.setColor(QPalette::ButtonText, colour);
    button->setPalette(look);
}

} // namespace wolf
