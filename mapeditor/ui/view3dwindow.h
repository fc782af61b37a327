#pragma once

#include "mapeditor/render3d/renderer3d.h"

#include "common/image.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class QToolButton;

namespace wolf::maps {

class View3DPicker;

// TForm3 "3D View": the level as the player sees it from the viewer tile,
// enlarged 1 to 5 times by the mouse buttons, with the direction buttons,
// "Fixed View", the sky toggle and the floor and ceiling colour picker.
class View3DWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int largestFactor = 5;

    explicit View3DWindow(QWidget* parent = nullptr);

    // What the view is drawn from; nothing leaves the picture as it is.
    std::function<std::optional<View3DSources>()> sources;

    MapTile viewer() const { return viewer_; }
    void setViewer(MapTile viewer);
    Facing facing() const { return facing_; }
    bool fixedView() const { return fixed_; }
    int factor() const { return factor_; }

    // `flr` and `cei` (0..256) as the definitions header holds them.
    void setColours(int floor, int ceiling);
    // Colours of their own only for levels without floor and ceiling
    // structures.
    void setColourButtonsEnabled(bool enabled);

    // Draws the view from the viewer tile and shows it enlarged.
    void render();
    // The unscaled picture and the one shown.
    const IndexedImage& picture() const { return picture_; }
    IndexedImage shownPicture() const;
    const Palette& shownPalette() const { return palette_; }

signals:
    // A colour was picked or both were cleared ("No bkgr colors").
    void coloursChosen(int floor, int ceiling);
    // "Save colors": the definitions file is to be saved.
    void saveColoursClicked();
    void visibilityChanged();

public slots:
    void directionClick(Facing facing);
    void lockedClick();
    void skyClick();
    void sb1Click();
    void sb2Click();
    void cancelClick();
    void savClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Image1MouseDown(Qt::MouseButton button);
    void colourPicked(int index);
    void showPicture();
    void refreshControls();

    QToolButton* bn = nullptr;
    QToolButton* be = nullptr;
    QToolButton* bs = nullptr;
    QToolButton* bw = nullptr;
    QToolButton* locked = nullptr;
    QToolButton* sky = nullptr;
    QToolButton* sb1 = nullptr;
    QToolButton* sb2 = nullptr;
    QLabel* lb1 = nullptr;
    QLabel* lb = nullptr;
    QLabel* working = nullptr;
    QLabel* Image1 = nullptr;
    QScrollArea* ImageArea = nullptr;
    View3DPicker* picker = nullptr;

    IndexedImage picture_;
    Palette palette_;
    MapTile viewer_;
    Facing facing_ = Facing::North;
    bool fixed_ = false;
    bool sky_ = false;
    int factor_ = 1;
    int floor_ = noViewColour;
    int ceiling_ = noViewColour;
    bool pickingFloor_ = false;
};

} // namespace wolf::maps
