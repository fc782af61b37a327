// The main window's editor part: EDIT, the layers, the tools, the left and
// right items, the mouse on the map, Cut, Copy and Paste, UNDO, the number
// panel and the level title. The level editor makes every change through
// the document; these handlers forward events in tile coordinates and draw
// again only what changed.
#include "mainform.h"

#include "editorpanel.h"

#include "mapeditor/edit/itempictures.h"

#include "common/latin1.h"
#include "common/ui/imagelistbox.h"
#include "common/ui/qimages.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace wolf::maps {

namespace {

constexpr int editorClientWidth = 940;
// Beyond this many changed tiles the whole level is drawn again.
constexpr int tilesDrawnSingly = 400;
constexpr QPoint toolCursorOffset{10, -28};
constexpr QPoint pastePanelStart{756, 0};

int floorDiv(int value, int by)
{
    return value >= 0 ? value / by : -((-value + by - 1) / by);
}

TilePos tileAt(QPoint pixel)
{
    return {floorDiv(pixel.x(), tilePitch), floorDiv(pixel.y(), tilePitch)};
}

Side sideOf(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? Side::Left : Side::Right;
}

QString fromLatin1(const std::string& text)
{
    return QString::fromStdString(latin1ToUtf8(text));
}

} // namespace

void TForm1::createEditor()
{
    editor_ = std::make_unique<LevelEditor>(*document_);
    editorPanel = new EditorPanel(this);
    editorPanel->hide();
    static_cast<QBoxLayout*>(layout())->addWidget(editorPanel);

    toolCursor = new QLabel(Image1);
    toolCursor->setObjectName("toolCursor");
    toolCursor->setAttribute(Qt::WA_TransparentForMouseEvents);
    toolCursor->hide();
    selectionFrame = new SelectionFrame(Image1);
    Panel9 = new QLabel(this);
    Panel9->setObjectName("Panel9");
    Panel9->setFrameShape(QFrame::Box);
    Panel9->setMouseTracking(true);
    Panel9->installEventFilter(this);
    Panel9->hide();

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    const std::pair<const char*, void (TForm1::*)()> popupItems[] = {{"Cut all", &TForm1::Cutall1Click},
                                                                     {"Copy all", &TForm1::Copyall1Click},
                                                                     {"Paste all", &TForm1::Pasteall1Click}};
    for (const auto& [caption, handler] : popupItems) {
        QAction* action = PopupMenu2->addAction(caption);
        action->setObjectName(QString(caption).remove(' ') + "1");
        connect(action, &QAction::triggered, this, handler);
    }

    undoButton->setToolTip("Undo latest change");
    connect(edith, &QToolButton::clicked, this, &TForm1::edithClick);
    connect(undoButton, &QToolButton::clicked, this, &TForm1::fortrydClick);
    for (const EditLayer layer :
         {EditLayer::Walls, EditLayer::FloorCodes, EditLayer::Objects, EditLayer::Floors, EditLayer::Ceilings}) {
        editorPanel->layerButton(layer)->setProperty("tag", static_cast<int>(layer));
        connect(editorPanel->layerButton(layer), &QToolButton::clicked, this, &TForm1::bt1Click);
        editorPanel->pickerList(layer)->viewport()->installEventFilter(this);
    }
    for (const Tool tool : {Tool::Pick, Tool::Paint, Tool::Fill, Tool::Select}) {
        editorPanel->toolButton(tool)->setProperty("tag", static_cast<int>(tool));
        connect(editorPanel->toolButton(tool), &QToolButton::clicked, this, &TForm1::bt9Click);
    }
    connect(editorPanel->bt5, &QToolButton::clicked, this, &TForm1::bt5Click);
    connect(editorPanel->bt6, &QToolButton::clicked, this, &TForm1::bt6Click);
    connect(editorPanel->bt7, &QToolButton::pressed, this, &TForm1::bt7MouseDown);
    connect(editorPanel->dither, &QToolButton::clicked, this, &TForm1::ditherClick);
    connect(editorPanel->number, &QToolButton::clicked, this, &TForm1::numberClick);
    connect(editorPanel->SpinEdit1, &QSpinBox::editingFinished, this, &TForm1::SpinEdit1KeyDown);
    connect(editorPanel->msd, &QSpinBox::valueChanged, this, &TForm1::lsdChange);
    connect(editorPanel->lsd, &QSpinBox::valueChanged, this, &TForm1::lsdChange);
    connect(editorPanel->Edit6, &QLineEdit::textEdited, this, &TForm1::Edit6Change);
    editorPanel->Image14->installEventFilter(this);
}

