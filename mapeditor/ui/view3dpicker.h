#pragma once

#include "common/palette.h"

#include <QFrame>

class QLabel;
class QToolButton;

namespace wolf::maps {

// The 3D view's colour picker: the 256 palette colours as 16 x 16 squares
// of 6 pixels (`Image2`), the colour under the pointer (`Shape1`), the
// current colour's square (`Shape3`), "No bkgr colors" and "Save colors".
class View3DPicker : public QFrame {
    Q_OBJECT
public:
    static constexpr int squarePixels = 6;

    explicit View3DPicker(QWidget* parent = nullptr);

    // Opens the picker on colour `current` (0..256; 256 marks no square).
    void present(const Palette& palette, int current);

signals:
    void colourPicked(int index);
    void pointedAt(int index);
    void cancelClicked();
    void savClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int indexAt(QPoint at) const;

    QLabel* Image2 = nullptr;
    QLabel* Shape1 = nullptr;
    QFrame* Shape3 = nullptr;
    QToolButton* cancel = nullptr;
    QToolButton* sav = nullptr;
    Palette palette_;
};

} // namespace wolf::maps
