/*
 * Creates a parent-owned QLabel with an object name to find it by.
 */
#include "windowparts.h"

#include <QLabel>

namespace wolf {

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    return result;
}

} // namespace wolf
