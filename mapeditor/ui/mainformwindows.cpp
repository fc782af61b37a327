// The main window's companion windows and the views that follow the mouse:
// the Overview, the magnifier and the tile information fields.
#include "mainform.h"

#include "compressionwindow.h"
#include "levelstructurepanel.h"
#include "magnifierwindow.h"
#include "overviewwindow.h"
#include "sizeprompt.h"
#include "tileinformationpanel.h"

#include "common/ui/logwindow.h"

#include <QToolButton>

namespace wolf::maps {

namespace {

// A window of a part of the editor that comes later: created in its place
// among the others, never shown yet.
QWidget* laterWindow(QWidget* owner, const char* name, const QString& title)
{
    auto* window = new QWidget(owner, Qt::Tool);
    window->setObjectName(name);
    window->setWindowTitle(title);
    return window;
}

} // namespace

void TForm1::createWindows()
{
    // In the order the editor has always made them.
    Form2 = new LogWindow(services_.dialogs, this);
    createView3D();
    laterWindow(this, "StatisticsWindow", "Statistics");
    laterWindow(this, "DefinitionsWindow", "Title");
    Form7 = new OverviewWindow(this);
    laterWindow(this, "ClassesWindow", "Classes");
    laterWindow(this, "ImageNumbersWindow", "Modify image #s");
    sizePrompt = new SizePrompt(this);
    compressionWindow = new CompressionWindow(this);
    Form12 = new MagnifierWindow(this);
    Panel7 = new LevelStructurePanel(this);

    log_.setListener([this](const std::string& line) { Form2->addWrittenLine(line); });
    document_->askLevelSize = [this](LevelSize preset) { return sizePrompt->ask(preset); };
    connect(Panel7, &LevelStructurePanel::unlockClicked, this, &TForm1::Image17Click);
    connect(Panel7, &LevelStructurePanel::executeClicked, this, &TForm1::execClick);
    connect(Form7, &OverviewWindow::mapPixelHovered, this, &TForm1::showTileInformation);
    connect(Form12, &MagnifierWindow::layerChosen, this, &TForm1::rebuildMagnifierSource);
}

void TForm1::overviewClick()
{
    if (resources_ && document_->isOpen()) {
        Form7->showPicture(drawOverview(document_->level(), resources_->pictures()));
    }
}

void TForm1::SpeedButton6Click()
{
    if (!SpeedButton6->isChecked()) {
        Form12->hide();
        return;
    }
    rebuildMagnifierSource();
    Form12->show();
}

void TForm1::rebuildMagnifierSource()
{
    if (!resources_ || !document_->isOpen()) {
        return;
    }
    const LevelBuffer& level = document_->level();
    const bool structures = level.planes() == 3 && level.floorsPresent && !level.ignoreFloors;
    Form12->setLayerChoiceVisible(structures);
    if (!structures || Form12->layer() == EditLayer::Walls) {
        Form12->setSource(mapPicture_);
        return;
    }
    Form12->setSource(resources_->painter().drawLevel(level, Form12->layer()));
}

void TForm1::mapMouseMoved(QPoint at, bool buttonHeld)
{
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
    if (pixelX < 0 || pixelY < 0 || pixelX >= level.width() * tilePitch || pixelY >= level.height() * tilePitch) {
        return;
    }
    const int wallImages = resources_->hasPages() ? resources_->pages()->firstSprite : 0;
    const TileInformation information =
        tileInformation(resources_->context(), level, EditLayer::Walls, pixelX, pixelY, wallImages);
    const QImage tile = shownPicture_.copy(information.x * tilePitch, information.y * tilePitch, tilePitch, tilePitch);
    tileFields->showTile(information, tile);
}

} // namespace wolf::maps
