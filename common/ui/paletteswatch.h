#pragma once

#include "common/palette.h"

#include <QWidget>

namespace wolf {

// The 256 entries as a 16 × 16 grid, entry i in column i mod 16 and row
// i div 16. A click marks the entry under the mouse.
class PaletteSwatch : public QWidget {
    Q_OBJECT
public:
    explicit PaletteSwatch(QWidget* parent = nullptr, int cellSize = 8);

    void setPalette(const Palette& palette);
    const Palette& palette() const { return palette_; }
    void setSelected(int index);
    int selected() const { return selected_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Palette palette_;
    int cellSize_;
    int selected_ = -1;
};

} // namespace wolf
