// Opening a page file and showing its items: the open's dialogs, the list
// read with progress, the selection and the preview.
#include "mainform.h"

#include "descriptionspanel.h"
#include "palettetool.h"
#include "picturebox.h"

#include "pageeditor/items/additems.h"
#include "pageeditor/media/preview.h"
#include "pageeditor/pagefile/itemtext.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/imagelistbox.h"
#include "common/ui/qimages.h"
#include "common/ui/qpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cctype>

namespace wolf::page {

namespace {

// Label7 shows this text during reloadKeepingSelection; Label7Click compares against it to refuse
// a stop.
const QString workingText = "working";

std::string lowerCase(std::string text)
{
    // Each char goes through unsigned char so std::tolower never receives a negative value; ".SOD"
    // and ".sod" then compare equal.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

// "Open vswap file"
void TForm1::opnClick()
{
    // The expert panel goes and "For experts only" comes back.
    experts_ = false;
    // Answering yes cancels the open so the user can save first; the expert panel stays reset
    // either way.
    if (model_.document().changeCount() > 0 && services_.dialogs.confirm("Save files first?")) {
        refreshControls();
        return;
    }
    // Captured before chooseGameFile clears firstOpen_, so the descriptions and palette steps
    // still see this as the first open.
    const bool first = firstOpen_;
    const auto chosen = chooseGameFile();
    if (!chosen) {
        refreshControls();
        return;
    }
    guarded([&] {
        // Everything is read and checked before the open file is given up, so
        // a bad file leaves the window as it was.
        PageFile checked = readPageFile(readFile(*chosen), *chosen);
        const std::filesystem::path descriptionsFile = chooseDescriptions(*chosen, first);
        const Descriptions descriptions =
            fileExists(descriptionsFile) ? Descriptions::read(descriptionsFile) : Descriptions();
        const std::filesystem::path paletteFile = choosePalette(first);
        const Palette palette = readPaletteFile(paletteFile);

        model_.open(*chosen);
        model_.setDescriptions(descriptions, descriptionsFile);
        model_.setPalette(palette, paletteFile);
        setProposedFile(*chosen);
        setWindowTitle(toQString(*chosen));
        opn->setToolTip(toQString(chosen->parent_path()));
        for (FileDialogOptions* dialog : {&pictureDialog, &soundDialog, &exportDialog}) {
            dialog->initialFolder = chosen->parent_path();
        }
        Timer1->start();
        Form3->setGameFile(*chosen, checked.side);
        editMode_ = false;
        animation_ = Animation();
        guards->setChecked(true);
        // A stopped read has already called showNotOpened, so the rest of the open is skipped.
        if (!readList()) {
            return;
        }
        applyDescriptions();
        Panel7->setModified(false);
        Panel7->hide();
        setOpenedLook(true);
        if (!model_.items().items.empty()) {
            imglbx->setCurrentRow(0);
        }
    });
    refreshControls();
}

std::optional<std::filesystem::path> TForm1::chooseGameFile()
{
    const bool first = firstOpen_;
    // The attempt counts, not only the success: a bad remembered file must
    // not be retried without a dialog for ever.
    firstOpen_ = false;
    // A proposed file that no longer exists falls through to the dialog.
    if (first && !proposedFile_.empty() && fileExists(proposedFile_)) {
        return proposedFile_;
    }
    return services_.dialogs.openFile(od1);
}

std::filesystem::path TForm1::chooseDescriptions(const std::filesystem::path& gameFile, bool first)
{
    // First open: an existing remembered file is taken, and no remembered file gives an empty path
    // with no dialog. A remembered file that is missing falls through to the dialog. Later opens
    // always ask, proposing wolfenstein10.txt for a version 1.0 game, spear.txt for ".sod" in any
    // case, otherwise wolfenstein.txt.
    if (first && !model_.descriptionsFile().empty() && fileExists(model_.descriptionsFile())) {
        return model_.descriptionsFile();
    }
    if (first && model_.descriptionsFile().empty()) {
        return {};
    }
    const bool version10 = PageDocument::isVersion10(gameFile);
    const char* name = version10                                    ? "wolfenstein10.txt"
                       : lowerCase(extensionOf(gameFile)) == ".sod" ? "spear.txt"
                                                                    : "wolfenstein.txt";
    descriptionsDialog.initialFolder = dataFolder_ / "SELUNTA";
    descriptionsDialog.fileName = name;
    const auto answer = services_.dialogs.openFile(descriptionsDialog);
    // Cancelling returns the proposed path anyway; opnClick reads it only if it exists.
    return answer ? *answer : descriptionsDialog.initialFolder / descriptionsDialog.fileName;
}

std::filesystem::path TForm1::choosePalette(bool first)
{
    if (first && fileExists(model_.paletteFile())) {
        return model_.paletteFile();
    }
    paletteDialog.initialFolder = dataFolder_ / "palettes";
    paletteDialog.fileName = spear_ ? "spear.pal" : "wolfenstein.pal";
    const auto answer = services_.dialogs.openFile(paletteDialog);
    // Cancelling returns the proposed path, which opnClick reads regardless; a failed read is
    // caught by its guarded block.
    return answer ? *answer : paletteDialog.initialFolder / paletteDialog.fileName;
}

bool TForm1::readList()
{
    // During the read, each percent callback moves the bar and processes events. That lets a STOP
    // click reach Label7Click and set stop_. The callback then tells the observer and returns
    // false to stop the read.
    stop_ = false;
    loading_ = true;
    imglbx->clear();
    refreshControls();
    // Thumbnails are built with the background and level ceiling that are current when the read
    // starts.
    const SpriteBackground background{background_, levelCeiling(spe1->value())};
    const bool read = model_.read(background, [this](int percent) {
        progress->setValue(percent);
        QApplication::processEvents();
        if (loadObserver_) {
            loadObserver_(percent);
        }
        return !stop_;
    });
    // Cleared before the result is checked, so both paths leave loading_ false.
    loading_ = false;
    if (!read) {
        // Nothing of a stopped load is shown; the next open asks for every file.
        imglbx->clear();
        showNotOpened();
        return false;
    }
    Image3->setImage(toQImage(pointerStrip(*model_.file())));
    fillList();
    return true;
}

// " STOP "
void TForm1::Label7Click()
{
    // A reload after a change (it reads "working" then) cannot be stopped.
    if (!loading_ || Label7->text() == workingText) {
        return;
    }
    stop_ = true;
}

void TForm1::applyDescriptions()
{
    // spe1's signals are blocked while its range and value change, so spe1Change does not redraw
    // halfway through. Label8 is therefore updated by hand below.
    spear_ = model_.descriptions().spear();
    {
        const QSignalBlocker quiet(spe1);
        spe1->setRange(spear_ ? firstSpearLevel : firstWolfLevel, spear_ ? lastSpearLevel : lastWolfLevel);
        spe1->setValue(spe1->minimum());
    }
    Label8->setText(QString::fromStdString(levelLabel(spe1->value(), spear_)));
    gametype->setToolTip(model_.descriptionsFile().empty() ? "Open descriptions"
                                                           : toQString(model_.descriptionsFile().filename()));
    // The mapping is rebuilt before the list is filled because list lines read it.
    model_.remapDescriptions();
    fillList();
}

// "Definitions"
void TForm1::DefinitionsClick()
{
    if (!model_.file()) {
        return;
    }
    // Placed 8 pixels from the right edge and 40 down, never left of 0.
    Panel7->move(std::max(0, width() - Panel7->sizeHint().width() - 8), 40);
    Panel7->open(model_.descriptionsFile(), model_.descriptions().summary(model_.descriptionMap()));
    if (const ListItem* item = model_.current(); item && !model_.descriptions().lines().empty()) {
        Panel7->showLine(model_.descriptions().lineOf(*item, model_.currentRow(), model_.descriptionMap()));
    }
}

void TForm1::descriptionsEdited()
{
    // Every list line follows each edit.
    model_.remapDescriptions();
    // Descriptions only change line text, so the list is refilled rather than reread.
    fillList();
    Panel7->refresh(model_.descriptionsFile(), model_.descriptions().summary(model_.descriptionMap()));
    guarded([this] { showItem(); });
}

void TForm1::descriptionsChosen(const std::filesystem::path& file)
{
    guarded([&] {
        model_.setDescriptions(Descriptions::read(file), file);
        applyDescriptions();
        Panel7->setModified(false);
        Panel7->open(model_.descriptionsFile(), model_.descriptions().summary(model_.descriptionMap()));
    });
}

void TForm1::descriptionsSaved(const std::filesystem::path& file)
{
    // Only the path changes; the edited text is already in the model.
    model_.setDescriptionsFile(file);
    descriptionsEdited();
}

void TForm1::fillList()
{
    // Signals are blocked so clearing and refilling do not fire imglbxClick. A row such as 5 is
    // restored while the list still has at least 6 rows. After readList's clear the row is -1, so
    // nothing is restored there.
    const QSignalBlocker quiet(imglbx);
    const int row = imglbx->currentRow();
    imglbx->clear();
    for (int i = 0; i < static_cast<int>(model_.items().items.size()); ++i) {
        // Descriptions are Latin-1 text.
        const std::string line = model_.listLine(i);
        const QString text = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
        if (imagesShown_) {
            imglbx->addRow(toQImage(model_.items().items[static_cast<std::size_t>(i)].thumbnail), text);
        } else {
            imglbx->addItem(text);
        }
    }
    if (row >= 0 && row < imglbx->count()) {
        imglbx->setCurrentRow(row);
    }
}

void TForm1::reloadKeepingSelection()
{
    // The row comes from the model, because readList clears the list first. "working" in Label7
    // makes STOP ignored for this reload.
    const int row = model_.currentRow();
    Label7->setText(workingText);
    const bool read = readList();
    Label7->setText(" STOP ");
    if (!read) {
        return;
    }
    if (row >= 0 && row < imglbx->count()) {
        {
            // The row is set silently, then imglbxClick runs exactly once, so the preview and
            // exchange files are renewed a single time.
            const QSignalBlocker quiet(imglbx);
            imglbx->setCurrentRow(row);
        }
        imglbxClick();
    }
}

// the item list
void TForm1::imglbxClick()
{
    const int row = imglbx->currentRow();
    // During a load or with no valid row, only the controls are refreshed.
    if (loading_ || row < 0 || row >= static_cast<int>(model_.items().items.size())) {
        refreshControls();
        return;
    }
    model_.select(row);
    guarded([&] {
        showItem();
        // Written after showItem because it uses the view_.picture just built.
        model_.writeExchangeFiles(view_.picture, editMode_);
    });
    if (!Panel7->isHidden() && !model_.descriptions().lines().empty()) {
        Panel7->showLine(model_.descriptions().lineOf(model_.items().items[static_cast<std::size_t>(row)], row,
                                                      model_.descriptionMap()));
    }
    const ListItem& item = *model_.current();
    addLabel->setText(QString::fromStdString(addCountLabel(item.kind, addCount->value())));
    refreshControls();
}

void TForm1::showItem()
{
    const ListItem* item = model_.current();
    if (!item || !model_.file()) {
        return;
    }
    // If viewItem throws, view_ is left empty with the new pointer instead of the previous item's
    // data.
    view_ = {};
    view_.pointer = item->pointer;
    const ViewOptions options{background_, levelCeiling(spe1->value())};
    view_ = viewItem(*model_.file(), *item, model_.listLine(model_.currentRow()), options, services_.random);
    if (item->kind == ItemKind::Sound) {
        Image2->setImage(toQImage(view_.waveform));
    } else if (view_.preview.width > 0) {
        Image2->setImage(toQImage(view_.preview, model_.palette()));
    } else {
        Image2->setBlank(palette().color(QPalette::Window));
    }
    Label1->setText(QString::fromStdString(view_.numberLabel));
    Label2->setText(QString::fromStdString(view_.pointerLabel));
    Label6->setText(QString::fromStdString(view_.note));
    if (view_.tight) {
        tight->setChecked(*view_.tight);
    }
    // Pointers are scaled onto a 470-pixel strip, with at least 1 avoiding division by zero. With
    // 663 pointers, pointer 300 gives 300*470/663 = 212, and the 2-pixel marker starts at 211.
    const int pointers = std::max(1, model_.file()->pointerCount);
    Image3->setMarker(QRect(0, item->pointer * 470 / pointers - 1, 16, 2));
    showDetails();
}

void TForm1::showDetails()
{
    Edit4->setText(hex_ ? "HEX" : "DEC");
    // The size is formatted to 4 digits and the start offset to 6.
    Edit1->setText(QString::fromStdString(detailNumber(view_.size, hex_, 4)));
    Edit2->setText(QString::fromStdString(detailNumber(view_.start, hex_, 6)));
    QStringList summary;
    if (model_.file()) {
        for (const std::string& line : fileSummary(*model_.file(), model_.items())) {
            summary << QString::fromStdString(line);
        }
    }
    if (!model_.descriptions().lines().empty()) {
        summary << QString::fromStdString(model_.descriptions().summary(model_.descriptionMap()));
    }
    Memo2->setPlainText(summary.join('\n'));
}

// "DEC" / "HEX"
void TForm1::Edit4Click()
{
    hex_ = !hex_;
    showDetails();
}

// "Select All"
void TForm1::SelectAllClick()
{
    imglbx->selectAll();
}

// "Level number"
void TForm1::spe1Change(int level)
{
    Label8->setText(QString::fromStdString(levelLabel(level, spear_)));
    // The level feeds levelCeiling, so the preview is redrawn with the new ceiling.
    guarded([this] { showItem(); });
}

// the preview: background on and off
void TForm1::Image2Click(QPoint)
{
    const ListItem* item = model_.current();
    if (!item || item->kind == ItemKind::Sound) {
        return;
    }
    // Sounds have no background; for walls and sprites each click flips it and redraws.
    background_ = !background_;
    guarded([this] { showItem(); });
}

// the preview: "Picture coordinates" and "Color index" under the mouse
void TForm1::Image2MouseMove(QPoint at)
{
    const ListItem* item = model_.current();
    if (!item) {
        return;
    }
    QPalette swatch = Shape3->palette();
    if (item->kind == ItemKind::Sound || view_.picture.width == 0) {
        // Without a picture the pointer position is scaled instead: (76, 96) reads "20,50".
        Edit3->setText(QString("%1,%2").arg(at.x() * 10 / 38).arg((192 - at.y()) * 100 / 192));
        Edit5->clear();
        swatch.setColor(QPalette::Window, Qt::black);
    } else {
        const int x = pictureCoordinate(at.x(), view_.picture.width);
        const int y = pictureCoordinate(at.y(), view_.picture.height);
        Edit3->setText(QString("%1,%2").arg(x).arg(y));
        Edit5->setText(QString::number(view_.picture.at(x, y)));
        // The point is clamped inside the previewSide square before the swatch colour is read from
        // the shown image.
        const QPoint inside(std::clamp(at.x(), 0, previewSide - 1), std::clamp(at.y(), 0, previewSide - 1));
        swatch.setColor(QPalette::Window, Image2->image().pixelColor(inside));
    }
    Shape3->setPalette(swatch);
}

// "Used pointers"
void TForm1::Image3MouseMove(QPoint at)
{
    if (model_.file()) {
        // This is the inverse of showItem's marker scaling. With 663 pointers, y 212 gives
        // 212*663/470 = 299; a negative y counts as 0.
        st1->setText(QString::number(std::max(0, at.y()) * model_.file()->pointerCount / 470));
    }
}

} // namespace wolf::page
