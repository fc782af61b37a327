#pragma once

#include "common/image.h"

#include <QWidget>

class QLabel;

namespace wolf::maps {

// TForm7 "Overview": the whole level at 3 pixels a tile, on top of the main
// window. Moving the mouse over it names the map pixel beneath.
class OverviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit OverviewWindow(QWidget* parent = nullptr);

    void showPicture(const RgbImage& overview);

signals:
    void mapPixelHovered(int x, int y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* Image1 = nullptr;
};

} // namespace wolf::maps
