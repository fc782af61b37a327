#pragma once

#include "mapeditor/view/tileinformation.h"

#include <QWidget>

class QImage;
class QLabel;
class QLineEdit;

namespace wolf::maps {

// The fields that describe the tile under the mouse: its class, position,
// codes with their names, the comment, and the tile four times enlarged.
class TileInformationPanel : public QWidget {
    Q_OBJECT
public:
    explicit TileInformationPanel(QWidget* parent = nullptr);

    // `tile` is the tile's 9 x 9 pixels of the map picture.
    void showTile(const TileInformation& information, const QImage& tile);

private:
    QLabel* Label10 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Image3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit8 = nullptr;
};

} // namespace wolf::maps
