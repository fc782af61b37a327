/*
 * Shows the palette as a grid of squares with an outline on the current colour, a swatch for the
 * colour under the pointer, and two buttons whose clicks leave as signals. present keeps a copy of
 * the palette and paints the grid. From then on, the event filter on the grid turns pointer moves
 * into the swatch colour and pointedAt, and a press into colourPicked. A click on the frame beside
 * the grid closes the picker, and the picker starts hidden.
 */
#include "view3dpicker.h"

#include "common/ui/speedbutton.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace wolf::maps {

namespace {

constexpr int columns = 16;
// The grid's side in pixels: 16 squares of 6 pixels give 96.
constexpr int side = columns * View3DPicker::squarePixels;

QColor colourOf(const Palette& palette, int index)
{
    const Rgb colour = palette[index];
    return QColor(colour.r, colour.g, colour.b);
}

} // namespace

View3DPicker::View3DPicker(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("Panel1");
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setFixedSize(side, side);
    Image2->setMouseTracking(true);
    Image2->installEventFilter(this);
    Shape3 = new QFrame(Image2);
    Shape3->setObjectName("Shape3");
    Shape3->setFrameShape(QFrame::Box);
    Shape3->setStyleSheet("border: 1px solid white;");
    Shape3->setFixedSize(squarePixels, squarePixels);
    Shape3->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1 = new QLabel(this);
    Shape1->setObjectName("Shape1");
    Shape1->setFixedSize(32, 32);
    Shape1->setAutoFillBackground(true);
    cancel = speedButton(this, "cancel", "No bkgr colors");
    sav = speedButton(this, "sav", "Save colors");
    connect(cancel, &QToolButton::clicked, this, &View3DPicker::cancelClicked);
    connect(sav, &QToolButton::clicked, this, &View3DPicker::savClicked);

    auto* controls = new QVBoxLayout;
    controls->addWidget(Shape1);
    controls->addWidget(cancel);
    controls->addWidget(sav);
    controls->addStretch(1);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->addWidget(Image2);
    row->addLayout(controls);
    row->setSizeConstraint(QLayout::SetFixedSize);
    hide();
}

void View3DPicker::present(const Palette& palette, int current)
{
    palette_ = palette;
    QImage squares(side, side, QImage::Format_RGB32);
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            // Each pixel takes the colour of the square it falls in; pixel (13, 7) lies in column
            // 13 / 6 = 2 and row 7 / 6 = 1, so it shows index 2 + 1 * 16 = 18.
            squares.setPixel(i, j, colourOf(palette, i / squarePixels + j / squarePixels * columns).rgb());
        }
    }
    Image2->setPixmap(QPixmap::fromImage(squares));
    // A current value outside 0..Palette::size - 1 hides the outline, so no square looks chosen;
    // the move below still runs but has no visible effect.
    Shape3->setVisible(current >= 0 && current < Palette::size);
    // Square `current` sits at column current % 16 and row current / 16; index 37 puts the outline
    // at x 5 * 6 = 30, y 2 * 6 = 12.
    Shape3->move(current % columns * squarePixels, current / columns * squarePixels);
    Shape1->setVisible(true);
    show();
    // The picker is moved over other child widgets, so raising it keeps it on top of them.
    raise();
}

int View3DPicker::indexAt(QPoint at) const
{
    // Clamping keeps positions on or past the grid's edge inside the last square; x = 100 becomes
    // 95, which is column 15.
    const int i = std::clamp(at.x(), 0, side - 1) / squarePixels;
    const int j = std::clamp(at.y(), 0, side - 1) / squarePixels;
    return i + j * columns;
}

bool View3DPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image2 && event->type() == QEvent::MouseMove) {
        // Image2MouseMove: the colour under the pointer.
        const int index = indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        QPalette look = Shape1->palette();
        look.setColor(QPalette::Window, colourOf(palette_, index));
        Shape1->setPalette(look);
        // Sent on every move over the grid, not only when the square changes.
        emit pointedAt(index);
    }
    if (watched == Image2 && event->type() == QEvent::MouseButtonPress) {
        // Image2MouseDown: the colour clicked becomes the chosen one.
        const int index = indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // The picker closes before the signal goes out. Returning true keeps the press from
        // reaching the grid label.
        hide();
        emit colourPicked(index);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void View3DPicker::mousePressEvent(QMouseEvent* event)
{
    // Panel1Click: a click beside the squares closes the picker.
    hide();
    // The press is then handled as usual by the frame.
    QFrame::mousePressEvent(event);
}

} // namespace wolf::maps
