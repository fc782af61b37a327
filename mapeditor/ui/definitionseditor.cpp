/*
 * Runs the definitions editor window. begin() copies the lines, classes, symbol sheet and page
 * thumbnails out of MapResources into this window. After that, every navigation goes through
 * showEntry(), which asks DefinitionsEdit for an EntryView and pushes it into the controls. Edit
 * buttons read the controls back through editedFields(), pass them to DefinitionsEdit, call
 * changed() to emit definitionsChanged, and reload the entry with showEntry(). view_ is the state
 * shared by these calls; refreshControls() derives button states, panel visibility and caption
 * colours from view_ and slot_.
 */
#include "definitionseditor.h"

#include "definitionseditorimages.h"
#include "toolplacement.h"

#include "mapeditor/definitions/columns.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "mapeditor/view/mapresources.h"
#include "mapeditor/view/sheetcells.h"

#include "common/latin1.h"
#include "common/ui/controlrows.h"
#include "common/ui/handlerguard.h"
#include "common/ui/imagelistbox.h"
#include "common/ui/qimages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace wolf::maps {

namespace {

// Names and comments are held as Latin-1 bytes; these two helpers convert them to and from the
// UTF-8 that QString::fromStdString and toStdString use.
QString display(const std::string& latin1)
{
    return QString::fromStdString(latin1ToUtf8(latin1));
}

std::string singleByte(const QString& text)
{
    return utf8ToLatin1(text.toStdString());
}

// Cell n of a sheet as a picture `side` pixels square; black for no cell.
QPixmap cellPicture(const RgbImage& sheetPicture, int n, int side)
{
    RgbImage picture(side, side);
    fillRect(picture, 0, 0, side, side, black);
    // The copy needs a whole sheet; an image smaller than sheet::width by sheet::height, or a
    // number that is not a cell, leaves the black square.
    if (isCell(n) && sheetPicture.width >= sheet::width && sheetPicture.height >= sheet::height) {
        copyCellScaled(sheetPicture, n, picture, 0, 0, side, side);
    }
    return QPixmap::fromImage(toQImage(picture));
}

void setRed(QAbstractButton* button, bool red)
{
    setCaptionColour(button, red ? Qt::red : Qt::black);
}

} // namespace

