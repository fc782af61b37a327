/*
 * A side panel with two modes over the map window. Marking starts with MARK. A class chosen in
 * Select, a text searched, or a click on the map or the entry list adds entries to marking_. Those
 * entries are painted on the entry list picture (Image9), and their names are listed in the found
 * list (Memo2). applyMarks turns the marks into an overlay, and the window blinks it by asking
 * overlayShownAt on each tick. TRACE puts trace_ over the level, and right clicks on the map fill
 * it. The panel reads resources through a function at each use, and ready() gates every command.
 * The panel reaches the window only through its signals.
 */
#include "markingpanel.h"

#include "mapeditor/definitions/columns.h"
#include "mapeditor/document/mapdocument.h"
#include "mapeditor/marking/classlist.h"
#include "mapeditor/view/mapresources.h"
#include "mapeditor/view/sheetcells.h"

#include "common/latin1.h"
#include "common/ui/controlrows.h"
#include "common/ui/qimages.h"
#include "common/ui/speedbutton.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace wolf::maps {

namespace {

// The caption colour of MARK or TRACE while it is on; idleColour while it is off.
const QColor markingColour = Qt::red;
const QColor idleColour(128, 0, 0); // maroon
constexpr int foundLineHeight = 13;
constexpr int foundListExtra = 9;
// Rows Select shows when dropped down.
constexpr int droppedRows = 35;
// Names in the found list are cut to 22 characters.
constexpr int foundNameLength = 22;
// The overlay shows on ticks 0, 6, 12 and so on and hides on ticks 2, 8, 14 and so on. Ticks in
// between keep whatever is shown, so each blink is on for two ticks and off for four.
constexpr int blinkPeriod = 6;
constexpr int blinkOff = 2;

// Definitions text is Latin-1; it goes to Qt through UTF-8, and typed converts search text back
// the same way.
QString shown(const std::string& latin1)
{
    return QString::fromStdString(latin1ToUtf8(latin1));
}

std::string typed(const QString& text)
{
    return utf8ToLatin1(text.toStdString());
}

} // namespace

MarkingPanel::MarkingPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("MarkingPanel");
    createControls();
    // The sources are not set yet, so the class list starts as the built-in one.
    fillClassList();
    refreshControls();
}

MarkingPanel::~MarkingPanel() = default;

void MarkingPanel::createControls()
{
    mark = speedButton(this, "mark", "MARK", "Blink selected items");
    track = speedButton(this, "track", "TRACE", "Trace a path through the mod: Rightclick on floors");
    clear = speedButton(this, "clear", "Clear", "Clear all markings");
    SpeedButton2 = speedButton(this, "SpeedButton2", "<-", "Mark solids and objects used");
    spb7 = speedButton(this, "spb7", " <=", "Mark floors and ceilings used ");
    cmb2 = new QComboBox(this);
    cmb2->setObjectName("cmb2");
    cmb2->setToolTip("Blink selected items");
    cmb2->setPlaceholderText("Select");
    cmb2->setMaxVisibleItems(droppedRows);
    // The filter lets Enter in Select run a search.
    cmb2->installEventFilter(this);
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter on the viewport makes a click on the found list hide it.
    Memo2->viewport()->installEventFilter(this);
    Memo2->hide();
    // The captions keep their row when empty, so the entry list never moves
    // under the pointer.
    for (QLabel** label : {&lbl1, &lbl2, &lbl3}) {
        *label = new QLabel(this);
        (*label)->setMinimumHeight((*label)->fontMetrics().height());
    }
    lbl1->setObjectName("lbl1");
    lbl2->setObjectName("lbl2");
    lbl3->setObjectName("lbl3");
    Image9 = new QLabel(this);
    Image9->setObjectName("Image9");
    Image9->setToolTip("Entry list");
    Image9->setFixedSize(EntryList::width, EntryList::height);
    Image9->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Mouse tracking lets the panel report the pointed entry without a button held.
    Image9->setMouseTracking(true);
    Image9->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    const auto row = [column](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        for (QWidget* widget : widgets) {
            line->addWidget(widget);
        }
        column->addLayout(line);
    };
    row({mark, track, clear});
    row({SpeedButton2, spb7});
    column->addWidget(cmb2);
    column->addWidget(Edit3);
    row({lbl1, lbl2, lbl3});
    column->addWidget(Image9, 0, Qt::AlignHCenter);
    column->addStretch(1);

    connect(mark, &QToolButton::clicked, this, &MarkingPanel::markClick);
    // TRACE reacts as soon as it is pressed, not on release.
    connect(track, &QToolButton::pressed, this, &MarkingPanel::trackMouseDown);
    connect(clear, &QToolButton::clicked, this, &MarkingPanel::clearClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &MarkingPanel::SpeedButton2Click);
    connect(spb7, &QToolButton::clicked, this, &MarkingPanel::spb7Click);
    connect(cmb2, &QComboBox::activated, this, &MarkingPanel::cmb2Select);
    connect(Edit3, &QLineEdit::returnPressed, this, &MarkingPanel::cmb2KeyDown);
}

