// The main window's side of marking and tracing: the panel's place, the
// passability map drawn in place of the level, the blinking marks on the
// timer, the map clicks of both modes, and leaving trace mode before the
// commands that store, save or replace the level.
#include "mainform.h"

#include "codepreviewlabel.h"
#include "definitionseditor.h"
#include "editingpart.h"
#include "markingpanel.h"
#include "tileinformationpanel.h"

#include "mapeditor/definitions/columns.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

namespace wolf::maps {

QWidget* TForm1::createMarkingPanel()
{
    markingPanel = new MarkingPanel(this);
    markingPanel->setSources([this] { return resources_.get(); }, document_.get());
    connect(markingPanel, &MarkingPanel::redrawRequested, this, &TForm1::showLevel);
    connect(markingPanel, &MarkingPanel::tracingChanged, this, [this](bool tracing) { edith->setVisible(!tracing); });
    connect(markingPanel, &MarkingPanel::entryPointed, this, [this](const TileInformation& fields, const QImage& cell) {
        tileFields->showTile(fields, cell);
        indx->showPreview(resources_.get(), fields.preview);
    });
    // A right click while tracing filled with this code: the right item.
    connect(markingPanel, &MarkingPanel::traceFilled, this,
            [this](int code) { editing->setItem(EditLayer::Walls, Side::Right, static_cast<std::uint16_t>(code)); });
    connect(markingPanel, &MarkingPanel::toolOffRequested, this, [this] {
        editing->switchToolOff();
        refreshControls();
    });
    // An entry clicked in the entry list becomes the item of that button:
    // a wall or floor code, or an object.
    connect(markingPanel, &MarkingPanel::entryChosen, this,
            [this](int entry, bool objectMeaning, Qt::MouseButton button) {
                const Side side = button == Qt::RightButton ? Side::Right : Side::Left;
                const EditLayer layer = objectMeaning ? EditLayer::Objects : EditLayer::Walls;
                editing->setItem(layer, side, static_cast<std::uint16_t>(objectMeaning ? entry - 256 : entry));
                // "Modify image #s" starts here; the definitions editor shows it.
                Form5->setFirstItem(entry);
                showInDefinitions(entry, objectMeaning ? objectKind : solidKind);
            });
    // Useful only with a level to find things in.
    markingPanel->hide();
    return markingPanel;
}

void TForm1::markingResourcesLoaded()
{
    markingPanel->resourcesChanged();
    markingPanel->levelLoaded();
    markingPanel->show();
}

void TForm1::refreshMarkView()
{
    markingPanel->setMarkView(editing->markView());
}

void TForm1::markingLevelLoaded()
{
    markingPanel->levelLoaded();
}

void TForm1::refreshMarking()
{
    // While tracing the view shows the passability map; the level itself
    // stays as it is.
    if (const LevelBuffer* map = markingPanel->traceMap()) {
        resources_->painter().drawLevel(*map, EditLayer::Walls, mapPicture_);
    }
    markingPanel->applyMarks(mapPicture_);
}

void TForm1::blinkMarks()
{
    if (const auto overlayShown = markingPanel->overlayShownAt(ticks_)) {
        Image1->setPixmap(QPixmap::fromImage(*overlayShown ? markingPanel->overlay() : shownPicture_));
    }
}

bool TForm1::markingMousePress(const QMouseEvent& press)
{
    const QPoint at = press.position().toPoint();
    if (at.x() < 0 || at.y() < 0 || !markingPanel->mapPressed(at.x() / tilePitch, at.y() / tilePitch, press.button())) {
        return false;
    }
    showLevel();
    return true;
}

void TForm1::leaveTraceMode()
{
    if (markingPanel->leaveTrace()) {
        showLevel();
    }
}

} // namespace wolf::maps
