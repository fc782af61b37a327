/*
 * Shows the lines of the window's Descriptions in a floating panel and edits them in place. A list
 * click fills the fields through showLine. Each edit button calls one Descriptions method and then
 * changed, which marks the panel modified, emits edited, refills the list and reselects a line.
 * Opening takes the undo copy that UNDO restores and a successful save retakes. Choosing a file
 * only emits fileChosen.
 */
#include "descriptionspanel.h"

#include "common/error.h"
#include "common/ui/controlrows.h"
#include "common/ui/qpaths.h"
#include "common/ui/speedbutton.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace wolf::page {

namespace {

// Latin-1 maps each byte to one character and back, so stored bytes show unchanged; typed
// characters outside Latin-1 come back from toLatin1 as '?'.
QString latin1(const std::string& line)
{
    return QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
}

std::string fromLatin1(const QString& text)
{
    return text.toLatin1().toStdString();
}

} // namespace

DescriptionsPanel::DescriptionsPanel(Descriptions& descriptions, Dialogs& dialogs, QWidget* parent)
    : QFrame(parent)
    , descriptions_(descriptions)
    , dialogs_(dialogs)
{
    setObjectName("Panel7");
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(sky);
    setAutoFillBackground(true);

    Label9 = new QLabel("10 Door images", this);
    Label9->setObjectName("Label9");
    spb1 = speedButton(this, "spb1", "Open a definition file", "Click to change file");
    save = speedButton(this, "save", "Save Definition file as..");
    SpeedButton6 = speedButton(this, "SpeedButton6", "X", "Close descriptions");
    LBox3 = new QListWidget(this);
    LBox3->setObjectName("LBox3");
    LBox3->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    LBox3->setMinimumSize(360, 200);
    Label14 = new QLabel(this);
    Label14->setObjectName("Label14");

    Panel9 = new QWidget(this);
    Panel9->setObjectName("Panel9");
    e1 = new QLineEdit(Panel9);
    e1->setObjectName("e1");
    e1->setToolTip("Description");
    // At most 31 characters; the field is as wide as half of 31 'm' glyphs plus 60 pixels.
    e1->setMaxLength(31);
    e1->setMinimumWidth(QFontMetrics(e1->font()).horizontalAdvance(QString(31, 'm')) / 2 + 60);
    e2 = new QLineEdit(Panel9);
    e2->setObjectName("e2");
    e2->setPlaceholderText("Click an item");
    spe2 = new QSpinBox(Panel9);
    spe2->setObjectName("spe2");
    spe2->setToolTip("Set for multiple images");
    spe2->setRange(1, 256);
    Label11 = new QLabel("Images", Panel9);
    use1 = speedButton(Panel9, "use1", "USE", "USE changes to this line");
    newBelow = speedButton(Panel9, "new", "/under this", "Insert a new line immediately after the selected");
    newl = speedButton(Panel9, "newl", "New line over");
    deleteLine = speedButton(Panel9, "delete", "Delete line", "Delete the selected line");
    undo = speedButton(Panel9, "undo", "UNDO", "UNDO changes made after the latest save");
    ra1 = new QRadioButton("Doors", Panel9);
    ra1->setObjectName("ra1");
    ra2 = new QRadioButton("Objects", Panel9);
    ra2->setObjectName("ra2");
    ra3 = new QRadioButton("Sounds", Panel9);
    ra3->setObjectName("ra3");
    auto* editing = new QVBoxLayout(Panel9);
    editing->setContentsMargins(0, 0, 0, 0);
    editing->addLayout(controlRow({new QLabel("Select an item", Panel9), e1, spe2, Label11}));
    editing->addLayout(controlRow({new QLabel("Comment", Panel9), e2}));
    editing->addLayout(controlRow({use1, newBelow, newl, deleteLine, undo}));
    editing->addLayout(controlRow({new QLabel("Items", Panel9), ra1, ra2, ra3, new QLabel("from here:", Panel9)}));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(controlRow({Label9, SpeedButton6}));
    layout->addLayout(controlRow({spb1, save}));
    layout->addWidget(LBox3, 1);
    layout->addWidget(Label14);
    layout->addWidget(Panel9);

    openDialog.title = "Open list";
    openDialog.filter = "Descriptions (*.txt)|*.txt";
    saveDialog.filter = "Descriptions(*.txt)|*.txt";
    saveDialog.defaultExtension = "txt";
    saveDialog.confirmOverwrite = true;

    // Any row change, by mouse or keys, shows that line; fillLines and showLine block this signal
    // while they set rows.
    connect(LBox3, &QListWidget::currentRowChanged, this, &DescriptionsPanel::LBox3Click);
    // USE becomes enabled only once either field is typed in, and is disabled again after use or
    // on open.
    connect(e1, &QLineEdit::textEdited, this, [this] { use1->setEnabled(true); });
    connect(e2, &QLineEdit::textEdited, this, [this] { use1->setEnabled(true); });
    // After the click the buttons show the markers of the changed lines.
    connect(ra1, &QRadioButton::clicked, this, [this] { markerPressed('D'); });
    connect(ra2, &QRadioButton::clicked, this, [this] { markerPressed('O'); });
    connect(ra3, &QRadioButton::clicked, this, [this] { markerPressed('S'); });
    const std::pair<QToolButton*, void (DescriptionsPanel::*)()> clicks[] = {
        {spb1, &DescriptionsPanel::spb1Click},
        {save, &DescriptionsPanel::saveClick},
        {SpeedButton6, &DescriptionsPanel::SpeedButton6Click},
        {use1, &DescriptionsPanel::use1Click},
        {newBelow, &DescriptionsPanel::newClick},
        {newl, &DescriptionsPanel::newlClick},
        {deleteLine, &DescriptionsPanel::deleteClick},
        {undo, &DescriptionsPanel::undoClick},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &QToolButton::clicked, this, handler);
    }
    // Not exclusive, so showLine can uncheck all three for a line with no marker, which an
    // exclusive group would not allow.
    for (QRadioButton* marker : {ra1, ra2, ra3}) {
        marker->setAutoExclusive(false);
    }
    hide();
}