// The function is called at each use, so the panel follows resources that get replaced.
void MarkingPanel::setSources(std::function<const MapResources*()> resources, const MapDocument* document)
{
    resources_ = std::move(resources);
    document_ = document;
    resourcesChanged();
}

void MarkingPanel::resourcesChanged()
{
    // The entry list is rebuilt only when resources exist; otherwise the previous one stays.
    if (resources_ && resources_()) {
        entryList_ = std::make_unique<EntryList>(resources().pictures().sheet());
        Image9->setPixmap(QPixmap::fromImage(toQImage(entryList_->picture())));
    }
    fillClassList();
    refreshControls();
}

bool MarkingPanel::ready() const
{
    // Every command needs resources, an open map file and an entry list; without them it does
    // nothing.
    return resources_ && resources_() != nullptr && document_ != nullptr && document_->isOpen()
           && entryList_ != nullptr;
}

ClassTestContext MarkingPanel::classContext() const
{
    const CodeContext& context = resources().context();
    ClassTestContext test(context.definitions, context.classes, context.savedGame);
    // Without pages, the wall image count is 0.
    test.wallImageCount = resources().hasPages() ? resources().pages()->firstSprite : 0;
    return test;
}

void MarkingPanel::fillClassList()
{
    cmb2->clear();
    // Without resources the built-in list is shown; with resources, the class items are shown with
    // none selected.
    if (!resources_ || !resources_()) {
        for (const std::string& text : builtInClassList()) {
            cmb2->addItem(shown(text));
        }
        return;
    }
    for (const ClassItem& item : resources().context().classes.items()) {
        cmb2->addItem(shown(item.text));
    }
    cmb2->setCurrentIndex(-1);
}

void MarkingPanel::refreshControls()
{
    setCaptionColour(mark, marking() ? markingColour : idleColour);
    setCaptionColour(track, tracing() ? markingColour : idleColour);
    // While marking, MARK shows the count from the last applyMarks, when that call said to show
    // it.
    mark->setText(marking() && markCountShown_ ? QString::number(markCount_) : QString("MARK"));
    cmb2->setEnabled(marking());
    Edit3->setEnabled(marking());
    const bool open = ready();
    for (QWidget* control : {static_cast<QWidget*>(mark), static_cast<QWidget*>(track), static_cast<QWidget*>(clear),
                             static_cast<QWidget*>(SpeedButton2)}) {
        control->setEnabled(open);
    }
    const LevelBuffer* level = open ? &document_->level() : nullptr;
    // <= is shown only on three-plane levels whose floors are present and not ignored.
    spb7->setVisible(level && level->planes() == 3 && level->floorsPresent && !level->ignoreFloors);
}

void MarkingPanel::showEntryList()
{
    Image9->show();
    if (entryList_) {
        Image9->setPixmap(QPixmap::fromImage(toQImage(entryList_->picture())));
    }
}

void MarkingPanel::showFoundList()
{
    QStringList lines;
    for (const std::string& line : marking_.foundLines()) {
        lines << shown(line);
    }
    Memo2->setPlainText(lines.join('\n'));
    // The found list lies over the entry list, under the text field.
    // 13 pixels a line and 9 more, or what the font in use needs so that no
    // line is cut.
    const int lineHeight = std::max(foundLineHeight, Memo2->fontMetrics().lineSpacing());
    const int margins = 2 * Memo2->frameWidth() + 2 * static_cast<int>(Memo2->document()->documentMargin()) + 2;
    const int height = lineHeight * static_cast<int>(lines.size()) + std::max(foundListExtra, margins);
    Memo2->setGeometry(Edit3->x(), Edit3->geometry().bottom() + 2, Edit3->width(),
                       std::min(height, this->height() - Edit3->geometry().bottom() - 2));
    // An empty list stays hidden.
    Memo2->setVisible(!lines.isEmpty());
    Memo2->raise();
}

void MarkingPanel::paintEntryMarkers(const std::vector<int>& entries)
{
    // Callers check ready() first, so entryList_ exists here.
    for (const int entry : entries) {
        entryList_->paintMarker(entry, resources().pictures().sheet());
    }
    showEntryList();
}

void MarkingPanel::markUsedEntries()
{
    // Nothing happens until <- or <= has chosen something to mark, or while the entry list is
    // hidden.
    if (!ready() || usedBits_ == 0 || Image9->isHidden()) {
        return;
    }
    entryList_->markUsed(document_->level(), resources().definitions(), usedBits_, resources().context().savedGame);
    showEntryList();
}

