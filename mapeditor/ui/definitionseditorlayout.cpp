// The controls of the definitions editor and where they sit.
#include "definitionseditor.h"

#include "mapeditor/view/sheetcells.h"

#include "common/ui/controlrows.h"
#include "common/ui/imagelistbox.h"
#include "common/ui/speedbutton.h"
#include "common/ui/windowparts.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace wolf::maps {

namespace {

// A width of 0 leaves the edit free to stretch in its layout; a positive width fixes it.
QLineEdit* lineEdit(QWidget* parent, const char* name, const QString& hint = {}, int width = 0)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    if (width > 0) {
        edit->setFixedWidth(width);
    }
    return edit;
}

// A sub-field label of the picture field: four fixed-pitch characters.
QLabel* partLabel(QWidget* parent, const char* name)
{
    QLabel* label = namedLabel(parent, name);
    label->setFont(QFont("Monospace"));
    // Wide enough for four digits, plus a few pixels for the frame.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("0000") + 6);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

// Every header number starts at 0, and each caller passes its own maximum.
QSpinBox* headerSpin(QWidget* parent, const char* name, const QString& hint, int maximum)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setToolTip(hint);
    spin->setRange(0, maximum);
    return spin;
}

} // namespace

// walst, flcst, flcto, flo, cei, donw and alle are created inside createHeaderPanel and
// createStructurePanel. The connection tables at the end of this function use them, so those two
// calls must come first.
void DefinitionsEditor::createControls()
{
    ed8 = lineEdit(this, "ed8", "Entry number", 64);
    rb1 = new QRadioButton("'  ' Solid", this);
    rb2 = new QRadioButton("'_' Object", this);
    rb3 = new QRadioButton("'*' Saved Object", this);
    rb1->setObjectName("rb1");
    rb2->setObjectName("rb2");
    rb3->setObjectName("rb3");
    Label1 = namedLabel(this, "Label1", " Not in List ");
    Label1->setStyleSheet("color: white; background: red");
    Edit7 = lineEdit(this, "Edit7", "Text-max 22 characters");
    // Input is cut at 22 characters, as the hint says.
    Edit7->setMaxLength(22);
    Edit2 = lineEdit(this, "Edit2", "Image#", 110);
    Label8 = partLabel(this, "Label8");
    Label6 = partLabel(this, "Label6");
    Label7 = partLabel(this, "Label7");
    ed9 = lineEdit(this, "ed9", "Symbol", 56);
    // Read-only: the symbol changes only through the sheet, by symbolPointed.
    ed9->setReadOnly(true);
    Image14 = namedLabel(this, "Image14");
    Image14->setFixedSize(18, 18);
    Edit8 = lineEdit(this, "Edit8", "Text, any length");
    add = speedButton(this, "add", "USE", "Update or add to list");
    // Sized for the longer ACTIVATE! caption, so the blink does not resize the button row.
    add->setMinimumWidth(add->fontMetrics().horizontalAdvance("ACTIVATE!") + 16);
    deleteButton = speedButton(this, "delete", "DELETE", "Remove selected item from list");
    undo = speedButton(this, "undo", "UNDO", "Undo latest ADD or DELETE");
    save = speedButton(this, "save", "SAVE FILE", "Save to list");
    MISC = speedButton(this, "MISC", "MISC");

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    fields->addWidget(new QLabel("Entry", this), 0, 0);
    fields->addLayout(controlRow({ed8, rb1, rb2, rb3, Label1}, 8), 0, 1);
    fields->addWidget(new QLabel("Name", this), 1, 0);
    fields->addWidget(Edit7, 1, 1);
    fields->addWidget(new QLabel("Image#", this), 2, 0);
    fields->addLayout(controlRow({Edit2, Label8, Label6, Label7, new QLabel("Symbol", this), ed9, Image14}, 4), 2, 1);
    fields->addWidget(new QLabel("Comment", this), 3, 0);
    fields->addWidget(Edit8, 3, 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    column->addLayout(fields);
    column->addLayout(controlRow({add, deleteButton, undo, save, MISC}, 4));
    column->addWidget(createHeaderPanel());
    column->addWidget(createStructurePanel());

    // Mouse tracking lets itemEntered fire without a button held, which drives the hover tooltip
    // in imagesHovered.
    images = new ImageListBox(this, QSize(18, 18));
    images->setObjectName("images");
    images->setMouseTracking(true);
    images->setFont(QFont("Monospace"));
    images->setMinimumSize(150, 200);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setToolTip("Select a symbol");
    Image15 = namedLabel(this, "Image15");
    // With tracking on, MouseMove reaches the event filter without a button held, so symbolPointed
    // previews cells on hover.
    Image15->setMouseTracking(true);
    Image15->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image15->installEventFilter(this);
    ScrollBox1->setWidget(Image15);
    // As wide as the doubled symbol sheet; the page list takes the rest.
    ScrollBox1->setFixedWidth(sheet::width * sheetZoom + 2 * ScrollBox1->frameWidth()
                              + ScrollBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    ScrollBox1->setMinimumHeight(200);
    Image1 = namedLabel(this, "Image1");
    Image1->setFixedSize(36, 36);
    Edit1 = lineEdit(this, "Edit1", {}, 56);
    Edit1->setReadOnly(true);
    auto* pointed = new QVBoxLayout;
    pointed->addWidget(Image1);
    pointed->addWidget(Edit1);
    pointed->addStretch();
    auto* pickers = new QHBoxLayout;
    pickers->addWidget(images, 1);
    pickers->addWidget(ScrollBox1);
    pickers->addLayout(pointed);
    column->addLayout(pickers, 1);
    // Tracking plus a filter on the window itself lets eventFilter clear Edit1 when the pointer
    // moves over the background.
    setMouseTracking(true);
    installEventFilter(this);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // `names` runs parallel to this table; both must keep the same order and length.
    const std::pair<const char*, void (DefinitionsEditor::*)()> items[] = {
        {"Add unlisted items", &DefinitionsEditor::Addunlisteditems1Click},
        {"Unname walls", &DefinitionsEditor::Unnamewalls1Click},
        {"Adjust object indices", &DefinitionsEditor::Adjustobjectindices1Click},
    };
    const char* names[] = {"Addunlisteditems1", "Unnamewalls1", "Adjustobjectindices1"};
    for (std::size_t i = 0; i < std::size(items); ++i) {
        QAction* action = PopupMenu1->addAction(items[i].first);
        action->setObjectName(names[i]);
        connect(action, &QAction::triggered, this, items[i].second);
    }

    // alle can be in this table only because createStructurePanel has already run above.
    const std::pair<QToolButton*, void (DefinitionsEditor::*)()> clicks[] = {
        {add, &DefinitionsEditor::addClick},   {deleteButton, &DefinitionsEditor::deleteClick},
        {undo, &DefinitionsEditor::undoClick}, {save, &DefinitionsEditor::saveClick},
        {MISC, &DefinitionsEditor::MISCClick}, {alle, &DefinitionsEditor::alleClick},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &QToolButton::clicked, this, handler);
    }
    connect(rb1, &QRadioButton::clicked, this, &DefinitionsEditor::rb1Click);
    connect(rb2, &QRadioButton::clicked, this, &DefinitionsEditor::rb2Click);
    connect(rb3, &QRadioButton::clicked, this, &DefinitionsEditor::rb3Click);
    connect(ed8, &QLineEdit::returnPressed, this, &DefinitionsEditor::ed8Entered);
    // Both handlers take a row index, so the item is turned back into its row here.
    connect(images, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { imagesClick(images->row(item)); });
    connect(images, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { imagesHovered(images->row(item)); });
    connect(flo, &QToolButton::clicked, this, [this] { chooseSlot(0); });
    connect(cei, &QToolButton::clicked, this, [this] { chooseSlot(1); });
    connect(donw, &QToolButton::clicked, this, [this] { chooseSlot(2); });
    for (QSpinBox* spin : {walst, flcst, flcto}) {
        // valueChanged also fires on setValue, which is why showEntry blocks these spin boxes
        // while loading entry 0.
        connect(spin, &QSpinBox::valueChanged, this, &DefinitionsEditor::headerNumberChange);
    }
}

QWidget* DefinitionsEditor::createHeaderPanel()
{
    Panel5 = new QWidget(this);
    Panel5->setObjectName("Panel5");
    // Without auto-fill, the black Window colour set below would not be painted.
    Panel5->setAutoFillBackground(true);
    QPalette look = Panel5->palette();
    look.setColor(QPalette::Window, Qt::black);
    look.setColor(QPalette::WindowText, Qt::white);
    Panel5->setPalette(look);
    // Maximums of 65535, 255 and 256; the end+1 value can go one past the highest structure start.
    walst = headerSpin(Panel5, "walst", "Wall images start", 65535);
    flcst = headerSpin(Panel5, "flcst", "Floor/Ceiling structures start", 255);
    flcto = headerSpin(Panel5, "flcto", "Floor/Ceiling structures end+1", 256);
    auto* row = controlRow({new QLabel("Wall images start", Panel5), walst, new QLabel("  Structures from", Panel5),
                            flcst, new QLabel("to (end+1)", Panel5), flcto},
                           6);
    row->setContentsMargins(6, 4, 6, 4);
    Panel5->setLayout(row);
    return Panel5;
}

QWidget* DefinitionsEditor::createStructurePanel()
{
    horz = new QWidget(this);
    horz->setObjectName("horz");
    flo = speedButton(horz, "flo", "Floor");
    cei = speedButton(horz, "cei", "Ceiling");
    donw = speedButton(horz, "donw", "/door");
    // Its visibility is set by refreshControls: it shows only for doors, with slot 1 chosen.
    alle = speedButton(horz, "alle", "All", "Use this frame with all doors");
    auto* row = controlRow({new QLabel("Picture goes to:", horz), flo, cei, donw, alle}, 4);
    horz->setLayout(row);
    return horz;
}

} // namespace wolf::maps
