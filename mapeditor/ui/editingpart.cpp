/*
 * Connects the editor panel, the map picture and the paste panel to a LevelEditor. The constructor
 * builds the floating widgets and wires every button and spin box, while mapEvent and eventFilter
 * route mouse and key events from the map, the picker lists, the paste panel and the number picker
 * to handlers. Those handlers turn pixels into tiles and call the editor. Each editing call runs
 * inside part_.guarded, and its EditOutcome goes through showEditOutcome, which shows any message
 * and asks for either the changed tiles or the whole level to be drawn again. While the editor is
 * closed, no event is handled; edithClick opens it and fills the picker lists from the resources.
 */
#include "editingpart.h"

#include "editorinput.h"
#include "editorpanel.h"

#include "mapeditor/definitions/columns.h"
#include "mapeditor/document/mapdocument.h"
#include "mapeditor/edit/itempictures.h"
#include "mapeditor/view/mapresources.h"

#include "common/ui/dialogs.h"
#include "common/ui/imagelistbox.h"
#include "common/ui/qimages.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace wolf::maps {

namespace {

// Beyond this many changed tiles the whole level is drawn again.
constexpr int tilesDrawnSingly = 400;
// The tool picture's label sits 10 pixels right of and 28 above the pointer, so its 32x32 box
// spans x+10..x+42 and y-28..y+4 and leaves the pointer itself uncovered.
constexpr QPoint toolCursorOffset{10, -28};
// The paste panel's first place in the owner; bt7MouseDown pulls it left when the owner is too
// narrow.
constexpr QPoint pastePanelStart{756, 0};

// The five layers that have a button; loops over it touch every button, and reach the shared
// floors list twice, once for floors and once for ceilings.
constexpr EditLayer allLayers[] = {EditLayer::Walls, EditLayer::FloorCodes, EditLayer::Objects, EditLayer::Floors,
                                   EditLayer::Ceilings};
// The layers with a picker list of their own; floors and ceilings share one.
constexpr EditLayer listLayers[] = {EditLayer::Walls, EditLayer::FloorCodes, EditLayer::Objects, EditLayer::Floors};
// The tools that have a button; Tool::None has none and is never in this list.
constexpr Tool allTools[] = {Tool::Pick, Tool::Paint, Tool::Fill, Tool::Select};

} // namespace

// document_ binds to part_.document after part_ is moved in, which works because part_ is declared
// first; the editor gets the non-const document, while the part only reads through document_.
EditingPart::EditingPart(MapPartContext part, MapDocument& document, QLabel* map, QToolButton* edit, QToolButton* undo)
    : QObject(part.owner)
    , part_(std::move(part))
    , document_(part_.document)
    , editor_(std::make_unique<LevelEditor>(document))
    , Image1(map)
    , edith(edit)
    , undoButton(undo)
{
    // connectControls reads the widgets createControls makes, so this order is required.
    createControls();
    connectControls();
}

EditingPart::~EditingPart() = default;

// Every widget made here has part_.owner or the map picture as its Qt parent, which deletes it;
// the part only keeps pointers.
void EditingPart::createControls()
{
    editorPanel = new EditorPanel(part_.owner);
    editorPanel->hide();
    // As a child of the map label its position is in map pixels, the same coordinates
    // Image1MouseMove gets, and it lets clicks fall through to the map.
    toolCursor = new QLabel(Image1);
    toolCursor->setObjectName("toolCursor");
    toolCursor->setAttribute(Qt::WA_TransparentForMouseEvents);
    toolCursor->hide();
    // Also a child of the map, so a tile rectangle becomes pixels by multiplying by tilePitch.
    selectionFrame = new SelectionFrame(Image1);
    // The paste panel lives in the owner, not the map, so it can float anywhere; mouse tracking
    // lets it receive moves with no button held, and eventFilter handles them.
    Panel9 = new QLabel(part_.owner);
    Panel9->setObjectName("Panel9");
    Panel9->setFrameShape(QFrame::Box);
    Panel9->setMouseTracking(true);
    Panel9->installEventFilter(this);
    Panel9->hide();

    PopupMenu2 = new QMenu(part_.owner);
    PopupMenu2->setObjectName("PopupMenu2");
    // Each entry pairs a caption with its slot; object names drop the spaces and add "1", so
    // "Paste all" becomes "Pasteall1", the name refreshControls looks up.
    const std::pair<const char*, void (EditingPart::*)()> popupItems[] = {{"Cut all", &EditingPart::Cutall1Click},
                                                                          {"Copy all", &EditingPart::Copyall1Click},
                                                                          {"Paste all", &EditingPart::Pasteall1Click}};
    for (const auto& [caption, handler] : popupItems) {
        QAction* action = PopupMenu2->addAction(caption);
        action->setObjectName(QString(caption).remove(' ') + "1");
        connect(action, &QAction::triggered, this, handler);
    }
    undoButton->setToolTip("Undo latest change");
    // Checkable so refreshControls can show an open editor as a pressed button.
    edith->setCheckable(true);
}

