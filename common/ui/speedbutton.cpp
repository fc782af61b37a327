/*
 * Creates a parent-owned, named tool button with caption and tooltip that keeps its frame and
 * takes keyboard focus.
 */
#include "speedbutton.h"

#include <QToolButton>

namespace wolf {

QToolButton* speedButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace wolf
