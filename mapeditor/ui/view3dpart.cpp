/*
 * Connects the 3D View button, the 3D view window and a viewer mark drawn on the map. It builds
 * the window's sources from the document and resources, and places the viewer at the player start
 * the first time a level shows. On each refresh it moves the mark to the viewer's tile and hands
 * colours and rendering to the window, and a map press moves the viewer. The window's colour, save
 * and visibility signals are forwarded as this object's own signals.
 */
#include "view3dpart.h"

#include "toolplacement.h"
#include "view3dwindow.h"

#include "mapeditor/document/mapdocument.h"
#include "mapeditor/render3d/playerstart.h"
#include "mapeditor/render3d/view3dsources.h"
#include "mapeditor/view/mapresources.h"

#include <QLabel>
#include <QToolButton>

namespace wolf::maps {

namespace {

// The viewer mark: a white circle on the viewer's tile.
QWidget* viewerMark(QWidget* map)
{
    auto* mark = new QLabel(map);
    mark->setObjectName("Shape7");
    mark->setFixedSize(tilePitch, tilePitch);
    mark->setStyleSheet("border: 2px solid white; border-radius: 4px; background: transparent;");
    // Presses pass through the mark to the map beneath, where they can reach mapPressed.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The mark stays hidden until refreshControls finds a level shown and the window visible.
    mark->hide();
    return mark;
}

} // namespace

View3DPart::View3DPart(MapPartContext part, QToolButton* button, QWidget* map)
    : QObject(part.owner)
    , part_(std::move(part))
    , document_(part_.document)
    , view3d(button)
{
    Form3 = new View3DWindow(part_.owner);
    // The window asks for its sources through this call each time, so it always sees the current
    // level and resources.
    Form3->sources = [this] { return sources(); };
    Shape7 = viewerMark(map);
    connect(view3d, &QToolButton::clicked, this, &View3DPart::v3dClick);
    connect(Form3, &View3DWindow::coloursChosen, this, &View3DPart::coloursChosen);
    connect(Form3, &View3DWindow::saveColoursClicked, this, &View3DPart::saveColoursClicked);
    connect(Form3, &View3DWindow::visibilityChanged, this, &View3DPart::visibilityChanged);
}

std::optional<View3DSources> View3DPart::sources() const
{
    const MapResources* shown = resources();
    // A level, resources and a page file are all needed; without any of them there are no sources,
    // and v3dClick does nothing.
    if (!levelShown() || !shown || !shown->pageFile()) {
        return std::nullopt;
    }
    const bool mapFile = document_.isOpen();
    // A map file passes its current list position and game type. A saved game passes position 0
    // and takes the spear flag from the definitions.
    return view3DSources(*shown, document_.level(), mapFile ? document_.currentListPosition() : 0,
                         mapFile ? document_.gameType().spear : shown->definitions().spear());
}

bool View3DPart::levelShown() const
{
    return document_.isOpen() || document_.savedGame() != nullptr;
}

void View3DPart::refreshControls()
{
    const bool open = levelShown() && resources() != nullptr;
    // This check matches the one in sources, so the button is enabled only when clicking it can
    // open the window.
    view3d->setEnabled(open && resources()->pageFile() != nullptr);
    Shape7->setVisible(open && Form3->isVisible());
}

void View3DPart::refresh()
{
    // The flag is set even when no player start is found, so the search is not repeated on every
    // refresh.
    if (!viewerPlaced_ && Form3->isVisible() && levelShown()) {
        // A level seen for the first time: from where the player starts.
        if (const auto start = findPlayerStart(document_.level())) {
            Form3->setViewer(start->tile);
            Form3->directionClick(start->facing);
        }
        viewerPlaced_ = true;
    }
    const MapTile viewer = Form3->viewer();
    // The mark is moved even while the window is hidden, so it sits on the right tile when it is
    // shown.
    Shape7->move(viewer.x * tilePitch, viewer.y * tilePitch);
    Shape7->raise();
    if (!Form3->isVisible() || !resources() || !levelShown()) {
        return;
    }
    const Definitions& definitions = resources()->definitions();
    Form3->setColours(definitions.floorColour(), definitions.ceilingColour());
    const LevelBuffer& level = document_.level();
    // The colour buttons are disabled only for a three-plane level whose floors are present and
    // not ignored.
    Form3->setColourButtonsEnabled(!(level.planes() == 3 && level.floorsPresent && !level.ignoreFloors));
    // Rendering runs under guarded, like the other work this part does with the level.
    part_.guarded([&] { Form3->render(); });
}

// "3D View"
void View3DPart::v3dClick()
{
    // Without sources the window is neither placed nor shown.
    if (!sources()) {
        return;
    }
    placeBeside(Form3, part_.owner);
    Form3->show();
    Form3->raise();
    // refresh places the viewer and renders; visibilityChanged is emitted only after that.
    refresh();
    emit visibilityChanged();
}

void View3DPart::mapPressed(QPoint at)
{
    // While the window reports a fixed view, map presses leave the viewer where it is.
    if (!levelShown() || Form3->fixedView()) {
        return;
    }
    const LevelBuffer& level = document_.level();
    const MapTile tile{at.x() / tilePitch, at.y() / tilePitch};
    // Integer division rounds toward zero, so a press at x = -1 would give tile 0; the negative
    // coordinates are therefore rejected before the tile is used.
    if (at.x() < 0 || at.y() < 0 || tile.x >= level.width() || tile.y >= level.height()) {
        return;
    }
    Form3->setViewer(tile);
    // Marking the viewer as placed stops a later refresh from moving it back to the player start.
    viewerPlaced_ = true;
    refresh();
}

} // namespace wolf::maps