void EditingPart::connectControls()
{
    connect(edith, &QToolButton::clicked, this, &EditingPart::edithClick);
    connect(undoButton, &QToolButton::clicked, this, &EditingPart::fortrydClick);
    // The tag holds the layer's enum value, which bt1Click reads back from sender(); mouse events
    // arrive at the list's viewport, so the filter goes there.
    for (const EditLayer layer : allLayers) {
        editorPanel->layerButton(layer)->setProperty("tag", static_cast<int>(layer));
        connect(editorPanel->layerButton(layer), &QToolButton::clicked, this, &EditingPart::bt1Click);
        editorPanel->pickerList(layer)->viewport()->installEventFilter(this);
    }
    // Key presses reach the list widget itself rather than its viewport, so the lists get a second
    // filter for keys.
    for (const EditLayer layer : listLayers) {
        ImageListBox* list = editorPanel->pickerList(layer);
        list->installEventFilter(this);
        // The arrow keys move the preview along the list.
        connect(list, &QListWidget::currentRowChanged, this, [this, layer](int row) {
            if (editor_->isOpen()) {
                previewPickerItem(layer == EditLayer::Floors ? editor_->layer() : layer, row, lightSide_);
            }
        });
    }
    // As with layers, the tag carries the Tool value for bt9Click.
    for (const Tool tool : allTools) {
        editorPanel->toolButton(tool)->setProperty("tag", static_cast<int>(tool));
        connect(editorPanel->toolButton(tool), &QToolButton::clicked, this, &EditingPart::bt9Click);
    }
    connect(editorPanel->bt5, &QToolButton::clicked, this, &EditingPart::bt5Click);
    connect(editorPanel->bt6, &QToolButton::clicked, this, &EditingPart::bt6Click);
    connect(editorPanel->bt7, &QToolButton::pressed, this, &EditingPart::bt7MouseDown);
    connect(editorPanel->dither, &QToolButton::clicked, this, &EditingPart::ditherClick);
    connect(editorPanel->number, &QToolButton::clicked, this, &EditingPart::numberClick);
    // The full number is split into its two bytes only when editing ends, not on every keystroke.
    connect(editorPanel->SpinEdit1, &QSpinBox::editingFinished, this, &EditingPart::SpinEdit1KeyDown);
    // Both byte boxes go to one slot, which rebuilds the whole number from both.
    connect(editorPanel->msd, &QSpinBox::valueChanged, this, &EditingPart::lsdChange);
    connect(editorPanel->lsd, &QSpinBox::valueChanged, this, &EditingPart::lsdChange);
    connect(editorPanel->Edit6, &QLineEdit::textEdited, this, &EditingPart::Edit6Change);
    editorPanel->Image14->installEventFilter(this);
}

// Presses and double-clicks both count as mouse down, so a fast second click still acts; these and
// releases are consumed, while moves and leaves are handled and still passed on.
bool EditingPart::mapEvent(QEvent* event)
{
    if (!editor_->isOpen()) {
        return false;
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::Leave) {
        toolCursor->hide();
        return false;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        Image1MouseDown(static_cast<QMouseEvent*>(event));
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        Image1MouseUp(static_cast<QMouseEvent*>(event));
        return true;
    }
    if (type == QEvent::MouseMove) {
        Image1MouseMove(static_cast<QMouseEvent*>(event)); // the magnifier and the tile fields follow as well
    }
    return false;
}

