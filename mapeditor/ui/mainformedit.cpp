// The main window's side of the editing part: its place beside the map, the
// tiles it changed drawn again, the level title, and closing the editor
// before another file or level structure replaces the level.
#include "mainform.h"

#include "codepreviewlabel.h"
#include "editingpart.h"
#include "editorpanel.h"
#include "markingpanel.h"
#include "statisticspanel.h"
#include "view3dpart.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>

#include <cstring>

namespace wolf::maps {

namespace {

// Lower bound for the window width while the editor panel shows. layOutEditor takes the largest of
// the current width, the width the panels need and this value, then caps the result at the screen
// width.
constexpr int editorClientWidth = 940;

} // namespace

// Builds the editing part over the document, the map picture, the EDIT button and the undo button,
// and puts its panel into the main layout. The static_cast assumes the window's layout is a
// QBoxLayout.
void TForm1::createEditor()
{
    editing = new EditingPart(partContext(), *document_, Image1, edith, undoButton);
    // The lambda hands out shownPicture_ by reference at each call, so the part reads the picture
    // as it is then.
    editing->setShownPicture([this]() -> const QImage& { return shownPicture_; });
    static_cast<QBoxLayout*>(layout())->addWidget(editing->panel());
    connect(editing, &EditingPart::levelRedrawRequested, this, &TForm1::showLevel);
    connect(editing, &EditingPart::tilesChanged, this, &TForm1::tilesChanged);
    connect(editing, &EditingPart::controlsChanged, this, &TForm1::refreshControls);
    connect(editing, &EditingPart::levelListChanged, this, &TForm1::showLevelList);
    connect(editing, &EditingPart::titleEdited, this, &TForm1::changeTitle);
    connect(editing, &EditingPart::entryShown, this, &TForm1::showInDefinitions);
    // The clicked tile is stored before its definitions entry is shown.
    connect(editing, &EditingPart::tileClicked, this, [this](TilePos tile) {
        lastClicked_ = tile;
        showClickedEntry(tile);
    });
    connect(editing, &EditingPart::toolChosen, this, &TForm1::leaveTraceMode);
    connect(editing, &EditingPart::itemPreviewed, this,
            [this](const std::optional<TilePreview>& preview) { indx->showPreview(resources_.get(), preview); });
    // Another layer, or the walls again: the marks follow and the map is drawn anew.
    for (const auto signal : {&EditingPart::editorClosed, &EditingPart::layerChosen}) {
        connect(editing, signal, this, [this] {
            refreshMarkView();
            showLevel();
        });
    }
    // The mark view follows the chosen structure, but the map is drawn again only while the
    // marking panel is marking.
    connect(editing, &EditingPart::structureChosen, this, [this] {
        refreshMarkView();
        if (markingPanel->marking()) {
            showLevel();
        }
    });
}

const LevelEditor& TForm1::editor() const
{
    return editing->editor();
}

// Only a close that close() reports as done brings the marks and the map back.
void TForm1::closeEditor()
{
    if (editing->close()) {
        refreshMarkView();
        showLevel(); // in the walls layer again
    }
}

// The list and the map are drawn again only when the editor and the document are both open and
// settleLevelChanges reports that something was settled.
void TForm1::settleEditorChanges()
{
    if (editing->isOpen() && document_->isOpen() && document_->settleLevelChanges()) {
        showLevelList();
        showLevel();
    }
}

void TForm1::layOutEditor()
{
    QWidget* panel = editing ? editing->panel() : nullptr;
    if (!panel || panel->isHidden()) {
        return;
    }
    // Without a screen, 1920 pixels is taken as the available width.
    const int screenWidth = screen() ? screen()->availableSize().width() : 1920;
    // Example: a 200 left panel, a 640 scroll box and a 300 editor hint give 200+640+300+8 = 1148.
    // With the window at 1000 wide, max(1000, 1148, 940) = 1148, which a 1920 screen leaves as it
    // is. The height is kept.
    const int needed = leftPanel->width() + ScrollBox1->width() + panel->sizeHint().width() + 8;
    resize(std::min(std::max({width(), needed, editorClientWidth}), screenWidth), height());
}

void TForm1::changeTitle(const std::string& title)
{
    guarded([&] {
        document_->setTitle(title);
        showLevelList();
    });
    refreshControls();
}

void TForm1::tilesChanged(const std::vector<TilePos>& tiles)
{
    redrawTiles(tiles);
    refreshStatistics();
    view3D->refresh();
}

void TForm1::redrawTiles(const std::vector<TilePos>& tiles)
{
    if (!resources_) {
        return;
    }
    const LevelBuffer& level = document_->level();
    // Works on a copy of the shown pixmap and sets it back after all tiles are painted.
    QPixmap shown = Image1->pixmap();
    QPainter painter(&shown);
    for (const TilePos& tile : tiles) {
        // Each tile is painted into mapPicture_ in the layer the editing part shows.
        resources_->painter().drawTile(level, editing->shownLayer(), tile.x, tile.y, mapPicture_);
        const int left = tile.x * tilePitch;
        const int top = tile.y * tilePitch;
        // Copies the tile's tilePitch rows, tilePitch*3 bytes each, from mapPicture_ into
        // shownPicture_ at three bytes per pixel. Example: tile (2,1) with tilePitch 16 gives left
        // 32 and top 16, so rows 16..31 are written at byte offset 96.
        for (int row = 0; row < tilePitch; ++row) {
            std::memcpy(shownPicture_.scanLine(top + row) + left * 3,
                        &mapPicture_.pixels[static_cast<std::size_t>(top + row) * mapPicture_.width + left],
                        tilePitch * 3);
        }
        painter.drawImage(QPoint(left, top), shownPicture_, QRect(left, top, tilePitch, tilePitch));
    }
    // The painter is ended before the pixmap goes back to Image1.
    painter.end();
    Image1->setPixmap(shown);
}

} // namespace wolf::maps
