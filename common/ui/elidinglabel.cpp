/*
 * A label that paints its own text, shortened with "…" to the width it gets, while its tooltip
 * keeps the full text.
 */
#include "elidinglabel.h"

#include <QPainter>

namespace wolf {

ElidingLabel::ElidingLabel(QWidget* parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidingLabel::setFullText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

QSize ElidingLabel::minimumSizeHint() const
{
    // A zero minimum width, together with the ignored horizontal policy, lets layouts shrink the
    // label below the width of its text.
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, static_cast<int>(alignment()), fontMetrics().elidedText(text(), mode_, area.width()));
}

} // namespace wolf
