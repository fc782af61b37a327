// The editor part's mouse on the map, the paste panel, Cut, Copy, Paste and
// UNDO.
#include "mainform.h"

#include "editorinput.h"
#include "editorpanel.h"
#include "markingpanel.h"
#include "view3dpart.h"

#include "mapeditor/edit/itempictures.h"

#include "common/ui/qimages.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cstring>

namespace wolf::maps {

namespace {

// Beyond this many changed tiles the whole level is drawn again.
constexpr int tilesDrawnSingly = 400;
// The tool cursor sits 10 pixels right of and 28 pixels above the pointer.
constexpr QPoint toolCursorOffset{10, -28};
// Where the paste panel first appears; bt7MouseDown pulls x in so the panel fits the window.
constexpr QPoint pastePanelStart{756, 0};

} // namespace

void TForm1::Image1MouseDown(QMouseEvent* event)
{
    if (!document_->isOpen()) {
        return;
    }
    const Side button = sideOf(event->button());
    const TilePos tile = tileAt(event->position().toPoint());
    // Runs on every click with a tool or without one, so the structure list follows the clicked
    // tile before anything is edited.
    if (isStructureLayer(editor_->layer()) && hasLayer(document_->level(), editor_->layer())
        && contains(document_->level(), tile)) {
        // The structure list shows the tile's floor or ceiling.
        editorPanel->selectCode(editor_->layer(), layerValue(document_->level(), editor_->layer(), tile));
        refreshMarkView();
        if (markingPanel->marking()) {
            showLevel();
        }
    }
    // Without a tool, a click only shows the tile's definitions entry.
    if (editor_->tool() == Tool::None) {
        showClickedEntry(tile);
        return;
    }
    guarded([&] {
        const EditOutcome outcome = editor_->mouseDown(tile, button);
        showEditOutcome(outcome);
        if (outcome.showMenu) {
            PopupMenu2->popup(event->globalPosition().toPoint());
        }
        // A picked item goes to the picker list and, while the number panel shows, into its two
        // bytes. Their signals are blocked while both halves are set.
        if (outcome.itemPicked) {
            const int value = editor_->item(button);
            editorPanel->selectCode(editor_->layer(), value);
            if (!editorPanel->Panel12->isHidden()) {
                const QSignalBlocker quietHigh(editorPanel->msd);
                const QSignalBlocker quietLow(editorPanel->lsd);
                editorPanel->msd->setValue(value / 256);
                editorPanel->lsd->setValue(value % 256);
            }
        }
    });
    refreshControls();
}

void TForm1::Image1MouseMove(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (editor_->tool() != Tool::None) {
        toolCursor->move(at + toolCursorOffset);
        toolCursor->show();
        toolCursor->raise();
    }
    if (!Panel9->isHidden()) {
        // The pointer is mapped from Image1 to the window, where Panel9 is placed, and the panel
        // is centred on it.
        Panel9->move(Image1->mapTo(this, at) - QPoint(Panel9->width() / 2, Panel9->height() / 2));
    }
    // Editing on move happens only while a button the editor registered is held.
    if (!editor_->buttonHeld()) {
        return;
    }
    guarded([&] { showEditOutcome(editor_->mouseMove(tileAt(at))); });
    showSelection();
}

void TForm1::Image1MouseUp(QMouseEvent* event)
{
    // Only a press that the editor registered ends here.
    if (!editor_->buttonHeld()) {
        return;
    }
    guarded([&] { showEditOutcome(editor_->mouseUp(tileAt(event->position().toPoint()))); });
    refreshControls();
}

void TForm1::showEditOutcome(const EditOutcome& outcome)
{
    if (!outcome.message.empty()) {
        services_.dialogs.inform(outcome.message);
    }
    // Example: 401 changed tiles redraw the whole level, while 400 are drawn one by one with the
    // statistics and the 3D view refreshed. No tiles and no wholeLevel draws nothing.
    if (outcome.wholeLevel || outcome.tiles.size() > tilesDrawnSingly) {
        showLevel();
    } else if (!outcome.tiles.empty()) {
        redrawTiles(outcome.tiles);
        refreshStatistics();
        view3D->refresh();
    }
    if (outcome.itemPicked) {
        showItemPictures();
    }
}

void TForm1::redrawTiles(const std::vector<TilePos>& tiles)
{
    if (!resources_) {
        return;
    }
    const LevelBuffer& level = document_->level();
    QPixmap shown = Image1->pixmap();
    QPainter painter(&shown);
    for (const TilePos& tile : tiles) {
        // Paints each tile in the shown layer, copies its rows into shownPicture_, then onto a
        // copy of the pixmap that replaces Image1's at the end.
        resources_->painter().drawTile(level, shownLayer(), tile.x, tile.y, mapPicture_);
        const int left = tile.x * tilePitch;
        const int top = tile.y * tilePitch;
        for (int row = 0; row < tilePitch; ++row) {
            std::memcpy(shownPicture_.scanLine(top + row) + left * 3,
                        &mapPicture_.pixels[static_cast<std::size_t>(top + row) * mapPicture_.width + left],
                        tilePitch * 3);
        }
        painter.drawImage(QPoint(left, top), shownPicture_, QRect(left, top, tilePitch, tilePitch));
    }
    painter.end();
    Image1->setPixmap(shown);
}

void TForm1::showItemPictures()
{
    // Needs resources and an open editor. Each of the two labels then shows the left or right
    // item's picture and hint for the current layer.
    if (!resources_ || !editor_->isOpen()) {
        return;
    }
    const ItemPictureSources sources{resources_->context(), resources_->pictures(), resources_->pages()};
    const EditLayer layer = editor_->layer();
    for (const auto& [label, side] : {std::pair{editorPanel->img17, Side::Left}, {editorPanel->img18, Side::Right}}) {
        const int code = editor_->item(side);
        label->setPixmap(QPixmap::fromImage(toQImage(itemPicture(sources, layer, code))));
        label->setToolTip(fromLatin1(itemHint(resources_->context(), layer, code)));
    }
}

void TForm1::showSelection()
{
    const auto rect = editor_->selection();
    // The frame shows only with the Select tool and a selection; Edit1 then reads as width x
    // height in tiles.
    if (editor_->tool() != Tool::Select || !rect) {
        selectionFrame->hide();
        return;
    }
    selectionFrame->showRect(*rect);
    editorPanel->Edit1->setText(QString("%1 x %2").arg(rect->width()).arg(rect->height()));
}

void TForm1::bt5Click()
{
    // Cut
    bt6Click();
    guarded([&] { showEditOutcome(editor_->cut()); });
    refreshControls();
}

void TForm1::bt6Click()
{
    // Copy: the paste panel shows the copied rectangle as it looks now.
    editor_->copy();
    if (!editor_->canPaste()) {
        return;
    }
    const TileRect& rect = editor_->clipboard().rect();
    // Tile units become pixels: rect x0 2, y0 3, 4x5 tiles with tilePitch 16 copy (32, 48, 64,
    // 80).
    Panel9->setPixmap(QPixmap::fromImage(shownPicture_.copy(rect.x0 * tilePitch, rect.y0 * tilePitch,
                                                            rect.width() * tilePitch, rect.height() * tilePitch)));
    Panel9->adjustSize();
    refreshControls();
}

void TForm1::Copyall1Click()
{
    editor_->copyAll();
    // The whole shown picture becomes the paste panel's picture.
    Panel9->setPixmap(QPixmap::fromImage(shownPicture_));
    Panel9->adjustSize();
    refreshControls();
}

void TForm1::Cutall1Click()
{
    // Copies everything first so the panel shows the level before it is cleared.
    Copyall1Click();
    guarded([&] { showEditOutcome(editor_->cutAll()); });
    refreshControls();
}

void TForm1::Pasteall1Click()
{
    guarded([&] { showEditOutcome(editor_->pasteAll()); });
    refreshControls();
}

void TForm1::bt7MouseDown()
{
    // Paste: the panel follows the pointer until it is clicked.
    if (!editor_->canPaste()) {
        return;
    }
    // Example: a 900-wide window and a 200-wide panel give min(756, max(0, 700)) = 700.
    Panel9->move(std::min(pastePanelStart.x(), std::max(0, width() - Panel9->width())), pastePanelStart.y());
    Panel9->show();
    Panel9->raise();
}

void TForm1::Image16MouseMove(QMouseEvent* event)
{
    const QPoint pointer = Panel9->mapTo(this, event->position().toPoint());
    Panel9->move(pointer - QPoint(Panel9->width() / 2, Panel9->height() / 2));
}

void TForm1::Image16MouseDown(QMouseEvent*)
{
    // The copied rectangle's top-left tile goes to the tile under the panel's
    // top-left corner, rounded to the nearest.
    const QPoint corner = Image1->mapFrom(this, Panel9->pos()) + QPoint(Panel9->frameWidth(), Panel9->frameWidth());
    const TilePos target = tileAt(corner + QPoint(4, 4));
    // The panel is hidden before the paste is applied.
    Panel9->hide();
    guarded([&] { showEditOutcome(editor_->paste(target)); });
    refreshControls();
}

void TForm1::fortrydClick()
{
    // UNDO ("Undo latest change")
    guarded([&] {
        showEditOutcome(editor_->undo());
        // The level list is shown again after undo as well as the map.
        showLevelList();
    });
    refreshControls();
}

} // namespace wolf::maps