void DescriptionsPanel::open(const std::filesystem::path& file, const std::string& summary)
{
    // The undo point is the state at opening, so UNDO discards everything done since then or since
    // the last save.
    descriptions_.takeUndoCopy();
    undo->setEnabled(false);
    use1->setEnabled(false);
    refresh(file, summary);
    showLine(0);
    resize(sizeHint());
    show();
    raise();
}

void DescriptionsPanel::refresh(const std::filesystem::path& file, const std::string& summary)
{
    file_ = file;
    spb1->setText(file.empty() ? "Open a descriptions file" : toQString(file.filename()));
    Label9->setText(QString::fromStdString(summary));
    fillLines();
}

void DescriptionsPanel::fillLines()
{
    // Blocked so clearing and refilling do not fire LBox3Click for each passing row.
    const QSignalBlocker quiet(LBox3);
    const int row = LBox3->currentRow();
    LBox3->clear();
    for (const std::string& line : descriptions_.lines()) {
        LBox3->addItem(latin1(line));
    }
    // The previous row is kept only if it still exists; otherwise the list is left with no current
    // row.
    if (row >= 0 && row < LBox3->count()) {
        LBox3->setCurrentRow(row);
    }
}

int DescriptionsPanel::selectedLine() const
{
    return LBox3->currentRow();
}

void DescriptionsPanel::showLine(int index)
{
    // A row outside the list, such as -1 with nothing selected or 0 in an empty list, clears the
    // line number and hides the fields.
    if (index < 0 || index >= LBox3->count()) {
        Label14->clear();
        Panel9->hide();
        return;
    }
    {
        const QSignalBlocker quiet(LBox3);
        LBox3->setCurrentRow(index);
    }
    const std::string& line = descriptions_.lines()[static_cast<std::size_t>(index)];
    const DescriptionMarkers markers = descriptions_.markers();
    Label14->setText(QString("Line %1").arg(index + 1));
    e1->setText(latin1(DescriptionLine::description(line)));
    e2->setText(latin1(DescriptionLine::comment(line)));
    const bool wallLine = index < markers.objects;
    spe2->setSingleStep(wallLine ? 2 : 1);
    spe2->setValue(DescriptionLine::shownCount(line, wallLine));
    const bool counted = markers.sounds == 0 || index < markers.sounds;
    spe2->setVisible(counted);
    Label11->setVisible(counted);
    const char marker = DescriptionLine::marker(line);
    ra1->setChecked(marker == 'D');
    ra2->setChecked(marker == 'O');
    ra3->setChecked(marker == 'S');
    // A line with an empty description shows its number but no editing fields.
    Panel9->setVisible(!DescriptionLine::description(line).empty());
}