// For each list layer, key presses are taken from the list and mouse events from its viewport; the
// shared floors list is treated as the editor's current layer. Viewport events return false so the
// list still selects and scrolls; paste panel and number picker presses are consumed.
bool EditingPart::eventFilter(QObject* watched, QEvent* event)
{
    if (!editor_->isOpen()) {
        return false;
    }
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    for (const EditLayer layer : listLayers) {
        const EditLayer listLayer = layer == EditLayer::Floors ? editor_->layer() : layer;
        if (watched == editorPanel->pickerList(layer) && type == QEvent::KeyPress) {
            return imlb1KeyDown(listLayer, static_cast<QKeyEvent*>(event)->key());
        }
        if (watched == editorPanel->pickerList(layer)->viewport()) {
            if (press) {
                imlb1MouseDown(listLayer, static_cast<QMouseEvent*>(event));
            } else if (type == QEvent::MouseMove) {
                imlb1MouseMove(listLayer, static_cast<QMouseEvent*>(event));
            }
            return false;
        }
    }
    if (watched == Panel9 && (press || type == QEvent::MouseMove)) {
        press ? Image16MouseDown() : Image16MouseMove(static_cast<QMouseEvent*>(event));
        return true;
    }
    if (watched == editorPanel->Image14 && press) {
        Image14MouseDown(static_cast<QMouseEvent*>(event));
        return true;
    }
    return false;
}

EditLayer EditingPart::shownLayer() const
{
    return editor_->isOpen() ? editor_->layer() : EditLayer::Walls;
}

// A floor view is given only while the editor shows floors or ceilings on a level with three
// planes; its structure is the code in the shared list's current row, with no value when no row is
// current.
MarkView EditingPart::markView() const
{
    MarkView view;
    const LevelBuffer& level = document_.level();
    if (editor_->isOpen() && isStructureLayer(editor_->layer()) && level.planes() == 3) {
        view.floorView = true;
        view.ceilings = editor_->layer() == EditLayer::Ceilings;
        const ImageListBox* structures = editorPanel->pickerList(EditLayer::Floors);
        view.structure = editorPanel->codeAt(EditLayer::Floors, structures->currentRow());
    }
    return view;
}

// EDIT ("Opens the editor part"); pressed again it closes the editor.
void EditingPart::edithClick()
{
    // Pressed while open, the button closes the editor and the map is told to show the walls again
    // before the controls follow.
    if (editor_->isOpen()) {
        close();
        emit editorClosed();
        emit controlsChanged();
        return;
    }
    // Without an open document or loaded resources the button does nothing.
    if (!document_.isOpen() || !resources()) {
        return;
    }
    editor_->open(static_cast<std::uint16_t>(resources()->definitions().specialObject()));
    if (document_.savedGame()) {
        // A saved game is only looked at: no tool changes its level.
        editor_->switchToolOff();
    }
    // resourcesChanged fills the lists only while the editor is open, so it must come after open.
    resourcesChanged();
    editorPanel->show();
    // Every opening starts on the walls layer.
    chooseLayer(EditLayer::Walls);
    emit controlsChanged();
}

// Returns false and hides nothing when already closed; otherwise it also restores the map cursor
// bt9Click set.
bool EditingPart::close()
{
    if (!editor_->isOpen()) {
        return false;
    }
    editor_->close();
    editorPanel->hide();
    Panel9->hide();
    toolCursor->hide();
    selectionFrame->hide();
    Image1->unsetCursor();
    return true;
}

void EditingPart::resourcesChanged()
{
    if (editor_->isOpen() && resources()) {
        editorPanel->setPickerLists(
            buildPickerLists(resources()->context(), resources()->pictures(), resources()->pages()));
    }
}

// the layer buttons: Walls, Floor Codes, Objects, Floors, Ceilings
void EditingPart::bt1Click()
{
    // The tag was set in connectControls to the layer's enum value.
    chooseLayer(static_cast<EditLayer>(sender()->property("tag").toInt()));
    emit controlsChanged();
}