// MARK
void MarkingPanel::markClick()
{
    if (!ready()) {
        return;
    }
    // Starting: new marks, with no count shown yet, and the window is asked to switch its editing
    // tool off.
    if (!marking()) {
        marking_.start();
        markCountShown_ = false;
        showFoundList();
        emit toolOffRequested();
        refreshControls();
        return;
    }
    // Stopping drops the overlay, so overlayShownAt stops the blinking. It restores the entry list
    // and resets Select and the text field to the first item.
    marking_.stop();
    overlay_ = QImage();
    markCountShown_ = false;
    entryList_->restore(resources().pictures().sheet());
    cmb2->setCurrentIndex(0);
    Edit3->setText(cmb2->itemText(0));
    Memo2->hide();
    showEntryList();
    refreshControls();
    emit redrawRequested();
}

// Select
void MarkingPanel::cmb2Select(int index)
{
    Edit3->setText(cmb2->itemText(index));
    if (!ready() || !marking()) {
        return;
    }
    const std::string text(resources().context().classes.itemText(index));
    // Separator rows in the class list choose nothing.
    if (isSeparator(text)) {
        return;
    }
    paintEntryMarkers(marking_.chooseClass(classContext(), index));
    showFoundList();
    emit redrawRequested();
}

// Enter in Select or in the text field
void MarkingPanel::cmb2KeyDown()
{
    if (!ready() || !marking()) {
        return;
    }
    paintEntryMarkers(marking_.search(resources().definitions(), typed(Edit3->text())));
    showFoundList();
    emit redrawRequested();
}

// The found list
void MarkingPanel::Memo2Click()
{
    Memo2->hide();
}

// Clear
void MarkingPanel::clearClick()
{
    if (!ready()) {
        return;
    }
    // Clear keeps marking on but forgets the used bits, so later levels get no used marks until <-
    // or <= is pressed again.
    entryList_->restore(resources().pictures().sheet());
    usedBits_ = 0;
    showEntryList();
}

// <-
void MarkingPanel::SpeedButton2Click()
{
    // The bits add up: <- and then <= marks both kinds.
    usedBits_ |= usedentries::solidsAndObjects;
    showEntryList();
    markUsedEntries();
}

//  <=
void MarkingPanel::spb7Click()
{
    usedBits_ |= usedentries::floorsAndCeilings;
    showEntryList();
    markUsedEntries();
}

// TRACE
void MarkingPanel::trackMouseDown()
{
    if (!ready()) {
        return;
    }
    // Entering builds the trace from the level as it is now. Either way, the window hears of the
    // change and redraws.
    if (tracing()) {
        trace_.leave();
    } else {
        trace_.enter(document_->level(), resources().definitions(), resources().context().savedGame);
        emit toolOffRequested();
    }
    refreshControls();
    emit tracingChanged(tracing());
    emit redrawRequested();
}

// Returns whether the trace was on, so the caller redraws only then. This method sends no redraw
// signal.
bool MarkingPanel::leaveTrace()
{
    if (!tracing()) {
        return false;
    }
    trace_.leave();
    refreshControls();
    emit tracingChanged(false);
    return true;
}

void MarkingPanel::levelLoaded()
{
    if (!ready()) {
        refreshControls();
        return;
    }
    // A new level while tracing gets a trace of its own.
    if (tracing()) {
        trace_.enter(document_->level(), resources().definitions(), resources().context().savedGame);
    }
    markUsedEntries();
    refreshControls();
}

void MarkingPanel::applyMarks(const RgbImage& mapPicture)
{
    if (!ready() || !marking()) {
        return;
    }
    // While tracing, the marks go over the traced map, so they match the passability map shown.
    const LevelBuffer& level = tracing() ? trace_.map() : document_->level();
    const TileMarks marks = marking_.apply(classContext(), level, view_);
    if (!marks.entries.empty()) {
        paintEntryMarkers(marks.entries);
    }
    markCount_ = marks.count;
    markCountShown_ = marks.countShown;
    // The overlay is the map picture with the marks on it.
    overlay_ = toQImage(overlayWithMarks(mapPicture, marks, resources().pictures().sheet()));
    refreshControls();
}

std::optional<bool> MarkingPanel::overlayShownAt(int tick) const
{
    if (!marking() || overlay_.isNull()) {
        return std::nullopt;
    }
    if (tick % blinkPeriod == 0) {
        return true;
    }
    if (tick % blinkPeriod == blinkOff) {
        return false;
    }
    return std::nullopt;
}

