#pragma once

#include "mapeditor/edit/leveleditor.h"
#include "mapeditor/marking/marking.h"
#include "mapeditor/view/tileinformation.h"

#include "mappartcontext.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class QToolButton;
class QWidget;

namespace wolf::maps {

class EditorPanel;
class MapDocument;
class SelectionFrame;

// The main window's editing part: EDIT `edith` and UNDO, the editor panel
// with its layers, tools, items and picker lists, the tool cursor and the
// selection frame over the map, the paste panel `Panel9` and the map's popup
// menu `PopupMenu2`. The level editor makes every change through the
// document; the part reads the document, forwards the mouse in tile
// coordinates and tells the main window what to draw again.
class EditingPart : public QObject {
    Q_OBJECT
public:
    // The level editor changes the level through `document`, the part's
    // context's. The part drives `edit` and `undo`, which the left panel
    // holds; its panel and paste panel belong to the owner, the tool cursor
    // and the selection frame go onto the map picture `map`.
    EditingPart(MapPartContext part, MapDocument& document, QLabel* map, QToolButton* edit, QToolButton* undo);
    ~EditingPart() override;

    // The map picture as shown, as it is at each use.
    void setShownPicture(std::function<const QImage&()> shownPicture) { shownPicture_ = std::move(shownPicture); }

    EditorPanel* panel() const { return editorPanel; }
    const LevelEditor& editor() const { return *editor_; }
    bool isOpen() const { return editor_->isOpen(); }
    // The layer the map shows: the editor's, else the walls.
    EditLayer shownLayer() const;
    // The floor view the marks apply to: the structure chosen in the list.
    MarkView markView() const;

    // Leaves the editor: its panels close. True when it was open; the map is
    // then to show the walls again.
    bool close();
    void refreshControls();
    // An event of the map picture; true when the editor took it.
    bool mapEvent(QEvent* event);
    // The resources were replaced: the picker lists follow.
    void resourcesChanged();
    // An item chosen outside the editor (the entry list, a trace fill).
    void setItem(EditLayer layer, Side side, std::uint16_t code);
    void switchToolOff() { editor_->switchToolOff(); }

signals:
    // The whole level is to be drawn again.
    void levelRedrawRequested();
    // These tiles changed: drawn again, and the views that follow the level.
    void tilesChanged(const std::vector<TilePos>& tiles);
    // A command ended: the controls follow the document and the editor.
    void controlsChanged();
    // EDIT closed the editor: the map shows the walls again.
    void editorClosed();
    // Another layer is shown.
    void layerChosen();
    // Another floor or ceiling structure was chosen: the marks follow.
    void structureChosen();
    // UNDO may have brought back a level's name.
    void levelListChanged();
    // The level title was edited ("Level title").
    void titleEdited(const std::string& title);
    // An entry picked or pointed at, for the definitions editor.
    void entryShown(int entry, char kind);
    // A click on the map without a tool.
    void tileClicked(TilePos tile);
    // The picture of the code pointed at in a picker list.
    void itemPreviewed(const std::optional<TilePreview>& preview);
    // A tool was chosen: trace mode ends.
    void toolChosen();

public slots:
    void edithClick();
    void bt1Click();
    void bt9Click();
    void bt5Click();
    void bt6Click();
    void bt7MouseDown();
    void Cutall1Click();
    void Copyall1Click();
    void Pasteall1Click();
    void fortrydClick();
    void ditherClick();
    void numberClick();
    void SpinEdit1KeyDown();
    void lsdChange();
    void Edit6Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectControls();
    void chooseLayer(EditLayer layer);
    void showEditOutcome(const EditOutcome& outcome);
    void showItemPictures();
    void showSelection();
    void previewPickerItem(EditLayer layer, int row, bool lightSide);
    void Image1MouseDown(QMouseEvent* event);
    void Image1MouseMove(QMouseEvent* event);
    void Image1MouseUp(QMouseEvent* event);
    void Image16MouseDown();
    void Image16MouseMove(QMouseEvent* event);
    void Image14MouseDown(QMouseEvent* event);
    void imlb1MouseMove(EditLayer layer, QMouseEvent* event);
    void imlb1MouseDown(EditLayer layer, QMouseEvent* event);
    bool imlb1KeyDown(EditLayer layer, int key);
    const MapResources* resources() const { return part_.resources(); }

    MapPartContext part_;
    const MapDocument& document_;
    std::function<const QImage&()> shownPicture_;
    std::unique_ptr<LevelEditor> editor_;
    // The side of walls the picker lists preview (left arrow: light).
    bool lightSide_ = true;

    QLabel* Image1 = nullptr;
    QToolButton* edith = nullptr;
    QToolButton* undoButton = nullptr;
    EditorPanel* editorPanel = nullptr;
    QLabel* Panel9 = nullptr; // the paste panel, showing the copied picture (Image16)
    QLabel* toolCursor = nullptr;
    SelectionFrame* selectionFrame = nullptr;
    QMenu* PopupMenu2 = nullptr;
};

} // namespace wolf::maps
