/*
 * Paints the palette as a 16 × 16 grid of square cells, cellSize_ pixels each, and tracks one
 * selected entry, outlined in white; a click selects the cell under the mouse.
 */
#include "paletteswatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace wolf {

PaletteSwatch::PaletteSwatch(QWidget* parent, int cellSize)
    : QWidget(parent)
    , cellSize_(cellSize)
{
    // Fixed at 16 cells each way: 128 × 128 pixels with the default 8-pixel cells.
    setFixedSize(sizeHint());
}

QSize PaletteSwatch::sizeHint() const
{
    return {16 * cellSize_, 16 * cellSize_};
}

void PaletteSwatch::setPalette(const Palette& palette)
{
    palette_ = palette;
    update();
}

void PaletteSwatch::setSelected(int index)
{
    selected_ = index;
    update();
}

void PaletteSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < Palette::size; ++i) {
        const Rgb c = palette_[i];
        painter.fillRect((i % 16) * cellSize_, (i / 16) * cellSize_, cellSize_, cellSize_, QColor(c.r, c.g, c.b));
    }
    // -1 means nothing is selected, so no outline is drawn.
    if (selected_ >= 0) {
        painter.setPen(Qt::white);
        // Width and height less one, so the outline stays inside the cell.
        painter.drawRect((selected_ % 16) * cellSize_, (selected_ / 16) * cellSize_, cellSize_ - 1, cellSize_ - 1);
    }
}

void PaletteSwatch::mousePressEvent(QMouseEvent* event)
{
    const int column = event->position().toPoint().x() / cellSize_;
    const int row = event->position().toPoint().y() / cellSize_;
    // Clicks outside the grid are ignored; a press at x 20, y 9 with 8-pixel cells is column 2,
    // row 1, entry 18.
    if (column >= 0 && column < 16 && row >= 0 && row < 16) {
        setSelected(row * 16 + column);
    }
}

} // namespace wolf
