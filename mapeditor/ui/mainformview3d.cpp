// The main window's side of the 3D view: the "3D View" button, the viewer
// tile chosen on the map and its mark, the colours kept in the definitions
// header, and the two picture commands of "MISC..".
#include "mainform.h"

#include "definitionseditor.h"
#include "toolplacement.h"
#include "view3dwindow.h"

#include "mapeditor/render3d/playerstart.h"
#include "mapeditor/render3d/view3dpicture.h"
#include "mapeditor/render3d/view3dsources.h"

#include "common/bmpfile.h"
#include "common/files.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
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
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->hide();
    return mark;
}

} // namespace

void TForm1::createView3D()
{
    Form3 = new View3DWindow(this);
    Form3->sources = [this] { return currentView3DSources(); };
    Shape7 = viewerMark(Image1);
    save3Dpicture1 = PopupMenu1->findChild<QAction*>("save3Dpicture1");
    savelevelimage1 = PopupMenu1->findChild<QAction*>("savelevelimage1");
    spd1.title = "Save level map as picture";
    spd1.filter = "Bitmap [*.bmp)|*.bmp";
    spd1.defaultExtension = "bmp";
    spd1.confirmOverwrite = true;
    connect(view3d, &QToolButton::clicked, this, &TForm1::v3dClick);
    connect(save3Dpicture1, &QAction::triggered, this, &TForm1::save3Dpicture1Click);
    connect(savelevelimage1, &QAction::triggered, this, &TForm1::savelevelimage1Click);
    connect(Form3, &View3DWindow::coloursChosen, this, &TForm1::setViewColours);
    connect(Form3, &View3DWindow::saveColoursClicked, this, &TForm1::saveViewColours);
    connect(Form3, &View3DWindow::visibilityChanged, this, &TForm1::refreshControls);
}

std::optional<View3DSources> TForm1::currentView3DSources() const
{
    if (!levelShown() || !resources_ || !resources_->pageFile()) {
        return std::nullopt;
    }
    const bool mapFile = document_->isOpen();
    return view3DSources(*resources_, document_->level(), mapFile ? document_->currentListPosition() : 0,
                         mapFile ? document_->gameType().spear : resources_->definitions().spear());
}

bool TForm1::levelShown() const
{
    return document_->isOpen() || document_->savedGame() != nullptr;
}

void TForm1::refreshView3DControls()
{
    const bool open = levelShown() && resources_ != nullptr;
    view3d->setEnabled(open && resources_->pageFile() != nullptr);
    save3Dpicture1->setEnabled(Form3->isVisible());
    savelevelimage1->setEnabled(open && document_->isOpen());
    Shape7->setVisible(open && Form3->isVisible());
}

void TForm1::refresh3DView()
{
    if (!viewerPlaced_ && Form3->isVisible() && levelShown()) {
        // A level seen for the first time: from where the player starts.
        if (const auto start = findPlayerStart(document_->level())) {
            Form3->setViewer(start->tile);
            Form3->directionClick(start->facing);
        }
        viewerPlaced_ = true;
    }
    const MapTile viewer = Form3->viewer();
    Shape7->move(viewer.x * tilePitch, viewer.y * tilePitch);
    Shape7->raise();
    if (!Form3->isVisible() || !resources_ || !levelShown()) {
        return;
    }
    const Definitions& definitions = resources_->definitions();
    Form3->setColours(definitions.floorColour(), definitions.ceilingColour());
    const LevelBuffer& level = document_->level();
    Form3->setColourButtonsEnabled(!(level.planes() == 3 && level.floorsPresent && !level.ignoreFloors));
    guarded([&] { Form3->render(); });
}

void TForm1::v3dClick()
{
    // "3D View"
    if (!currentView3DSources()) {
        return;
    }
    placeBeside(Form3, this);
    Form3->show();
    Form3->raise();
    refresh3DView();
    refreshControls();
}

void TForm1::chooseViewer(QPoint at)
{
    if (!levelShown() || Form3->fixedView()) {
        return;
    }
    const LevelBuffer& level = document_->level();
    const MapTile tile{at.x() / tilePitch, at.y() / tilePitch};
    if (at.x() < 0 || at.y() < 0 || tile.x >= level.width() || tile.y >= level.height()) {
        return;
    }
    Form3->setViewer(tile);
    viewerPlaced_ = true;
    refresh3DView();
}

void TForm1::setViewColours(int floor, int ceiling)
{
    if (resources_) {
        resources_->setViewColours(floor, ceiling);
    }
    refresh3DView();
}

void TForm1::saveViewColours()
{
    // "Save colors": the definitions with the colours are saved as SAVE FILE
    // saves them, to the file the user chooses.
    if (!resources_) {
        return;
    }
    const auto path = services_.dialogs.saveFile(saveDescriptionsDialog(definitionsFile_));
    if (!path) {
        return;
    }
    guarded([&] {
        saveDefinitionsFile(*path, resources_->definitions());
        definitionsFile_ = *path;
    });
}

void TForm1::save3Dpicture1Click()
{
    // "save 3D picture": the picture as the window shows it, enlarged.
    FileDialogOptions options = spd1;
    options.initialFolder = document_->isOpen() ? document_->map().gameFolder() : std::filesystem::path();
    const auto path = services_.dialogs.saveFile(options);
    if (path) {
        guarded([&] { writeFileAtomic(*path, view3DBmp(Form3->shownPicture(), Form3->shownPalette())); });
    }
}

void TForm1::savelevelimage1Click()
{
    // "save this level's picture": the map picture, nine pixels a tile.
    if (!document_->isOpen()) {
        return;
    }
    FileDialogOptions options = spd1;
    options.initialFolder = document_->map().gameFolder();
    const auto path = services_.dialogs.saveFile(options);
    if (path) {
        guarded([&] { writeFileAtomic(*path, bmpFile(mapPicture_)); });
    }
}

} // namespace wolf::maps