// edit_ starts with no lines, so edit() is usable before begin(). The timer is created here but
// only started in begin() and stopped in closeEvent.
DefinitionsEditor::DefinitionsEditor(Dialogs& dialogs, ToolLog& log, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , dialogs_(dialogs)
    , log_(log)
    , edit_(std::make_unique<DefinitionsEdit>(std::vector<std::string>{}))
{
    setObjectName("Form5");
    setWindowTitle("Title");
    createControls();
    resize(620, 620);
    Timer1 = new QTimer(this);
    Timer1->setInterval(350);
    connect(Timer1, &QTimer::timeout, this, &DefinitionsEditor::Timer1Timer);
}

DefinitionsEditor::~DefinitionsEditor() = default;

// Form10 is owned by `owner`, not by this editor. closeEvent and shiftImageNumbers dereference it,
// so this must run before either of them can be reached.
void DefinitionsEditor::createImageNumbersWindow(QWidget* owner)
{
    Form10 = new ImageNumbersWindow(owner);
    connect(Form10, &ImageNumbersWindow::stepped, this, &DefinitionsEditor::shiftImageNumbers);
}

void DefinitionsEditor::begin(const MapResources& resources, const std::filesystem::path& file, bool savedGame)
{
    // A fresh DefinitionsEdit over the resources' current lines; anything edited in the previous
    // one is dropped along with it.
    edit_ = std::make_unique<DefinitionsEdit>(resources.definitions().lines());
    classes_ = resources.context().classes;
    symbols_ = resources.pictures().symbols();
    file_ = file;
    savedGame_ = savedGame;
    // A firstSprite_ of 0 means no pages; imagesHovered and imagesClick then treat every row as a
    // wall image number.
    firstSprite_ = resources.hasPages() ? resources.pages()->firstSprite : 0;
    const QImage sheetImage = toQImage(symbols_);
    // Shown sheetZoom times its size; symbolPointed divides pointer positions by the same factor
    // to find a cell.
    Image15->setPixmap(QPixmap::fromImage(sheetImage.scaled(sheetImage.size() * sheetZoom)));
    Image15->adjustSize();
    fillPageList(resources);
    rb3->setVisible(savedGame);
    // Every session opens on entry 0, whose view shows the header panel with the three header
    // numbers.
    showEntry(0, solidKind);
    Timer1->start();
    show();
    raise();
}

void DefinitionsEditor::fillPageList(const MapResources& resources)
{
    images->clear();
    if (!resources.hasPages()) {
        return;
    }
    const PagePictures& pages = *resources.pages();
    // Stops at the shorter of the two lists so that names and thumbnails stay paired. Row i is
    // page i, which imagesClick and alleClick rely on.
    for (std::size_t i = 0; i < pages.pageList.size() && i < pages.thumbnails.size(); ++i) {
        images->addRow(toQImage(pages.thumbnails[i]), QString::fromStdString(pages.pageList[i]));
    }
}

EntryContext DefinitionsEditor::context() const
{
    return {classes_, savedGame_, firstSprite_};
}

void DefinitionsEditor::showEntry(int entry, char kind)
{
    // view_ is replaced wholesale, so any text typed into the controls but not yet taken by USE is
    // overwritten by the stored fields.
    view_ = edit_->show(entry, kind, context());
    const EntryFields& fields = view_.fields;
    // The blockers keep setChecked from emitting toggled signals while the stored kind is shown.
    const QSignalBlocker quietRb1(rb1), quietRb2(rb2), quietRb3(rb3);
    (fields.kind == solidKind ? rb1 : fields.kind == savedKind ? rb3 : rb2)->setChecked(true);
    rb2->setEnabled(view_.objectEnabled);
    rb3->setEnabled(view_.savedEnabled);
    ed8->setText(QString::number(view_.shownNumber));
    Edit7->setText(display(fields.name));
    Edit2->setText(QString::fromStdString(fields.picture));
    Label8->setText(QString::fromStdString(view_.doorSide));
    Label6->setText(QString::fromStdString(view_.upperPart));
    Label7->setText(QString::fromStdString(view_.lowerPart));
    Edit8->setText(display(fields.comment));
    // pageItem may be absent or outside the list (for example, with no pages loaded); in that case
    // the current selection is left alone.
    if (view_.pageItem && *view_.pageItem >= 0 && *view_.pageItem < images->count()) {
        images->setCurrentRow(*view_.pageItem);
    }
    // The header spin boxes are loaded only for entry 0. They are blocked so that
    // headerNumberChange does not run and rewrite Edit7 while the values load.
    if (entry == 0) {
        const Definitions& definitions = edit_->definitions();
        const QSignalBlocker quietWalst(walst), quietFlcst(flcst), quietFlcto(flcto);
        walst->setValue(definitions.wallImagesStart());
        flcst->setValue(definitions.structuresStart());
        flcto->setValue(definitions.structuresEnd());
    }
    flo->setText(view_.door ? " door" : "floor");
    cei->setText(view_.door ? "frame" : "ceiling");
    // Slot 2, the door side, only applies to doors; otherwise it falls back to the floor, so
    // refreshControls never marks a hidden button.
    if (!view_.door && slot_ == 2) {
        slot_ = 0;
    }
    showChosenSymbol();
    refreshControls();
}

void DefinitionsEditor::refreshControls()
{
    const int entry = view_.fields.entry;
    // For a file named MAPS.TXT with 120 lines, the title reads "MAPS.TXT - 120 Lines".
    setWindowTitle(QString::fromStdString(file_.filename().string()) + " - " + QString::number(edit_->lines().size())
                   + " Lines");
    Label1->setVisible(view_.notInList);
    deleteButton->setEnabled(view_.lineIndex > 0);
    undo->setEnabled(edit_->canUndo());
    Edit7->setEnabled(entry != 0);
    Panel5->setVisible(entry == 0);
    horz->setVisible(view_.structurePanel);
    donw->setVisible(view_.door);
    for (QRadioButton* button : {rb1, rb2, rb3}) {
        // The checked kind's caption turns red and the other two turn gray.
        QPalette look = button->palette();
        look.setColor(QPalette::WindowText, button->isChecked() ? Qt::red : Qt::gray);
        button->setPalette(look);
    }
    setRed(flo, slot_ == 0);
    setRed(cei, slot_ == 1);
    setRed(donw, slot_ == 2);
    alle->setVisible(view_.door && slot_ == 1);
    // While blinking_ is set, Timer1Timer owns the caption of `add`; otherwise it is put back to
    // USE here.
    if (!blinking_) {
        add->setText("USE");
    }
}

void DefinitionsEditor::changed()
{
    emit definitionsChanged();
    refreshControls();
}

EntryFields DefinitionsEditor::editedFields() const
{
    // Starts from view_.fields so that the entry number and the symbol, which have no edit
    // control, carry over. This includes a symbol picked on the sheet by symbolPointed.
    EntryFields fields = view_.fields;
    // rb1 gives solidKind, rb3 gives savedKind, and anything else gives objectKind.
    fields.kind = rb1->isChecked() ? solidKind : rb3->isChecked() ? savedKind : objectKind;
    fields.name = singleByte(Edit7->text());
    // The picture text is taken as UTF-8 bytes, without the Latin-1 conversion used for the name
    // and comment.
    fields.picture = Edit2->text().toStdString();
    fields.comment = singleByte(Edit8->text());
    return fields;
}

// "USE" ("Update or add to list")
void DefinitionsEditor::addClick()
{
    const EntryFields fields = editedFields();
    // use() returns an empty string on success and otherwise a message. On failure the message is
    // shown and the controls keep the user's text.
    const std::string problem = edit_->use(fields);
    if (!problem.empty()) {
        dialogs_.error(problem);
        return;
    }
    // Cleared before changed(), so that refreshControls puts the USE caption back and the timer
    // stops blinking.
    blinking_ = false;
    changed();
    // Reloads with the edited entry and kind so the controls show the line as now stored.
    showEntry(fields.entry, fields.kind);
}

// "DELETE" ("Remove selected item from list")
void DefinitionsEditor::deleteClick()
{
    // remove() reports whether a line went away; if none did, nothing is emitted or reloaded.
    if (edit_->remove(view_.lineIndex)) {
        changed();
        showEntry(view_.fields.entry, view_.fields.kind);
    }
}

// "UNDO" ("Undo latest ADD or DELETE")
void DefinitionsEditor::undoClick()
{
    // Reloads the same entry and kind after undo so the controls show the restored line.
    edit_->undo();
    changed();
    showEntry(view_.fields.entry, view_.fields.kind);
}

FileDialogOptions saveDescriptionsDialog(const std::filesystem::path& file)
{
    FileDialogOptions options;
    options.title = "Save Descriptions file";
    options.filter = "Descriptions (*.txt)|*.txt";
    options.defaultExtension = "txt";
    options.confirmOverwrite = true;
    options.propose(file);
    return options;
}

// "SAVE FILE" ("Save to list"); also the 3D view's "Save colors"
void DefinitionsEditor::saveClick()
{
    // An empty result means the dialog was cancelled, and nothing is saved.
    const auto path = dialogs_.saveFile(saveDescriptionsDialog(file_));
    if (!path) {
        return;
    }
    // file_ changes and definitionsSaved is emitted only if saveDefinitionsFile returns normally,
    // since both follow it inside the handler.
    runHandler(dialogs_, log_, [&] {
        saveDefinitionsFile(*path, edit_->definitions());
        file_ = *path;
        emit definitionsSaved(*path);
    });
    // Refreshes the window title, which carries the possibly new file name.
    refreshControls();
}

// "'  ' Solid"
void DefinitionsEditor::rb1Click()
{
    showEntry(view_.fields.entry, solidKind);
}

// "'_' Object"
void DefinitionsEditor::rb2Click()
{
    // The object is shown by its own number, entry minus objectOffset; ed8Entered adds
    // objectOffset back while rb2 is checked.
    showEntry(view_.fields.entry, objectKind);
    ed8->setText(QString::number(view_.fields.entry - objectOffset));
}

// "'*' Saved Object"
void DefinitionsEditor::rb3Click()
{
    // Uses objectKind like rb2, but shows the entry number unshifted, which is how ed8Entered
    // reads it when rb2 is not checked.
    showEntry(view_.fields.entry, objectKind);
    ed8->setText(QString::number(view_.fields.entry));
}

// Enter in the entry number `ed8` ("Entry number")
void DefinitionsEditor::ed8Entered()
{
    bool number = false;
    const int shown = ed8->text().trimmed().toInt(&number);
    // With rb2 checked, the text "5" means entry 5 + objectOffset. Text that is not a number, or
    // an entry outside 0 to codeCount - 1, is rejected.
    const int entry = rb2->isChecked() ? shown + objectOffset : shown;
    if (!number || entry < 0 || entry >= Definitions::codeCount) {
        dialogs_.error("\"" + ed8->text().toStdString() + "\" is no entry number.");
        return;
    }
    // Any kind other than rb1, including a checked rb3, is shown as objectKind.
    showEntry(entry, rb1->isChecked() ? solidKind : objectKind);
}

// the header numbers walst, flcst and flcto
void DefinitionsEditor::headerNumberChange()
{
    // The header numbers only reach Edit7 as text here. They get into the definitions through
    // editedFields when USE is clicked.
    edit_->keepBackup();
    Edit7->setText(QString::fromStdString(headerNumbersText(walst->value(), flcst->value(), flcto->value())));
    refreshControls();
}

// "All" ("Use this frame with all doors")
void DefinitionsEditor::alleClick()
{
    // The raw page row is passed, without the sprite offset used in imagesClick; with no row
    // selected (-1) nothing happens.
    const int frame = images->currentRow();
    if (frame < 0) {
        return;
    }
    edit_->giveDoorsFrame(frame, classes_.doorText());
    changed();
}

// "Modify image #s": + and -, and "Adjust object indices"
void DefinitionsEditor::shiftImageNumbers()
{
    // Shifts from the entry given by setFirstItem by Form10's last step. From the MISC menu,
    // before any click, that step is 0.
    if (!edit_->shiftObjectImages(firstItem_, Form10->step())) {
        dialogs_.error("No guard here");
        return;
    }
    // open() resets the total, so it runs only while the window is hidden. A + or - click arrives
    // with the window visible and keeps its running total.
    if (!Form10->isVisible()) {
        // Beside this editor: the entry list and this editor stay in sight.
        placeBeside(Form10, this);
        Form10->open();
    }
    changed();
}

// "MISC"
void DefinitionsEditor::MISCClick()
{
    // The menu pops up at the centre of the available screen area, not at the button; 800 by 600
    // is used when the window has no screen.
    const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    PopupMenu1->popup(area.center());
}

// "Add unlisted items"
void DefinitionsEditor::Addunlisteditems1Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    runHandler(dialogs_, log_, [&] {
        // Without a usedCodes callback, empty lists are passed.
        const UsedCodes codes = usedCodes ? usedCodes() : UsedCodes{};
        edit_->addUnlisted(codes.solid, codes.objects);
        // Set before changed(), so refreshControls leaves the ACTIVATE! caption in place. The
        // timer then blinks it until USE clears blinking_.
        blinking_ = true;
        add->setText("ACTIVATE!");
        changed();
    });
    QApplication::restoreOverrideCursor();
}

