// The main window's companion windows and the views that follow the mouse:
// the Overview, the magnifier and the tile information fields.
#include "mainform.h"

#include "classeswindow.h"
#include "codepreviewlabel.h"
#include "compressionwindow.h"
#include "definitionseditor.h"
#include "levelexchange.h"
#include "levelstructurepanel.h"
#include "magnifierwindow.h"
#include "overviewwindow.h"
#include "sizeprompt.h"
#include "tileinformationpanel.h"
#include "toolplacement.h"
#include "view3dpart.h"

#include "common/ui/logwindow.h"

#include <QToolButton>

namespace wolf::maps {

// The log window comes first, so the listener set below has a window to write into.
void TForm1::createWindows()
{
    // In the order the editor has always made them.
    Form2 = new LogWindow(services_.dialogs, this);
    // The 3D part takes the view3d button and the map label Image1.
    view3D = new View3DPart(partContext(), view3d, Image1);
    createStatisticsControls();
    Form5 = new DefinitionsEditor(services_.dialogs, log_, this);
    Form7 = new OverviewWindow(this);
    Form9 = new ClassesWindow(services_.dialogs, log_, this);
    Form5->createImageNumbersWindow(this);
    sizePrompt = new SizePrompt(this);
    compressionWindow = new CompressionWindow(this);
    Form12 = new MagnifierWindow(this);
    Panel7 = new LevelStructurePanel(this);

    // From here on, each line written to the log is also added to the log window.
    log_.setListener([this](const std::string& line) { Form2->addWrittenLine(line); });
    // When the document needs a level size, it asks the size prompt, starting from the preset it
    // passes.
    document_->askLevelSize = [this](LevelSize preset) { return sizePrompt->ask(preset); };
    connect(Panel7, &LevelStructurePanel::unlockClicked, this, &TForm1::Image17Click);
    connect(Panel7, &LevelStructurePanel::executeClicked, this, &TForm1::execClick);
    connect(Form7, &OverviewWindow::mapPixelHovered, this, &TForm1::showTileInformation);
    connect(Form12, &MagnifierWindow::layerChosen, this, &TForm1::rebuildMagnifierSource);
    connectDefinitionsWindows();
    connect(view3D, &View3DPart::coloursChosen, this, &TForm1::setViewColours);
    connect(view3D, &View3DPart::saveColoursClicked, this, &TForm1::saveViewColours);
    connect(view3D, &View3DPart::visibilityChanged, this, &TForm1::refreshControls);
    // The exchange reads the map picture, the 3D window and the game folder through these sources
    // each time it uses them, so it sees them as they are then.
    exchange->setSources(
        {[this]() -> const RgbImage& { return mapPicture_; }, &view3D->window(), [this] { return gameFolder(); }});
    connect(exchange, &LevelExchange::levelReplaced, this, &TForm1::showLevel);
    connect(exchange, &LevelExchange::commandFinished, this, &TForm1::refreshControls);
}

// "Overview"
void TForm1::overviewClick()
{
    // Without resources or an open map file, "Overview" does nothing.
    if (resources_ && document_->isOpen()) {
        placeBeside(Form7, this);
        Form7->showPicture(drawOverview(document_->level(), resources_->pictures()));
    }
}

// "Magnifier" ("Magnified 2.5 times")
void TForm1::SpeedButton6Click()
{
    // The button's checked state decides the window: unchecking hides it, and checking shows it.
    if (!SpeedButton6->isChecked()) {
        Form12->hide();
        return;
    }
    // The source is rebuilt before the window is shown, so it never shows a stale picture.
    rebuildMagnifierSource();
    placeBeside(Form12, this);
    Form12->show();
}

void TForm1::rebuildMagnifierSource()
{
    if (!resources_ || !document_->isOpen()) {
        return;
    }
    const LevelBuffer& level = document_->level();
    // Other layers are offered only on three-plane levels whose floors are present and not
    // ignored.
    const bool structures = level.planes() == 3 && level.floorsPresent && !level.ignoreFloors;
    Form12->setLayerChoiceVisible(structures);
    // The walls layer, or any level without that choice, reuses the map picture already drawn;
    // other layers are drawn anew by the painter.
    if (!structures || Form12->layer() == EditLayer::Walls) {
        Form12->setSource(mapPicture_);
        return;
    }
    Form12->setSource(resources_->painter().drawLevel(level, Form12->layer()));
}

void TForm1::mapMouseMoved(QPoint at, bool buttonHeld)
{
    // The magnifier follows every move.
    if (Form12->isVisible()) {
        Form12->showAround(at.x(), at.y());
    }
    // The fields follow a slow mouse only, so fast moves stay smooth.
    const QPoint moved = at - lastMouse_;
    lastMouse_ = at;
    if (!buttonHeld && std::abs(moved.x()) < 2 && std::abs(moved.y()) < 2) {
        showTileInformation(at.x(), at.y());
    }
}

void TForm1::showTileInformation(int pixelX, int pixelY)
{
    if (!resources_ || !document_->isOpen()) {
        return;
    }
    const LevelBuffer& level = document_->level();
    // The bounds are in pixels: a level 64 tiles wide covers x from 0 to 64 * tilePitch - 1.
    if (pixelX < 0 || pixelY < 0 || pixelX >= level.width() * tilePitch || pixelY >= level.height() * tilePitch) {
        return;
    }
    // Without pages, the wall image count passed is 0.
    const int wallImages = resources_->hasPages() ? resources_->pages()->firstSprite : 0;
    const TileInformation information =
        tileInformation(resources_->context(), level, EditLayer::Walls, pixelX, pixelY, wallImages);
    // The tile's picture is cut from the shown picture, one tilePitch square at the tile's corner.
    const QImage tile = shownPicture_.copy(information.x * tilePitch, information.y * tilePitch, tilePitch, tilePitch);
    tileFields->showTile(information, tile);
    indx->showPreview(resources_.get(), information.preview);
}

} // namespace wolf::maps