void EditingPart::chooseLayer(EditLayer layer)
{
    editor_->setLayer(layer);
    emit layerChosen();
    // The item pictures depend on the layer, so they are drawn again.
    showItemPictures();
}

// the tool buttons: Pick, Paint, Fill, Select
void EditingPart::bt9Click()
{
    const auto tool = static_cast<Tool>(sender()->property("tag").toInt());
    editor_->chooseTool(tool);
    // The tool is read back rather than assumed; when it comes back as None, no cursor picture is
    // set.
    if (editor_->tool() != Tool::None) {
        emit toolChosen();
        toolCursor->setPixmap(toolCursorPicture(editor_->tool()));
        // 32x32 matches the picture toolCursorPicture draws.
        toolCursor->resize(32, 32);
        // A plain arrow, because the tool picture is drawn by the label beside the pointer.
        Image1->setCursor(Qt::ArrowCursor);
    }
    emit controlsChanged();
}

// Brings the buttons, lists and selection frame into line with the document and the editor; past
// the EDIT and UNDO buttons, it only works while the editor is open.
void EditingPart::refreshControls()
{
    const bool open = document_.isOpen();
    const bool editing = editor_->isOpen();
    edith->setEnabled(open && resources());
    edith->setChecked(editing);
    edith->setToolTip(editing ? "Closes the editor part" : "Opens the editor part");
    undoButton->setEnabled(open && document_.canUndo());
    if (!editing) {
        return;
    }
    // A saved game disables every tool button and the title field.
    const bool savedGame = document_.savedGame() != nullptr;
    for (const Tool tool : allTools) {
        editorPanel->toolButton(tool)->setEnabled(!savedGame);
        editorPanel->toolButton(tool)->setChecked(tool == editor_->tool());
    }
    editorPanel->Edit6->setEnabled(!savedGame);
    for (const EditLayer layer : allLayers) {
        editorPanel->layerButton(layer)->setChecked(layer == editor_->layer());
        // Floors and ceilings share a list, so pointers are compared: while either layer is
        // chosen, both loop passes make that list visible.
        editorPanel->pickerList(layer)->setVisible(editorPanel->pickerList(layer)
                                                   == editorPanel->pickerList(editor_->layer()));
    }
    const bool toolActive = editor_->tool() != Tool::None;
    // The items row with cut, copy and paste is shown only while a tool is active.
    editorPanel->Panel13->setVisible(toolActive);
    if (!toolActive) {
        toolCursor->hide();
    }
    editorPanel->dither->setText(editor_->alternating() ? "01" : "LR");
    editorPanel->bt5->setEnabled(editor_->selection().has_value());
    editorPanel->bt6->setEnabled(editor_->selection().has_value());
    editorPanel->bt7->setEnabled(editor_->canPaste());
    PopupMenu2->findChild<QAction*>("Pasteall1")->setEnabled(editor_->canPaste());
    // "#" turns red while the number panel is open.
    editorPanel->number->setStyleSheet(!editorPanel->Panel12->isHidden() ? "color: red" : "");
    // The title is not overwritten while it is being typed in.
    if (open && !editorPanel->Edit6->hasFocus()) {
        editorPanel->Edit6->setText(fromLatin1(document_.title()));
    }
    showSelection();
}

// "LR" / "01"
void EditingPart::ditherClick()
{
    editor_->toggleAlternating();
    emit controlsChanged();
}

// "#" ("Large number")
void EditingPart::numberClick()
{
    editorPanel->Panel12->setVisible(editorPanel->Panel12->isHidden());
    emit controlsChanged();
}

// the large number (Enter or leaving the field)
void EditingPart::SpinEdit1KeyDown()
{
    // The number splits into bytes, for example 1000 into 3 and 232; with their signals blocked,
    // lsdChange does not write the number back.
    const int value = editorPanel->SpinEdit1->value();
    const QSignalBlocker quietHigh(editorPanel->msd);
    const QSignalBlocker quietLow(editorPanel->lsd);
    editorPanel->msd->setValue(value / 256);
    editorPanel->lsd->setValue(value % 256);
}