// "Unname walls"
void DefinitionsEditor::Unnamewalls1Click()
{
    edit_->unnameWalls();
    changed();
}

// "Adjust object indices"
void DefinitionsEditor::Adjustobjectindices1Click()
{
    shiftImageNumbers();
}

// the timer `Timer1`, every 350 ms
void DefinitionsEditor::Timer1Timer()
{
    // "ACTIVATE!" blinks until USE takes the added lines in.
    if (blinking_) {
        // Alternates between the caption and empty text on each 350 ms tick, a full blink every
        // 700 ms.
        add->setText(add->text().isEmpty() ? "ACTIVATE!" : "");
    }
}

// the page list `images`, pointed at
void DefinitionsEditor::imagesHovered(int item)
{
    // With firstSprite_ 100, row 105 reads "sprite number 5" and row 40 reads "wall image no. 40".
    // With firstSprite_ 0, every row is a wall image.
    images->setToolTip(item < firstSprite_ || firstSprite_ == 0
                           ? "wall image no. " + QString::number(item)
                           : "sprite number " + QString::number(item - firstSprite_));
}

// the page list `images`, clicked
void DefinitionsEditor::imagesClick(int item)
{
    // Entry 0 holds the header numbers, not a picture, so clicks are ignored there, as are
    // negative rows.
    if (view_.fields.entry == 0 || item < 0) {
        return;
    }
    // Same split as the tooltip: rows from firstSprite_ on are numbered from 0 as sprites.
    const int number = item >= firstSprite_ && firstSprite_ > 0 ? item - firstSprite_ : item;
    std::optional<PicturePart> part;
    // A part is chosen only while the structure panel is visible: slot 0 the lower part, slot 1
    // the upper part, and slot 2 the door side. Otherwise no part is passed.
    if (horz->isVisible()) {
        part = slot_ == 0 ? PicturePart::Lower : slot_ == 1 ? PicturePart::Upper : PicturePart::DoorSide;
    }
    const std::string picture = pictureWithItem(Edit2->text().toStdString(), number, part);
    Edit2->setText(QString::fromStdString(picture));
    // Refills the three part labels from the new picture text, in the same places showEntry fills
    // from view_.
    Label8->setText(QString::fromStdString(picturePart(picture, 1)));
    Label6->setText(QString::fromStdString(picturePart(picture, 2)));
    Label7->setText(QString::fromStdString(picturePart(picture, 3)));
}

