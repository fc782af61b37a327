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

const QString workingText = "working";

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

// "Open vswap file"
void TForm1::opnClick()
{
    // The expert panel goes and "For experts only" comes back.
    experts_ = false;
    if (document_.changeCount() > 0 && services_.dialogs.confirm("Save files first?")) {
        refreshControls();
        return;
    }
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

        document_.open(*chosen);
        setProposedFile(*chosen);
        descriptionsFile_ = descriptionsFile;
        descriptions_ = descriptions;
        paletteFile_ = paletteFile;
        palette_ = palette;
        setWindowTitle(toQString(*chosen));
        opn->setToolTip(toQString(chosen->parent_path()));
        for (FileDialogOptions* dialog : {&pictureDialog, &soundDialog, &exportDialog}) {
            dialog->initialFolder = chosen->parent_path();
        }
        Timer1->start();
        Form3->setGameFile(*chosen, checked.side);
        current_ = -1;
        editMode_ = false;
        animation_ = Animation();
        replaced_.clear();
        replacedBeforeChange_.clear();
        forgetImports();
        guards->setChecked(true);
        if (!readList()) {
            return;
        }
        applyDescriptions();
        Panel7->setModified(false);
        Panel7->hide();
        setOpenedLook(true);
        if (!list_.items.empty()) {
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
    if (first && !proposedFile_.empty() && fileExists(proposedFile_)) {
        return proposedFile_;
    }
    return services_.dialogs.openFile(od1);
}

std::filesystem::path TForm1::chooseDescriptions(const std::filesystem::path& gameFile, bool first)
{
    if (first && !descriptionsFile_.empty() && fileExists(descriptionsFile_)) {
        return descriptionsFile_;
    }
    if (first && descriptionsFile_.empty()) {
        return {};
    }
    const bool version10 = PageDocument::isVersion10(gameFile);
    const char* name = version10                                    ? "wolfenstein10.txt"
                       : lowerCase(extensionOf(gameFile)) == ".sod" ? "spear.txt"
                                                                    : "wolfenstein.txt";
    descriptionsDialog.initialFolder = dataFolder_ / "SELUNTA";
    descriptionsDialog.fileName = name;
    const auto answer = services_.dialogs.openFile(descriptionsDialog);
    return answer ? *answer : descriptionsDialog.initialFolder / descriptionsDialog.fileName;
}

std::filesystem::path TForm1::choosePalette(bool first)
{
    if (first && fileExists(paletteFile_)) {
        return paletteFile_;
    }
    paletteDialog.initialFolder = dataFolder_ / "palettes";
    paletteDialog.fileName = spear_ ? "spear.pal" : "wolfenstein.pal";
    const auto answer = services_.dialogs.openFile(paletteDialog);
    return answer ? *answer : paletteDialog.initialFolder / paletteDialog.fileName;
}

bool TForm1::readList()
{
    file_ = document_.read();
    stop_ = false;
    loading_ = true;
    imglbx->clear();
    refreshControls();
    const SpriteBackground background{background_, levelCeiling(spe1->value())};
    list_ = readItemList(*file_, palette_, background, services_.random, [this](int percent) {
        progress->setValue(percent);
        QApplication::processEvents();
        if (loadObserver_) {
            loadObserver_(percent);
        }
        return !stop_;
    });
    loading_ = false;
    if (list_.stopped) {
        // Nothing of a stopped load is shown; the next open asks for every file.
        list_ = {};
        file_.reset();
        current_ = -1;
        imglbx->clear();
        showNotOpened();
        return false;
    }
    replaced_.mark(list_, palette_, services_.random);
    Image3->setImage(toQImage(pointerStrip(*file_)));
    mapDescriptions();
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
    spear_ = descriptions_.spear();
    {
        const QSignalBlocker quiet(spe1);
        spe1->setRange(spear_ ? firstSpearLevel : firstWolfLevel, spear_ ? lastSpearLevel : lastWolfLevel);
        spe1->setValue(spe1->minimum());
    }
    Label8->setText(QString::fromStdString(levelLabel(spe1->value(), spear_)));
    gametype->setToolTip(descriptionsFile_.empty() ? "Open descriptions" : toQString(descriptionsFile_.filename()));
    mapDescriptions();
    fillList();
}

// "Definitions"
void TForm1::DefinitionsClick()
{
    if (!file_) {
        return;
    }
    Panel7->move(std::max(0, width() - Panel7->sizeHint().width() - 8), 40);
    Panel7->open(descriptionsFile_, descriptions_.summary(map_));
    if (const ListItem* item = currentItem(); item && !descriptions_.lines().empty()) {
        Panel7->showLine(descriptions_.lineOf(*item, current_, map_));
    }
}

void TForm1::descriptionsEdited()
{
    // Every list line follows each edit.
    mapDescriptions();
    fillList();
    Panel7->refresh(descriptionsFile_, descriptions_.summary(map_));
    guarded([this] { showItem(); });
}

void TForm1::descriptionsChosen(const std::filesystem::path& file)
{
    guarded([&] {
        descriptions_ = Descriptions::read(file);
        descriptionsFile_ = file;
        applyDescriptions();
        Panel7->setModified(false);
        Panel7->open(descriptionsFile_, descriptions_.summary(map_));
    });
}

void TForm1::descriptionsSaved(const std::filesystem::path& file)
{
    descriptionsFile_ = file;
    descriptionsEdited();
}

void TForm1::mapDescriptions()
{
    map_ = file_ ? descriptions_.map(*file_) : DescriptionMap{};
}

std::string TForm1::listLine(int index) const
{
    const ListItem& item = list_.items[static_cast<std::size_t>(index)];
    if (descriptions_.lines().empty()) {
        return item.text;
    }
    return descriptions_.listLine(item, index, map_);
}

void TForm1::fillList()
{
    const QSignalBlocker quiet(imglbx);
    const int row = imglbx->currentRow();
    imglbx->clear();
    for (int i = 0; i < static_cast<int>(list_.items.size()); ++i) {
        // Descriptions are Latin-1 text.
        const std::string line = listLine(i);
        const QString text = QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
        if (imagesShown_) {
            imglbx->addRow(toQImage(list_.items[static_cast<std::size_t>(i)].thumbnail), text);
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
    const int row = current_;
    Label7->setText(workingText);
    const bool read = readList();
    Label7->setText(" STOP ");
    if (!read) {
        return;
    }
    if (row >= 0 && row < imglbx->count()) {
        {
            const QSignalBlocker quiet(imglbx);
            imglbx->setCurrentRow(row);
        }
        imglbxClick();
    }
}

const ListItem* TForm1::currentItem() const
{
    if (current_ < 0 || current_ >= static_cast<int>(list_.items.size())) {
        return nullptr;
    }
    return &list_.items[static_cast<std::size_t>(current_)];
}

// the item list
void TForm1::imglbxClick()
{
    const int row = imglbx->currentRow();
    if (loading_ || row < 0 || row >= static_cast<int>(list_.items.size())) {
        refreshControls();
        return;
    }
    current_ = row;
    guarded([&] {
        showItem();
        writeExchangeFiles();
    });
    if (!Panel7->isHidden() && !descriptions_.lines().empty()) {
        Panel7->showLine(descriptions_.lineOf(list_.items[static_cast<std::size_t>(row)], row, map_));
    }
    const ListItem& item = *currentItem();
    addLabel->setText(QString::fromStdString(addCountLabel(item.kind, addCount->value())));
    refreshControls();
}

void TForm1::writeExchangeFiles()
{
    const ListItem& item = *currentItem();
    if (editMode_) {
        exchange_.writeSound(item.kind == ItemKind::Sound ? file_->soundBytes(item.number)
                                                          : file_->chunk(item.pointer));
    } else {
        exportCurrentItem();
    }
    exchange_.writeTransfer(document_.gameFile(), item.text);
}

void TForm1::exportCurrentItem()
{
    const ListItem* item = currentItem();
    if (!item || !file_) {
        return;
    }
    if (item->kind == ItemKind::Sound) {
        exchange_.writeSound(file_->soundBytes(item->number));
    } else if (view_.picture.width > 0) {
        exchange_.writePicture(view_.picture, palette_, *file_, item->pointer);
    }
}

void TForm1::showItem()
{
    const ListItem* item = currentItem();
    if (!item || !file_) {
        return;
    }
    view_ = {};
    view_.pointer = item->pointer;
    const ViewOptions options{background_, levelCeiling(spe1->value())};
    view_ = viewItem(*file_, *item, listLine(current_), options, services_.random);
    if (item->kind == ItemKind::Sound) {
        Image2->setImage(toQImage(view_.waveform));
    } else if (view_.preview.width > 0) {
        Image2->setImage(toQImage(view_.preview, palette_));
    } else {
        Image2->setBlank(palette().color(QPalette::Window));
    }
    Label1->setText(QString::fromStdString(view_.numberLabel));
    Label2->setText(QString::fromStdString(view_.pointerLabel));
    Label6->setText(QString::fromStdString(view_.note));
    if (view_.tight) {
        tight->setChecked(*view_.tight);
    }
    const int pointers = std::max(1, file_->pointerCount);
    Image3->setMarker(QRect(0, item->pointer * 470 / pointers - 1, 16, 2));
    showDetails();
}

void TForm1::showDetails()
{
    Edit4->setText(hex_ ? "HEX" : "DEC");
    Edit1->setText(QString::fromStdString(detailNumber(view_.size, hex_, 4)));
    Edit2->setText(QString::fromStdString(detailNumber(view_.start, hex_, 6)));
    QStringList summary;
    if (file_) {
        for (const std::string& line : fileSummary(*file_, list_)) {
            summary << QString::fromStdString(line);
        }
    }
    if (!descriptions_.lines().empty()) {
        summary << QString::fromStdString(descriptions_.summary(map_));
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
    guarded([this] { showItem(); });
}

// the preview: background on and off
void TForm1::Image2Click(QPoint)
{
    const ListItem* item = currentItem();
    if (!item || item->kind == ItemKind::Sound) {
        return;
    }
    background_ = !background_;
    guarded([this] { showItem(); });
}

// the preview: "Picture coordinates" and "Color index" under the mouse
void TForm1::Image2MouseMove(QPoint at)
{
    const ListItem* item = currentItem();
    if (!item) {
        return;
    }
    QPalette swatch = Shape3->palette();
    if (item->kind == ItemKind::Sound || view_.picture.width == 0) {
        Edit3->setText(QString("%1,%2").arg(at.x() * 10 / 38).arg((192 - at.y()) * 100 / 192));
        Edit5->clear();
        swatch.setColor(QPalette::Window, Qt::black);
    } else {
        const int x = pictureCoordinate(at.x(), view_.picture.width);
        const int y = pictureCoordinate(at.y(), view_.picture.height);
        Edit3->setText(QString("%1,%2").arg(x).arg(y));
        Edit5->setText(QString::number(view_.picture.at(x, y)));
        const QPoint inside(std::clamp(at.x(), 0, previewSide - 1), std::clamp(at.y(), 0, previewSide - 1));
        swatch.setColor(QPalette::Window, Image2->image().pixelColor(inside));
    }
    Shape3->setPalette(swatch);
}

// "Used pointers"
void TForm1::Image3MouseMove(QPoint at)
{
    if (file_) {
        st1->setText(QString::number(std::max(0, at.y()) * file_->pointerCount / 470));
    }
}

} // namespace wolf::page
