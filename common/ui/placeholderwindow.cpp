/*
 * A plain window, titled with the editor's name, that only says in centred text what the editor
 * edits and that it is not ready yet.
 */
#include "placeholderwindow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace wolf {

PlaceholderWindow::PlaceholderWindow(const QString& title, const QString& edits, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(title);
    auto* text = new QLabel(title + " edits " + edits + ".\nThis editor is not ready yet.", this);
    text->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    resize(480, 200);
}

} // namespace wolf