bool MarkingPanel::mapPressed(int x, int y, Qt::MouseButton button)
{
    if (!ready()) {
        return false;
    }
    // While tracing, every press on the map is taken, but only a right press fills, and only a
    // fill that yields a code is passed on.
    if (tracing()) {
        if (button == Qt::RightButton) {
            if (const auto filled = trace_.fill(x, y)) {
                emit traceFilled(*filled);
            }
        }
        return true;
    }
    const LevelBuffer& level = document_->level();
    // Returns false when the press is not for marking, so the window handles it.
    if (!marking() || button != Qt::LeftButton || x < 0 || y < 0 || x >= level.width() || y >= level.height()) {
        return false;
    }
    const Definitions& definitions = resources().definitions();
    // Plane 1 holds objects when there are two or more planes. An object of 0 or the special
    // object counts as none.
    const int object = level.planes() >= 2 ? level.cell(1, x, y) : 0;
    const int code = level.cell(0, x, y);
    const bool onObject = object != 0 && object != definitions.specialObject();
    // An object's entry is its code plus objectOffset; otherwise the entry is the wall code.
    const int entry = onObject ? object + objectOffset : code;
    marking_.markEntry(entry, onObject ? MarkKind::Object : MarkKind::Solid);
    paintEntryMarkers({entry});
    // The two pages of a door share one picture pair.
    if (!onObject && !definitions.singleWallImages() && resources().context().isDoor(code)) {
        // Door pages pair by their lowest bit: code 90 also marks 91, and 91 also marks 90.
        marking_.markEntry(code ^ 1, MarkKind::Solid);
        paintEntryMarkers({code ^ 1});
    }
    const int line =
        definitions.lineOf(entry, onObject ? LineKind::Object : LineKind::Solid, resources().context().savedGame);
    // A name is listed only when the definitions have a line for the entry.
    if (line > 0) {
        marking_.addFound(plainName(definitions.line(line)).substr(0, foundNameLength));
        showFoundList();
    }
    return true;
}

// The entry list, pointed at
void MarkingPanel::Image9MouseMove(int x, int y)
{
    // Points outside the entry list picture change nothing.
    if (!ready() || x < 0 || y < 0 || x >= EntryList::width || y >= EntryList::height) {
        return;
    }
    hovered_ = pointAtEntry(resources().context(), x, y);
    const LevelBuffer& level = document_->level();
    const bool structures = level.planes() == 3 && level.floorsPresent && !level.ignoreFloors;
    const EntryInformation information = entryInformation(resources().context(), hovered_, structures);
    lbl1->setText(QString::fromStdString(information.wallCaption));
    lbl2->setText(QString::fromStdString(information.objectCaption));
    lbl3->setText(QString::fromStdString(information.floorCaption));
    const QImage cell = toQImage(resources().pictures().cell(hovered_.entry));
    emit entryPointed(information.fields, cell);
}

// The entry list, clicked
void MarkingPanel::Image9MouseDown(int x, int y, Qt::MouseButton button)
{
    // The move handler runs first, so hovered_ is the clicked entry.
    Image9MouseMove(x, y);
    if (!ready() || x < 0 || y < 0 || x >= EntryList::width || y >= EntryList::height) {
        return;
    }
    const bool asObject = hovered_.entry >= 144 && hovered_.objectMeaning;
    // Only an entry newly marked gets a found line and a redraw. Any click inside the list is
    // still passed on as a chosen entry.
    if (marking_.markEntry(hovered_.entry, asObject ? MarkKind::Object : MarkKind::Solid)) {
        paintEntryMarkers({hovered_.entry});
        const Definitions& definitions = resources().definitions();
        const int line = definitions.lineOf(hovered_.entry, asObject ? LineKind::Object : LineKind::Solid,
                                            resources().context().savedGame);
        const std::string text =
            line > 0 ? codeText(asObject ? hovered_.entry - objectOffset : hovered_.entry, line, definitions)
                     : std::to_string(hovered_.entry);
        marking_.addFound(text.substr(0, foundNameLength));
        showFoundList();
        emit redrawRequested();
    }
    emit entryChosen(hovered_.entry, hovered_.objectMeaning, button);
}

bool MarkingPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Each handled event is consumed by returning true. A press on the found list only hides it.
    if (watched == Memo2->viewport() && event->type() == QEvent::MouseButtonPress) {
        Memo2Click();
        return true;
    }
    if (watched == cmb2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in Select runs the search instead of the combo box's own handling.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmb2KeyDown();
            return true;
        }
    }
    if (watched == Image9 && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (event->type() == QEvent::MouseMove) {
            Image9MouseMove(at.x(), at.y());
        } else {
            Image9MouseDown(at.x(), at.y(), mouse->button());
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace wolf::maps