// "Floor", "Ceiling" and "/door"
void DefinitionsEditor::chooseSlot(int slot)
{
    // Slot 2 is chosen only by /door. Floor and Ceiling both toggle instead: slot_ 0 becomes 1,
    // and 1 or 2 becomes 0, whichever of the two buttons was clicked.
    slot_ = slot == 2 ? 2 : slot_ == 0 ? 1 : 0;
    refreshControls();
}

// the symbol sheet, pointed at or clicked
void DefinitionsEditor::symbolPointed(QPoint at, bool clicked)
{
    // The column is x / (pitch * zoom) and the row is y / (pitch * zoom), so n = row * cellsPerRow
    // + column.
    const int n = (at.y() / (sheet::pitch * sheetZoom)) * sheet::cellsPerRow + at.x() / (sheet::pitch * sheetZoom);
    // The x bound matters because a column past cellsPerRow would otherwise land on a cell of the
    // next row.
    if (!isCell(n) || at.x() < 0 || at.x() >= sheet::width * sheetZoom) {
        return;
    }
    Image1->setPixmap(cellPicture(symbols_, n, 36));
    Edit1->setText(QString::number(n));
    // Pointing only previews the cell in Image1 and Edit1. A click stores it in view_.fields,
    // which editedFields carries into USE; entry 0 never takes a symbol.
    if (clicked && view_.fields.entry != 0) {
        view_.fields.symbol = n;
        showChosenSymbol();
    }
}

void DefinitionsEditor::showChosenSymbol()
{
    const int symbol = view_.fields.symbol;
    // A symbol of 0 shows the autoPicture text; negative symbols are drawn from -1.
    ed9->setText(symbol == 0 ? QString(autoPicture) : QString::number(symbol));
    Image14->setPixmap(cellPicture(symbols_, symbol < 0 ? -1 : symbol, 18));
}

void DefinitionsEditor::closeEvent(QCloseEvent* event)
{
    // Stops the blink and hides Form10 along with the editor before accepting the close and
    // emitting closed.
    Timer1->stop();
    Form10->hide();
    event->accept();
    emit closed();
}

bool DefinitionsEditor::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == Image15 && (event->type() == QEvent::MouseMove || press)) {
        // Positions are relative to Image15, so they are pixels on the zoomed sheet; a press
        // counts as a click.
        symbolPointed(static_cast<QMouseEvent*>(event)->position().toPoint(), press);
    } else if (watched == this && event->type() == QEvent::MouseMove) {
        Edit1->clear(); // the pointer left the symbols for the background
    }
    // Never consumes an event; every event still goes on to its target.
    return QWidget::eventFilter(watched, event);
}

} // namespace wolf::maps
