#include "windowparts.h"

#include <QBoxLayout>
#include <QLabel>

namespace wolf {

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    return result;
}

QHBoxLayout* packedRow(std::initializer_list<QWidget*> widgets, int spacing)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    layout->addStretch();
    return layout;
}

} // namespace wolf
