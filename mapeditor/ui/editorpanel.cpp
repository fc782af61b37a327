/*
 * Lays out the editor's column: layer and tool buttons, the items row, the title row, the hidden
 * number panel, a drag handle, and the picker lists below it. Lookups turn an EditLayer or a Tool
 * into its widget by position in fixed arrays, so they depend on the enums' order. setPickerLists
 * fills each list together with codes_, which keeps one code per row, and codeAt and selectCode
 * read that row-to-code match. The file also draws the tool pictures and the dotted frame that
 * outlines a tile rectangle on the map.
 */
#include "editorpanel.h"

#include "common/ui/imagelistbox.h"
#include "common/ui/qimages.h"
#include "common/ui/speedbutton.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wolf::maps {

namespace {

// Also sets how much the drag handle may push the lists: at least five rows of this height stay
// visible.
constexpr int pickerRowHeight = 20;
// Upper bound for the picker area's minimum width, however long the row texts.
constexpr int maximumListWidth = 380;

QToolButton* checkableButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    QToolButton* button = speedButton(parent, name, caption, hint);
    button->setCheckable(true);
    // The buttons expand sideways, so the buttons in each grid share its width.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

QLabel* itemLabel(QWidget* parent, const char* name, const QString& hint)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setToolTip(hint);
    // thumbnailSide + 2 leaves room for the one-pixel box frame around a thumbnail.
    label->setFixedSize(thumbnailSide + 2, thumbnailSide + 2);
    label->setFrameShape(QFrame::Box);
    return label;
}

QSpinBox* byteBox(QWidget* parent, const char* name, int maximum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, maximum);
    return box;
}

ImageListBox* pickerListBox(QWidget* parent, const char* name, int pictureWidth)
{
    // The picture column is pictureWidth wide: twice a thumbnail for walls and objects, one for
    // the others.
    auto* list = new ImageListBox(parent, QSize(pictureWidth, thumbnailSide));
    list->setObjectName(name);
    // The texts are columns of the definitions lines: codes line up.
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list->setMouseTracking(true);
    // Every list starts hidden; refreshControls shows the one for the chosen layer.
    list->hide();
    return list;
}

} // namespace

