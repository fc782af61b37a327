#pragma once

#include "mappartcontext.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QToolButton;
class QWidget;

namespace wolf::maps {

class View3DWindow;
struct View3DSources;

// The main window's 3D part: the "3D View" button `view3d`, the 3D view
// window `Form3`, the viewer tile chosen on the map and its mark `Shape7`.
// It reads the document and the resources; the colours the view picks go to
// the main window, which keeps them in the definitions.
class View3DPart : public QObject {
    Q_OBJECT
public:
    // The part drives `button`, which the main window's left panel holds; the
    // 3D window belongs to the owner, the viewer mark goes onto the map picture
    // `map`.
    View3DPart(MapPartContext part, QToolButton* button, QWidget* map);

    const View3DWindow& window() const { return *Form3; }
    void refreshControls();
    // Redraws the view while it shows and moves the viewer mark: after every
    // change of the level (tools, UNDO, another level).
    void refresh();
    // Another level or file is shown: the viewer is placed on it anew.
    void levelReplaced() { viewerPlaced_ = false; }
    // A click on the map at pixel `at` moves the viewer there.
    void mapPressed(QPoint at);

signals:
    // A colour was picked or both were cleared ("No bkgr colors").
    void coloursChosen(int floor, int ceiling);
    // "Save colors": the definitions file is to be saved.
    void saveColoursClicked();
    void visibilityChanged();

public slots:
    void v3dClick();

private:
    std::optional<View3DSources> sources() const;
    bool levelShown() const;
    const MapResources* resources() const { return part_.resources(); }

    MapPartContext part_;
    const MapDocument& document_;
    // The viewer was placed on the level shown (at the player's start or by a
    // click); another level starts over.
    bool viewerPlaced_ = false;

    QToolButton* view3d = nullptr;
    View3DWindow* Form3 = nullptr;
    QWidget* Shape7 = nullptr;
};

} // namespace wolf::maps
