/*
 * A tool window that stays on top and shows a magnified part of a stored source picture around a
 * map point. Three radio buttons choose the layer the source is drawn in. Choosing a button emits
 * `layerChosen`; the owner reads `layer()`, draws a new source and passes it to `setSource`.
 * `showAround` then magnifies the stored source around the given point.
 */
#include "magnifierwindow.h"

#include "mapeditor/view/magnifier.h"

#include "common/ui/qimages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wolf::maps {

MagnifierWindow::MagnifierWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("Form12");
    setWindowTitle("Magnified 2.5 times");
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setFixedSize(magnifierSide, magnifierSide);
    Panel1 = new QWidget(this);
    rb3 = new QRadioButton("Level", Panel1);
    rb1 = new QRadioButton("Floor", Panel1);
    rb2 = new QRadioButton("Ceiling", Panel1);
    auto* radios = new QHBoxLayout(Panel1);
    radios->setContentsMargins(4, 2, 4, 2);
    for (QRadioButton* button : {rb3, rb1, rb2}) {
        radios->addWidget(button);
        // `toggled` fires both for the button turned off and for the one turned on; filtering on
        // `on` gives one signal for each change of choice.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                emit layerChosen();
            }
        });
    }
    rb3->setObjectName("rb3");
    rb1->setObjectName("rb1");
    rb2->setObjectName("rb2");
    // This check emits `layerChosen` during construction, before any receiver outside can be
    // connected.
    rb3->setChecked(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Image1);
    column->addWidget(Panel1);
    // The window's size follows its contents, so hiding `Panel1` shrinks it.
    column->setSizeConstraint(QLayout::SetFixedSize);
}

EditLayer MagnifierWindow::layer() const
{
    // `rb3` or no button checked both give `Walls`.
    if (rb1->isChecked()) {
        return EditLayer::Floors;
    }
    return rb2->isChecked() ? EditLayer::Ceilings : EditLayer::Walls;
}

void MagnifierWindow::setLayerChoiceVisible(bool visible)
{
    Panel1->setVisible(visible);
}

void MagnifierWindow::setSource(RgbImage source)
{
    source_ = std::move(source);
}

void MagnifierWindow::showAround(int x, int y)
{
    // The window's own background colour is passed to `magnify` along with the source and the
    // point.
    const QColor canvas = palette().color(QPalette::Window);
    const Rgb background{static_cast<std::uint8_t>(canvas.red()), static_cast<std::uint8_t>(canvas.green()),
                         static_cast<std::uint8_t>(canvas.blue())};
    Image1->setPixmap(QPixmap::fromImage(toQImage(magnify(source_, x, y, background))));
}

} // namespace wolf::maps