EditorPanel::EditorPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("EditorPanel");
    bt1 = checkableButton(this, "bt1", "Walls", "Walls");
    bt2 = checkableButton(this, "bt2", "Floor Codes", "Floor Codes");
    bt3 = checkableButton(this, "bt3", "Objects", "Objects");
    bt4 = checkableButton(this, "bt4", "Floors", "Floors");
    bt14 = checkableButton(this, "bt14", "Ceilings", "Ceilings");
    bt10 = checkableButton(this, "bt10", "Pick", "Pick");
    bt11 = checkableButton(this, "bt11", "Paint", "Paint");
    bt12 = checkableButton(this, "bt12", "Fill", "Fill");
    bt9 = checkableButton(this, "bt9", "Select", "Select");
    for (const Tool tool : {Tool::Pick, Tool::Paint, Tool::Fill, Tool::Select}) {
        // The tool buttons use the same pictures as the tool cursor on the map.
        toolButton(tool)->setIcon(toolCursorPicture(tool));
        toolButton(tool)->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }

    Panel13 = new QWidget(this);
    Panel13->setObjectName("Panel13");
    dither = speedButton(Panel13, "dither", "LR", "Left and right items. 10=alternating.");
    img17 = itemLabel(Panel13, "img17", "Left mousebutton");
    img18 = itemLabel(Panel13, "img18", "Right mousebutton");
    bt5 = speedButton(Panel13, "bt5", "Cut", "Cut");
    bt6 = speedButton(Panel13, "bt6", "Copy", "Copy");
    bt7 = speedButton(Panel13, "bt7", "Paste", "Paste");
    auto* items = new QHBoxLayout(Panel13);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(2);
    for (QWidget* control : std::initializer_list<QWidget*>{dither, img17, img18, bt5, bt6, bt7}) {
        items->addWidget(control);
    }
    items->addStretch();

    number = speedButton(this, "number", "#", "Large number");
    Edit6 = new QLineEdit(this);
    Edit6->setObjectName("Edit6");
    Edit6->setToolTip("Level title");
    Edit6->setMaxLength(16);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    // Wide enough for " 286 x 286 " plus 8 pixels.
    Edit1->setFixedWidth(Edit1->fontMetrics().horizontalAdvance(" 286 x 286 ") + 8);

    Panel12 = new QWidget(this);
    Panel12->setObjectName("Panel12");
    // The full number runs 0 to 65535; the two byte boxes run 0 to 255 each.
    SpinEdit1 = byteBox(Panel12, "SpinEdit1", 0xFFFF);
    msd = byteBox(Panel12, "msd", 0xFF);
    lsd = byteBox(Panel12, "lsd", 0xFF);
    Image14 = new QLabel("Pick", Panel12);
    Image14->setObjectName("Image14");
    Image14->setToolTip("Pick the number here");
    Image14->setFrameShape(QFrame::Box);
    Image14->setAlignment(Qt::AlignCenter);
    auto* numbers = new QGridLayout(Panel12);
    numbers->setContentsMargins(0, 0, 0, 0);
    numbers->addWidget(SpinEdit1, 0, 0, 1, 2);
    numbers->addWidget(Image14, 0, 2, 1, 2);
    numbers->addWidget(new QLabel("MSB", Panel12), 1, 0);
    numbers->addWidget(msd, 1, 1);
    numbers->addWidget(new QLabel("LSB", Panel12), 1, 2);
    numbers->addWidget(lsd, 1, 3);
    Panel12->hide();

    Panel8 = new QWidget(this);
    Panel8->setObjectName("Panel8");
    // Created in the order listIndex counts, 0 to 3, which pickerList and setPickerLists rely on.
    imlb1 = pickerListBox(Panel8, "imlb1", 2 * thumbnailSide);
    imlb2 = pickerListBox(Panel8, "imlb2", thumbnailSide);
    imlb3 = pickerListBox(Panel8, "imlb3", 2 * thumbnailSide);
    imlb4 = pickerListBox(Panel8, "imlb4", thumbnailSide);
    auto* lists = new QVBoxLayout(Panel8);
    lists->setContentsMargins(0, 0, 0, 0);
    for (ImageListBox* list : {imlb1, imlb2, imlb3, imlb4}) {
        lists->addWidget(list);
    }

    auto* layers = new QGridLayout;
    layers->setSpacing(2);
    layers->addWidget(bt1, 0, 0);
    layers->addWidget(bt2, 0, 1);
    layers->addWidget(bt3, 0, 2);
    layers->addWidget(bt4, 1, 0);
    layers->addWidget(bt14, 1, 1);
    auto* tools = new QGridLayout;
    tools->setSpacing(2);
    tools->addWidget(bt10, 0, 0);
    tools->addWidget(bt11, 0, 1);
    tools->addWidget(bt12, 1, 0);
    tools->addWidget(bt9, 1, 1);
    auto* title = new QHBoxLayout;
    title->setSpacing(2);
    title->addWidget(number);
    title->addWidget(Edit6, 1);
    title->addWidget(Edit1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(4);
    column->addLayout(layers);
    column->addLayout(tools);
    column->addWidget(Panel13);
    column->addLayout(title);
    column->addWidget(Panel12);
    // A zero-height spacer above the drag handle; eventFilter grows it to push the lists down.
    dragSpace_ = new QWidget(this);
    dragSpace_->setFixedHeight(0);
    column->addWidget(dragSpace_);
    Panel17 = new QLabel("v", this);
    Panel17->setObjectName("Panel17");
    Panel17->setToolTip("Drag here");
    Panel17->setAlignment(Qt::AlignCenter);
    Panel17->setFrameShape(QFrame::Panel);
    Panel17->setCursor(Qt::SizeVerCursor);
    Panel17->installEventFilter(this);
    column->addWidget(Panel17);
    // Stretch 1 gives the lists all the height left over.
    column->addWidget(Panel8, 1);
}

int EditorPanel::pickerTop() const
{
    return Panel8->y();
}

// "v" ("Drag here"), dragged
bool EditorPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Dragging "v" moves the picker lists' top with the pointer (8 pixels
    // above it); the lists keep at least a few rows.
    if (watched == Panel17 && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() & Qt::LeftButton) {
            // naturalTop is where the handle sits with no spacer. Example: handle at y 300 with a
            // 40-pixel spacer gives 260; a pointer at y 350 asks for 350 - 8 - 260 = 82. With a
            // panel 600 high and a 20-pixel handle, the limit is 600 - 260 - 20 - 100 = 220, so 82
            // is kept.
            const int naturalTop = Panel17->y() - dragSpace_->height();
            const int pointer = Panel17->mapTo(this, move->position().toPoint()).y();
            const int lowest = std::max(0, height() - naturalTop - Panel17->height() - 5 * pickerRowHeight);
            dragSpace_->setFixedHeight(std::clamp(pointer - 8 - naturalTop, 0, lowest));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Floors, ceilings and any other layer share list 3.
int EditorPanel::listIndex(EditLayer layer)
{
    switch (layer) {
    case EditLayer::Walls:
        return 0;
    case EditLayer::FloorCodes:
        return 1;
    case EditLayer::Objects:
        return 2;
    default:
        return 3;
    }
}

QToolButton* EditorPanel::layerButton(EditLayer layer) const
{
    const std::array<QToolButton*, 5> buttons{bt1, bt2, bt3, bt4, bt14};
    // The enum value minus one is the index, so Walls through Ceilings must be 1 to 5 in this
    // order.
    return buttons[static_cast<std::size_t>(layer) - 1];
}

QToolButton* EditorPanel::toolButton(Tool tool) const
{
    const std::array<QToolButton*, 4> buttons{bt10, bt11, bt12, bt9};
    // Pick, Paint, Fill and Select must be 1 to 4; None has no button and gives nullptr.
    return tool == Tool::None ? nullptr : buttons[static_cast<std::size_t>(tool) - 1];
}

ImageListBox* EditorPanel::pickerList(EditLayer layer) const
{
    const std::array<ImageListBox*, 4> lists{imlb1, imlb2, imlb3, imlb4};
    return lists[static_cast<std::size_t>(listIndex(layer))];
}

// Rebuilds each list together with its codes_ row by row, so row r of list i holds code
// codes_[i][r].
void EditorPanel::setPickerLists(const PickerLists& lists)
{
    const std::array<const std::vector<PickerItem>*, 4> sources{&lists.walls, &lists.floorCodes, &lists.objects,
                                                                &lists.structures};
    const std::array<ImageListBox*, 4> boxes{imlb1, imlb2, imlb3, imlb4};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i]->clear();
        codes_[i].clear();
        for (const PickerItem& item : *sources[i]) {
            boxes[i]->addRow(toQImage(item.picture), QString::fromLatin1(item.text));
            boxes[i]
                ->item(boxes[i]->count() - 1)
                ->setSizeHint(QSize(boxes[i]->iconSize().width() + 4, pickerRowHeight));
            codes_[i].push_back(item.code);
        }
    }
    // Wide enough for the longest row, so no name is cut short.
    int widest = 0;
    for (ImageListBox* box : boxes) {
        for (int row = 0; row < box->count(); ++row) {
            widest = std::max(widest,
                              box->fontMetrics().horizontalAdvance(box->item(row)->text()) + box->iconSize().width());
        }
    }
    // Adds room for padding, both frame edges and the scroll bar to the widest text-plus-picture.
    widest += 24 + 2 * imlb1->frameWidth() + imlb1->verticalScrollBar()->sizeHint().width();
    Panel8->setMinimumWidth(std::min(widest, maximumListWidth));
}