// the number's high and low bytes
void EditingPart::lsdChange()
{
    // Rebuilds the number as low + high * 256, for example 232 + 3 * 256 = 1000, with SpinEdit1's
    // signals held while it is set.
    const QSignalBlocker quiet(editorPanel->SpinEdit1);
    editorPanel->SpinEdit1->setValue(editorPanel->lsd->value() + editorPanel->msd->value() * 256);
}

// "Pick the number here"
void EditingPart::Image14MouseDown(QMouseEvent* event)
{
    // The full 16-bit number becomes the item of the pressed button as it is, with no picker list
    // lookup.
    const auto code = static_cast<std::uint16_t>(editorPanel->SpinEdit1->value());
    editor_->setItem(sideOf(event->button()), code);
    showItemPictures();
}

// a picker list, pointed at: walls show their light side in the row's left
// picture, else the dark
void EditingPart::imlb1MouseMove(EditLayer layer, QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Points in the row's first thumbnailSide + 2 pixels count as the left picture and preview the
    // light side.
    const bool leftPicture = at.x() < thumbnailSide + 2;
    previewPickerItem(layer, editorPanel->pickerList(layer)->indexAt(at).row(), leftPicture);
}

// No code (row -1 or past the end) emits nothing. A code of 0 emits an empty preview for
// structures, walls and floor codes, while objects are always previewed, offset by objectOffset.
void EditingPart::previewPickerItem(EditLayer layer, int row, bool lightSide)
{
    const auto code = editorPanel->codeAt(layer, row);
    if (!code) {
        return;
    }
    std::optional<TilePreview> preview;
    if (isStructureLayer(layer)) {
        if (*code > 0) {
            preview = TilePreview{*code, true, true, false};
        }
    } else if (layer == EditLayer::Objects) {
        preview = TilePreview{*code + objectOffset, false, true, true};
    } else if (*code > 0) {
        preview = TilePreview{*code, false, lightSide, false};
    }
    emit itemPreviewed(preview);
}

// a picker list, clicked: the row's code becomes the button's item
void EditingPart::imlb1MouseDown(EditLayer layer, QMouseEvent* event)
{
    // A click below the last row gives row -1, and codeAt then has no code, so nothing changes.
    const int row = editorPanel->pickerList(layer)->indexAt(event->position().toPoint()).row();
    const auto code = editorPanel->codeAt(layer, row);
    if (!code) {
        return;
    }
    // The clicked row becomes current, so later arrow keys preview from there.
    editorPanel->pickerList(layer)->setCurrentRow(row);
    editor_->setItem(layer, sideOf(event->button()), static_cast<std::uint16_t>(*code));
    showItemPictures();
    if (isStructureLayer(layer)) {
        emit structureChosen();
        return;
    }
    // Objects are reported offset by objectOffset with objectKind; walls and floor codes are
    // reported by their raw code with solidKind. Structures only signal structureChosen.
    emit entryShown(layer == EditLayer::Objects ? *code + objectOffset : *code,
                    layer == EditLayer::Objects ? objectKind : solidKind);
}

// a picker list's keys: the left arrow previews the light side of walls, the
// right arrow the dark side; up and down move along the list as usual
bool EditingPart::imlb1KeyDown(EditLayer layer, int key)
{
    // Other keys return false so the list moves as usual, which previews through
    // currentRowChanged.
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        return false;
    }
    // Kept in lightSide_ so later row moves preview the same side.
    lightSide_ = key == Qt::Key_Left;
    previewPickerItem(layer, editorPanel->pickerList(layer)->currentRow(), lightSide_);
    return true;
}

// the level title ("Level title")
void EditingPart::Edit6Change()
{
    // The field's text is converted to Latin-1 before it leaves the part.
    emit titleEdited(utf8ToLatin1(editorPanel->Edit6->text().toStdString()));
}

void EditingPart::setItem(EditLayer layer, Side side, std::uint16_t code)
{
    editor_->setItem(layer, side, code);
    showItemPictures();
}