bool TForm1::editorEventFilter(QObject* watched, QEvent* event)
{
    if (!editor_ || !editor_->isOpen()) {
        return false;
    }
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == Image1) {
        if (press) {
            Image1MouseDown(mouse);
            return true;
        }
        if (type == QEvent::MouseButtonRelease) {
            Image1MouseUp(mouse);
            return true;
        }
        if (type == QEvent::MouseMove) {
            Image1MouseMove(mouse); // the magnifier and the tile fields follow as well
        } else if (type == QEvent::Leave) {
            toolCursor->hide();
        }
        return false;
    }
    if (watched == Panel9 && (press || type == QEvent::MouseMove)) {
        press ? Image16MouseDown(mouse) : Image16MouseMove(mouse);
        return true;
    }
    if (watched == editorPanel->Image14 && press) {
        Image14MouseDown(mouse);
        return true;
    }
    for (const EditLayer layer : {EditLayer::Walls, EditLayer::FloorCodes, EditLayer::Objects, EditLayer::Floors}) {
        if (watched == editorPanel->pickerList(layer)->viewport()) {
            const EditLayer listLayer = layer == EditLayer::Floors ? editor_->layer() : layer;
            if (press) {
                imlb1MouseDown(listLayer, mouse);
            } else if (type == QEvent::MouseMove) {
                imlb1MouseMove(listLayer, mouse);
            }
        }
    }
    return false;
}

EditLayer TForm1::shownLayer() const
{
    return editor_ && editor_->isOpen() ? editor_->layer() : EditLayer::Walls;
}

void TForm1::edithClick()
{
    // EDIT ("Opens the editor part")
    if (!document_->isOpen() || !resources_) {
        return;
    }
    editor_->open(static_cast<std::uint16_t>(resources_->definitions().specialObject()));
    editorPanel->setPickerLists(buildPickerLists(resources_->context(), resources_->pictures(), resources_->pages()));
    editorPanel->show();
    chooseLayer(EditLayer::Walls);
    refreshControls();
}

void TForm1::layOutEditor()
{
    if (!editorPanel || editorPanel->isHidden()) {
        return;
    }
    const int screenWidth = screen() ? screen()->availableSize().width() : 1920;
    const int needed = leftPanel->width() + ScrollBox1->width() + editorPanel->sizeHint().width() + 8;
    resize(std::min(std::max({width(), needed, editorClientWidth}), screenWidth), height());
}

void TForm1::bt1Click()
{
    // the layer buttons: Walls, Floor Codes, Objects, Floors, Ceilings
    chooseLayer(static_cast<EditLayer>(sender()->property("tag").toInt()));
    refreshControls();
}

void TForm1::chooseLayer(EditLayer layer)
{
    editor_->setLayer(layer);
    showLevel();
    showItemPictures();
}

void TForm1::bt9Click()
{
    // the tool buttons: Pick, Paint, Fill, Select
    const auto tool = static_cast<Tool>(sender()->property("tag").toInt());
    editor_->chooseTool(tool);
    if (editor_->tool() != Tool::None) {
        leaveTraceMode();
        toolCursor->setPixmap(toolCursorPicture(editor_->tool()));
        toolCursor->resize(32, 32);
        Image1->setCursor(Qt::ArrowCursor);
    }
    refreshControls();
}

void TForm1::leaveTraceMode()
{
    // Trace mode does not exist yet; while it does not, there is nothing to restore.
}

