#pragma once

#include "mapeditor/view/mappicture.h"

#include "common/image.h"

#include <QWidget>

class QLabel;
class QRadioButton;

namespace wolf::maps {

// TForm12 "Magnified 2.5 times": the map around the mouse, from a source
// picture drawn in the layer its radio buttons choose (the level, its floors
// or its ceilings).
class MagnifierWindow : public QWidget {
    Q_OBJECT
public:
    explicit MagnifierWindow(QWidget* parent = nullptr);

    // The layer the source is drawn in: walls (the level), floors or ceilings.
    EditLayer layer() const;
    // The radio buttons are shown for levels with floors and ceilings.
    void setLayerChoiceVisible(bool visible);
    void setSource(RgbImage source);
    // The picture around map pixel (x, y).
    void showAround(int x, int y);

signals:
    void layerChosen();

private:
    QLabel* Image1 = nullptr;
    QWidget* Panel1 = nullptr;
    QRadioButton* rb3 = nullptr;
    QRadioButton* rb1 = nullptr;
    QRadioButton* rb2 = nullptr;
    RgbImage source_;
};

} // namespace wolf::maps