// the map, clicked with the editor open
void EditingPart::Image1MouseDown(QMouseEvent* event)
{
    if (!document_.isOpen()) {
        return;
    }
    const Side button = sideOf(event->button());
    // Pixels left of or above the map give negative tiles, so later steps check that the tile is
    // in the level.
    const TilePos tile = tileAt(event->position().toPoint());
    // The structure list follows the clicked tile's floor or ceiling even when no tool is chosen.
    if (isStructureLayer(editor_->layer()) && hasLayer(document_.level(), editor_->layer())
        && contains(document_.level(), tile)) {
        // The structure list shows the tile's floor or ceiling.
        editorPanel->selectCode(editor_->layer(), layerValue(document_.level(), editor_->layer(), tile));
        emit structureChosen();
    }
    // Without a tool, the click is only reported as a tile.
    if (editor_->tool() == Tool::None) {
        emit tileClicked(tile);
        return;
    }
    part_.guarded([&] {
        const EditOutcome outcome = editor_->mouseDown(tile, button);
        showEditOutcome(outcome);
        // The editor may ask for the cut/copy/paste-all menu, which opens at the pointer's screen
        // position.
        if (outcome.showMenu) {
            PopupMenu2->popup(event->globalPosition().toPoint());
        }
        if (outcome.itemPicked) {
            // A picked item is selected in its picker list, and if the number panel is open, its
            // bytes show it.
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
    emit controlsChanged();
}

// the map, the mouse moving over it with the editor open
void EditingPart::Image1MouseMove(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (editor_->tool() != Tool::None) {
        // The tool picture follows the pointer at toolCursorOffset; raise keeps it above the
        // selection frame.
        toolCursor->move(at + toolCursorOffset);
        toolCursor->show();
        toolCursor->raise();
    }
    // An open paste panel also follows the pointer while it is over the map, centred on it.
    if (!Panel9->isHidden()) {
        Panel9->move(Image1->mapTo(part_.owner, at) - QPoint(Panel9->width() / 2, Panel9->height() / 2));
    }
    // The editor only gets moves while a button is held, such as during a drag with paint or
    // select.
    if (!editor_->buttonHeld()) {
        return;
    }
    part_.guarded([&] { showEditOutcome(editor_->mouseMove(tileAt(at))); });
    // A drag with Select changes the rectangle, so the frame is redrawn on each move.
    showSelection();
}

// the map, the mouse button released with the editor open
void EditingPart::Image1MouseUp(QMouseEvent* event)
{
    // A release with no held button is ignored.
    if (!editor_->buttonHeld()) {
        return;
    }
    part_.guarded([&] { showEditOutcome(editor_->mouseUp(tileAt(event->position().toPoint()))); });
    emit controlsChanged();
}

void EditingPart::showEditOutcome(const EditOutcome& outcome)
{
    if (!outcome.message.empty()) {
        part_.dialogs.inform(outcome.message);
    }
    // Up to 400 changed tiles are drawn one by one; 401 or more, or any whole-level change, draw
    // the whole level again.
    if (outcome.wholeLevel || outcome.tiles.size() > tilesDrawnSingly) {
        emit levelRedrawRequested();
    } else if (!outcome.tiles.empty()) {
        emit tilesChanged(outcome.tiles);
    }
    if (outcome.itemPicked) {
        showItemPictures();
    }
}

void EditingPart::showItemPictures()
{
    if (!resources() || !editor_->isOpen()) {
        return;
    }
    const ItemPictureSources sources{resources()->context(), resources()->pictures(), resources()->pages()};
    const EditLayer layer = editor_->layer();
    // img17 shows the left button's item and img18 the right's, each with a hint for the current
    // layer.
    for (const auto& [label, side] : {std::pair{editorPanel->img17, Side::Left}, {editorPanel->img18, Side::Right}}) {
        const int code = editor_->item(side);
        label->setPixmap(QPixmap::fromImage(toQImage(itemPicture(sources, layer, code))));
        label->setToolTip(fromLatin1(itemHint(resources()->context(), layer, code)));
    }
}

void EditingPart::showSelection()
{
    const auto rect = editor_->selection();
    // The frame shows only with the Select tool and a selection.
    if (editor_->tool() != Tool::Select || !rect) {
        selectionFrame->hide();
        return;
    }
    selectionFrame->showRect(*rect);
    // Edit1 shows the selection's size as "width x height" in tiles.
    editorPanel->Edit1->setText(QString("%1 x %2").arg(rect->width()).arg(rect->height()));
}

// Cut
void EditingPart::bt5Click()
{
    // Copying first gives the paste panel the picture of the rectangle before the cut changes the
    // level; bt6Click emits controlsChanged too, so it fires twice.
    bt6Click();
    part_.guarded([&] { showEditOutcome(editor_->cut()); });
    emit controlsChanged();
}

// Copy: the paste panel shows the copied rectangle as it looks now.
void EditingPart::bt6Click()
{
    editor_->copy();
    if (!editor_->canPaste()) {
        return;
    }
    const TileRect& rect = editor_->clipboard().rect();
    // The tile rectangle is cropped from the shown picture in pixels: x0 = 2, y0 = 3, width 4,
    // height 2 gives copy(2P, 3P, 4P, 2P), where P is tilePitch.
    Panel9->setPixmap(QPixmap::fromImage(shownPicture_().copy(rect.x0 * tilePitch, rect.y0 * tilePitch,
                                                              rect.width() * tilePitch, rect.height() * tilePitch)));
    Panel9->adjustSize();
    emit controlsChanged();
}

// "Copy all"
void EditingPart::Copyall1Click()
{
    editor_->copyAll();
    Panel9->setPixmap(QPixmap::fromImage(shownPicture_()));
    Panel9->adjustSize();
    emit controlsChanged();
}

// "Cut all"
void EditingPart::Cutall1Click()
{
    // Copy-all comes first, so the panel shows the level before it is cleared.
    Copyall1Click();
    part_.guarded([&] { showEditOutcome(editor_->cutAll()); });
    emit controlsChanged();
}

// "Paste all"
void EditingPart::Pasteall1Click()
{
    part_.guarded([&] { showEditOutcome(editor_->pasteAll()); });
    emit controlsChanged();
}

// Paste: the panel follows the pointer until it is clicked.
void EditingPart::bt7MouseDown()
{
    if (!editor_->canPaste()) {
        return;
    }
    // The panel starts at pastePanelStart but keeps inside the owner: an owner 900 wide with a
    // panel 200 wide gives x = min(756, 700) = 700.
    Panel9->move(std::min(pastePanelStart.x(), std::max(0, part_.owner->width() - Panel9->width())),
                 pastePanelStart.y());
    Panel9->show();
    Panel9->raise();
}

// the paste panel, following the pointer
void EditingPart::Image16MouseMove(QMouseEvent* event)
{
    // The pointer is mapped into the owner, so the panel centres on it there.
    const QPoint pointer = Panel9->mapTo(part_.owner, event->position().toPoint());
    Panel9->move(pointer - QPoint(Panel9->width() / 2, Panel9->height() / 2));
}

// the paste panel, clicked: the copied rectangle's top-left tile goes to the
// tile under the panel's top-left corner, rounded to the nearest
void EditingPart::Image16MouseDown()
{
    // The corner inside the panel's frame, in map pixels.
    const QPoint corner =
        Image1->mapFrom(part_.owner, Panel9->pos()) + QPoint(Panel9->frameWidth(), Panel9->frameWidth());
    // The 4-pixel nudge makes a corner up to 4 pixels short of a tile edge land in the next tile.
    const TilePos target = tileAt(corner + QPoint(4, 4));
    // The panel is hidden before pasting, so it no longer follows the pointer.
    Panel9->hide();
    part_.guarded([&] { showEditOutcome(editor_->paste(target)); });
    emit controlsChanged();
}

// UNDO ("Undo latest change")
void EditingPart::fortrydClick()
{
    part_.guarded([&] {
        showEditOutcome(editor_->undo());
        // Emitted inside the guarded call, right after the undo.
        emit levelListChanged();
    });
    emit controlsChanged();
}

} // namespace wolf::maps