// the lines of the descriptions file
void DescriptionsPanel::LBox3Click()
{
    showLine(selectedLine());
}

void DescriptionsPanel::changed(int select)
{
    // Every edit ends here; the flag feeds the window's unsaved-work check, and edited lets the
    // window act on the change.
    modified_ = true;
    undo->setEnabled(true);
    emit edited();
    fillLines();
    showLine(std::clamp(select, 0, std::max(0, LBox3->count() - 1)));
}

// "USE"
void DescriptionsPanel::use1Click()
{
    const int index = selectedLine();
    if (index < 0) {
        return;
    }
    descriptions_.useLine(index, fromLatin1(e1->text()), spe2->value(), fromLatin1(e2->text()));
    use1->setEnabled(false);
    changed(index);
}

// "/under this"
void DescriptionsPanel::newClick()
{
    const int index = selectedLine();
    if (index >= 0) {
        descriptions_.insertBelow(index);
        changed(index + 1);
    }
}

// "New line over"
void DescriptionsPanel::newlClick()
{
    const int index = selectedLine();
    if (index >= 0) {
        descriptions_.insertAbove(index);
        changed(index + 1);
    }
}

// "Delete line"
void DescriptionsPanel::deleteClick()
{
    const int index = selectedLine();
    // deleteLine gets the dialogs and reports whether a line went; only then is the line above
    // selected, clamped to 0.
    if (index >= 0 && descriptions_.deleteLine(index, dialogs_)) {
        changed(index - 1);
    }
}

// "UNDO"
void DescriptionsPanel::undoClick()
{
    descriptions_.restoreUndoCopy();
    undo->setEnabled(false);
    changed(selectedLine());
    // changed enables UNDO after every edit, so this second disable is what leaves it off after an
    // undo.
    undo->setEnabled(false);
}

// "Doors", "Objects", "Sounds"
void DescriptionsPanel::markerPressed(char letter)
{
    const int index = selectedLine();
    if (index < 0) {
        return;
    }
    const std::string& line = descriptions_.lines()[static_cast<std::size_t>(index)];
    // The third argument tells setMarker whether the line already has a marker, a blank meaning
    // none.
    descriptions_.setMarker(index, letter, DescriptionLine::marker(line) != ' ');
    changed(index);
}

// "Open a definition file"
void DescriptionsPanel::spb1Click()
{
    openDialog.initialFolder = file_.parent_path();
    openDialog.fileName = file_.filename();
    if (const auto chosen = dialogs_.openFile(openDialog)) {
        // The panel loads nothing itself; reading the chosen file is left to whoever handles
        // fileChosen.
        emit fileChosen(*chosen);
    }
}

// "Save Definition file as.."
void DescriptionsPanel::saveClick()
{
    if (!dialogs_.confirm(saveDescriptionsQuestion)) {
        return;
    }
    saveDialog.initialFolder = file_.parent_path();
    saveDialog.fileName = file_.filename();
    const auto chosen = dialogs_.saveFile(saveDialog);
    if (!chosen) {
        return;
    }
    try {
        descriptions_.write(*chosen);
    } catch (const FileError& error) {
        dialogs_.error(error.what());
        return;
    }
    // After a successful save the undo point moves to the saved state, and the panel counts as
    // unmodified.
    descriptions_.takeUndoCopy();
    modified_ = false;
    emit saved(*chosen);
}

// "X"
void DescriptionsPanel::SpeedButton6Click()
{
    hide();
    emit closed();
}

void DescriptionsPanel::mousePressEvent(QMouseEvent* event)
{
    dragStart_ = event->position().toPoint();
}

void DescriptionsPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !parentWidget()) {
        return;
    }
    // Moving by the cursor's offset from the press point keeps that same panel point under the
    // cursor.
    const QPoint moved = pos() + event->position().toPoint() - dragStart_;
    const QSize client = parentWidget()->size();
    // x runs from -290 to the parent width minus 22, so the panel can slide 290 pixels off the
    // left but keeps its left edge 22 pixels inside the right; y runs from 0 to height minus 22.
    // In 800 × 600, x stays within -290..778 and y within 0..578; max keeps the bounds ordered in
    // tiny parents.
    move(std::clamp(moved.x(), -290, std::max(-290, client.width() - 22)),
         std::clamp(moved.y(), 0, std::max(0, client.height() - 22)));
}

} // namespace wolf::page
