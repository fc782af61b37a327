// The main window's editor part: EDIT, the layers, the tools and the events
// the editor's controls send. The level editor makes every change through
// the document; the handlers forward events in tile coordinates and draw
// again only what changed.
#include "mainform.h"

#include "editorinput.h"
#include "editorpanel.h"

#include "common/ui/imagelistbox.h"

#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>

namespace wolf::maps {

namespace {

constexpr int editorClientWidth = 940;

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
    edith->setCheckable(true);
    connect(edith, &QToolButton::clicked, this, &TForm1::edithClick);
    connect(undoButton, &QToolButton::clicked, this, &TForm1::fortrydClick);
    for (const EditLayer layer :
         {EditLayer::Walls, EditLayer::FloorCodes, EditLayer::Objects, EditLayer::Floors, EditLayer::Ceilings}) {
        editorPanel->layerButton(layer)->setProperty("tag", static_cast<int>(layer));
        connect(editorPanel->layerButton(layer), &QToolButton::clicked, this, &TForm1::bt1Click);
        editorPanel->pickerList(layer)->viewport()->installEventFilter(this);
    }
    for (const EditLayer layer : {EditLayer::Walls, EditLayer::FloorCodes, EditLayer::Objects, EditLayer::Floors}) {
        ImageListBox* list = editorPanel->pickerList(layer);
        list->installEventFilter(this);
        // The arrow keys move the preview along the list.
        connect(list, &QListWidget::currentRowChanged, this, [this, layer](int row) {
            if (editor_->isOpen()) {
                previewPickerItem(layer == EditLayer::Floors ? editor_->layer() : layer, row, lightSide_);
            }
        });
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
    if (watched == Image1 && type == QEvent::Leave) {
        toolCursor->hide();
        return false;
    }
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!press && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove && type != QEvent::KeyPress) {
        return false;
    }
    if (type == QEvent::KeyPress) {
        for (const EditLayer layer : {EditLayer::Walls, EditLayer::FloorCodes, EditLayer::Objects, EditLayer::Floors}) {
            if (watched == editorPanel->pickerList(layer)) {
                const EditLayer listLayer = layer == EditLayer::Floors ? editor_->layer() : layer;
                return imlb1KeyDown(listLayer, static_cast<QKeyEvent*>(event)->key());
            }
        }
        return false;
    }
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
        Image1MouseMove(mouse); // the magnifier and the tile fields follow as well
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
    // EDIT ("Opens the editor part"); pressed again it closes the editor.
    if (editor_->isOpen()) {
        closeEditor();
        refreshControls();
        return;
    }
    if (!document_->isOpen() || !resources_) {
        return;
    }
    editor_->open(static_cast<std::uint16_t>(resources_->definitions().specialObject()));
    if (document_->savedGame()) {
        // A saved game is only looked at: no tool changes its level.
        editor_->switchToolOff();
    }
    editorPanel->setPickerLists(buildPickerLists(resources_->context(), resources_->pictures(), resources_->pages()));
    editorPanel->show();
    chooseLayer(EditLayer::Walls);
    refreshControls();
}

void TForm1::closeEditor()
{
    if (!editor_->isOpen()) {
        return;
    }
    editor_->close();
    editorPanel->hide();
    Panel9->hide();
    toolCursor->hide();
    selectionFrame->hide();
    Image1->unsetCursor();
    refreshMarkView();
    showLevel(); // in the walls layer again
}

void TForm1::settleEditorChanges()
{
    if (editor_->isOpen() && document_->isOpen() && document_->settleLevelChanges()) {
        showLevelList();
        showLevel();
    }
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
    refreshMarkView();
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

void TForm1::refreshEditorControls()
{
    const bool open = document_->isOpen();
    const bool editing = editor_->isOpen();
    edith->setEnabled(open && resources_);
    edith->setChecked(editing);
    edith->setToolTip(editing ? "Closes the editor part" : "Opens the editor part");
    undoButton->setEnabled(open && document_->canUndo());
    if (!editing) {
        return;
    }
    const bool savedGame = document_->savedGame() != nullptr;
    for (const Tool tool : {Tool::Pick, Tool::Paint, Tool::Fill, Tool::Select}) {
        editorPanel->toolButton(tool)->setEnabled(!savedGame);
    }
    editorPanel->Edit6->setEnabled(!savedGame);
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