void TForm1::Image1MouseDown(QMouseEvent* event)
{
    if (!document_->isOpen()) {
        return;
    }
    const Side button = sideOf(event->button());
    const TilePos tile = tileAt(event->position().toPoint());
    if (isStructureLayer(editor_->layer()) && hasLayer(document_->level(), editor_->layer())
        && contains(document_->level(), tile)) {
        // The structure list shows the tile's floor or ceiling.
        editorPanel->selectCode(editor_->layer(), layerValue(document_->level(), editor_->layer(), tile));
    }
    if (editor_->tool() == Tool::None) {
        return;
    }
    guarded([&] {
        const EditOutcome outcome = editor_->mouseDown(tile, button);
        showEditOutcome(outcome);
        if (outcome.showMenu) {
            PopupMenu2->popup(event->globalPosition().toPoint());
        }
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
        Panel9->move(Image1->mapTo(this, at) - QPoint(Panel9->width() / 2, Panel9->height() / 2));
    }
    if (!editor_->buttonHeld()) {
        return;
    }
    guarded([&] { showEditOutcome(editor_->mouseMove(tileAt(at))); });
    showSelection();
}

void TForm1::Image1MouseUp(QMouseEvent* event)
{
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
    if (outcome.wholeLevel || outcome.tiles.size() > tilesDrawnSingly) {
        showLevel();
    } else if (!outcome.tiles.empty()) {
        redrawTiles(outcome.tiles);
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
    Panel9->setPixmap(QPixmap::fromImage(shownPicture_.copy(rect.x0 * tilePitch, rect.y0 * tilePitch,
                                                            rect.width() * tilePitch, rect.height() * tilePitch)));
    Panel9->adjustSize();
    refreshControls();
}

void TForm1::Copyall1Click()
{
    editor_->copyAll();
    Panel9->setPixmap(QPixmap::fromImage(shownPicture_));
    Panel9->adjustSize();
    refreshControls();
}

void TForm1::Cutall1Click()
{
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
    const TilePos target{floorDiv(corner.x() + 4, tilePitch), floorDiv(corner.y() + 4, tilePitch)};
    Panel9->hide();
    guarded([&] { showEditOutcome(editor_->paste(target)); });
    refreshControls();
}

void TForm1::fortrydClick()
{
    // UNDO ("Undo latest change")
    guarded([&] {
        showEditOutcome(editor_->undo());
        showLevelList();
    });
    refreshControls();
}

void TForm1::ditherClick()
{
    // "LR" / "01"
    editor_->toggleAlternating();
    refreshControls();
}

void TForm1::numberClick()
{
    // "#" ("Large number")
    editorPanel->Panel12->setVisible(editorPanel->Panel12->isHidden());
    refreshControls();
}

void TForm1::SpinEdit1KeyDown()
{
    const int value = editorPanel->SpinEdit1->value();
    const QSignalBlocker quietHigh(editorPanel->msd);
    const QSignalBlocker quietLow(editorPanel->lsd);
    editorPanel->msd->setValue(value / 256);
    editorPanel->lsd->setValue(value % 256);
}

void TForm1::lsdChange()
{
    const QSignalBlocker quiet(editorPanel->SpinEdit1);
    editorPanel->SpinEdit1->setValue(editorPanel->lsd->value() + editorPanel->msd->value() * 256);
}

void TForm1::Image14MouseDown(QMouseEvent* event)
{
    // "Pick the number here"
    const auto code = static_cast<std::uint16_t>(editorPanel->SpinEdit1->value());
    editor_->setItem(sideOf(event->button()), code);
    hoveredEntry_ = editor_->layer() == EditLayer::Objects ? code + 256 : code;
    showItemPictures();
}

void TForm1::imlb1MouseMove(EditLayer layer, QMouseEvent* event)
{
    const auto code =
        editorPanel->codeAt(layer, editorPanel->pickerList(layer)->indexAt(event->position().toPoint()).row());
    if (!code) {
        return;
    }
    hoveredEntry_ = layer == EditLayer::Objects ? *code + 256 : isStructureLayer(layer) ? *code + 1152 : *code;
}

void TForm1::imlb1MouseDown(EditLayer layer, QMouseEvent* event)
{
    const auto code =
        editorPanel->codeAt(layer, editorPanel->pickerList(layer)->indexAt(event->position().toPoint()).row());
    if (!code) {
        return;
    }
    editor_->setItem(layer, sideOf(event->button()), static_cast<std::uint16_t>(*code));
    showItemPictures();
}

void TForm1::Edit6Change()
{
    // the level title ("Level title")
    guarded([&] {
        document_->setTitle(utf8ToLatin1(editorPanel->Edit6->text().toStdString()));
        showLevelList();
    });
    refreshControls();
}

void TForm1::refreshEditorControls()
{
    const bool open = document_->isOpen();
    const bool editing = editor_->isOpen();
    edith->setEnabled(open && resources_ && !editing);
    undoButton->setEnabled(open && document_->canUndo());
    if (!editing) {
        return;
    }
    gm->setEnabled(false);
    for (const EditLayer layer :
         {EditLayer::Walls, EditLayer::FloorCodes, EditLayer::Objects, EditLayer::Floors, EditLayer::Ceilings}) {
        editorPanel->layerButton(layer)->setChecked(layer == editor_->layer());
        editorPanel->pickerList(layer)->setVisible(editorPanel->pickerList(layer)
                                                   == editorPanel->pickerList(editor_->layer()));
    }
    for (const Tool tool : {Tool::Pick, Tool::Paint, Tool::Fill, Tool::Select}) {
        editorPanel->toolButton(tool)->setChecked(tool == editor_->tool());
    }
    const bool toolActive = editor_->tool() != Tool::None;
    editorPanel->Panel13->setVisible(toolActive);
    if (!toolActive) {
        toolCursor->hide();
    }
    editorPanel->dither->setText(editor_->alternating() ? "01" : "LR");
    editorPanel->bt5->setEnabled(editor_->selection().has_value());
    editorPanel->bt6->setEnabled(editor_->selection().has_value());
    editorPanel->bt7->setEnabled(editor_->canPaste());
    PopupMenu2->findChild<QAction*>("Pasteall1")->setEnabled(editor_->canPaste());
    editorPanel->number->setStyleSheet(!editorPanel->Panel12->isHidden() ? "color: red" : "");
    if (open && !editorPanel->Edit6->hasFocus()) {
        editorPanel->Edit6->setText(fromLatin1(document_->title()));
    }
    showSelection();
}

} // namespace wolf::maps