std::optional<int> EditorPanel::codeAt(EditLayer layer, int row) const
{
    const std::vector<int>& codes = codes_[static_cast<std::size_t>(listIndex(layer))];
    // Row -1, meaning nothing under the pointer or no current row, and rows past the end give no
    // value.
    if (row < 0 || row >= static_cast<int>(codes.size())) {
        return std::nullopt;
    }
    return codes[static_cast<std::size_t>(row)];
}

void EditorPanel::selectCode(EditLayer layer, int code)
{
    const std::vector<int>& codes = codes_[static_cast<std::size_t>(listIndex(layer))];
    int row = 0;
    // The search runs from the end, so the last duplicate row wins: codes {5, 7, 5} with code 5
    // select row 2, and a missing code selects row 0.
    for (int i = static_cast<int>(codes.size()) - 1; i >= 0; --i) {
        if (codes[static_cast<std::size_t>(i)] == code) {
            row = i;
            break;
        }
    }
    // An empty list is left as it is.
    if (!codes.empty()) {
        pickerList(layer)->setCurrentRow(row);
    }
}

QPixmap toolCursorPicture(Tool tool)
{
    QPixmap picture(32, 32);
    // A transparent 32x32 picture; Tool::None leaves it blank.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    switch (tool) {
    case Tool::Pick: // a dropper, its tip at the bottom left
        painter.setBrush(Qt::white);
        painter.drawLine(3, 29, 17, 15);
        painter.drawEllipse(QPoint(23, 9), 6, 6);
        break;
    case Tool::Paint: { // a pencil
        QPainterPath pencil;
        pencil.moveTo(3, 29);
        pencil.lineTo(7, 19);
        pencil.lineTo(24, 2);
        pencil.lineTo(30, 8);
        pencil.lineTo(13, 25);
        pencil.closeSubpath();
        painter.setBrush(QColor(250, 210, 60));
        painter.drawPath(pencil);
        break;
    }
    case Tool::Fill: { // a tipped bucket pouring
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygon({QPoint(6, 12), QPoint(18, 2), QPoint(28, 14), QPoint(16, 24)}));
        painter.setBrush(QColor(40, 90, 220));
        painter.drawEllipse(QPoint(6, 24), 3, 5);
        break;
    }
    case Tool::Select:
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawRect(4, 4, 24, 24);
        break;
    case Tool::None:
        break;
    }
    return picture;
}

SelectionFrame::SelectionFrame(QWidget* map)
    : QWidget(map)
{
    setObjectName("SelectionFrame");
    // Clicks pass through to the map, and the frame stays hidden until showRect.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void SelectionFrame::showRect(const TileRect& rect)
{
    // Tiles become pixels: x0 = 2, y0 = 1, width 3, height 2 give (2P, P, 3P, 2P) with P =
    // tilePitch.
    setGeometry(rect.x0 * tilePitch, rect.y0 * tilePitch, rect.width() * tilePitch, rect.height() * tilePitch);
    show();
    raise();
    update();
}

void SelectionFrame::paintEvent(QPaintEvent*)
{
    // Through the corners of the first and last tiles, as a white dotted line;
    // black between the dots keeps it visible on light walls.
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    // The minus one keeps the one-pixel line inside the widget on the right and bottom.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace wolf::maps
