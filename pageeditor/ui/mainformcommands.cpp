// The command handlers of the page-file editor's main window: each reads its
// controls, calls the core and refreshes the controls.
#include "mainform.h"

#include "palettetool.h"
#include "picturebox.h"

#include "pageeditor/items/additems.h"
#include "pageeditor/items/useitem.h"
#include "pageeditor/media/soundimport.h"
#include "pageeditor/media/thumbnails.h"
#include "pageeditor/media/waveform.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/controlrows.h"
#include "common/ui/desktop.h"
#include "common/ui/imagelistbox.h"
#include "common/ui/logwindow.h"
#include "common/ui/qimages.h"
#include "common/ui/qpaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

namespace wolf::page {

void TForm1::refreshControls()
{
    const bool shown = file_.has_value() && !loading_;
    const ListItem* item = currentItem();
    const bool sound = item && item->kind == ItemKind::Sound;
    opn->setEnabled(!loading_);
    Label7->setVisible(loading_);
    progress->setVisible(loading_);
    spbt3->setVisible(document_.isOpen());
    for (QWidget* widget : {toolRow, static_cast<QWidget*>(Image2), static_cast<QWidget*>(Image3),
                            static_cast<QWidget*>(st1), static_cast<QWidget*>(Label2)}) {
        widget->setVisible(shown);
    }
    Spb6->setVisible(shown && !experts_);
    imglbx->setVisible(shown || loading_);
    imglbx->setContextMenuPolicy(shown ? Qt::ActionsContextMenu : Qt::NoContextMenu);
    for (QWidget* widget :
         {static_cast<QWidget*>(selog), static_cast<QWidget*>(gametype), static_cast<QWidget*>(Image1),
          static_cast<QWidget*>(toolRow), static_cast<QWidget*>(Panel5), static_cast<QWidget*>(Panel6),
          static_cast<QWidget*>(Panel8)}) {
        widget->setEnabled(!loading_);
    }
    Panel4->setVisible(file_.has_value() && detailsShown_);
    setCaptionColour(details, detailsShown_ ? Qt::red : Qt::black);
    Panel5->setVisible(shown && editMode_);
    Panel6->setVisible(shown && editMode_);
    Panel8->setVisible(shown && experts_);
    setCaptionColour(sb3, editMode_ ? Qt::red : QColor(128, 0, 0));
    showImportPreview();
    tight->setVisible(item && item->kind == ItemKind::Sprite && use->isEnabled());
    undo->setEnabled(document_.canUndo());
    undo2->setEnabled(document_.canUndo());
    saveGame->setEnabled(document_.changeCount() > 0);
    restoreGame->setEnabled(document_.backupExists());
    add->setEnabled(item != nullptr);
    definitions->setEnabled(shown);
    Form3->setUnsavedChanges(document_.changeCount() > 0);
    Form3->setSelectedItem(item ? std::optional<SelectedItem>({item->kind, item->pointer, view_.start}) : std::nullopt);
    mediaRow->setCurrentWidget(sound ? Panel1 : Panel2);
    mediaRow->setVisible(shown && item);
    playImport->setVisible(sound && fileExists(document_.importedSoundCopy()));
    spe1->setVisible(shown && item && !sound);
    Label8->setVisible(shown && item && !sound);
    setCaptionColour(Animate, animation_.running() ? Qt::red : Qt::black);
    back->setEnabled(!animation_.running());
    forward->setEnabled(!animation_.running());
    source->setText(importSource_.file.empty() ? "SOURCE"
                                               : QString::fromStdString(importSource_.item + " " + importSource_.file));
}

void TForm1::showImportPreview()
{
    const ListItem* item = currentItem();
    const bool sound = item && item->kind == ItemKind::Sound;
    if (sound && soundPreview_) {
        Image4->setImage(toQImage(*soundPreview_));
    } else if (item && !sound && importPicture_) {
        Image4->setImage(toQImage(importPreview_));
    } else {
        Image4->setBlank(palette().color(QPalette::Window));
    }
    Label12->setText(sound && soundPreview_ ? QString::fromStdString(soundDuration_) : QString());
    use->setEnabled(item && (sound ? soundPreview_.has_value() : importPicture_.has_value()));
}

void TForm1::forgetImports()
{
    importPicture_.reset();
    importPreview_ = {};
    soundPreview_.reset();
    soundDuration_.clear();
    importSource_ = {};
}

// "Palette tool"
void TForm1::spbt3Click()
{
    Form3->setGameFile(document_.gameFile(), file_ ? file_->side : 64);
    Form3->setUnsavedChanges(document_.changeCount() > 0);
    Form3->showTool();
}

void TForm1::Timer1Timer()
{
    saveGame->setEnabled(document_.changeCount() > 0);
    if (animation_.running()) {
        showPointer(animation_.tick());
    }
}

// "EDIT"
void TForm1::sb3Click()
{
    if (!editMode_ && imglbx->selectedItems().isEmpty()) {
        services_.dialogs.error("Please select an item");
        return;
    }
    editMode_ = !editMode_;
    refreshControls();
}

void TForm1::importPictureFrom(const std::filesystem::path& file)
{
    const ImportedPicture imported = importer_.import(loadPicture(file), file_->side, palette_, services_.dialogs);
    importPicture_ = imported.picture;
    importPreview_ = editPreview(imported.picture, palette_);
}

void TForm1::importSoundFrom(const std::filesystem::path& file)
{
    const auto imported = importSound(file, importedSoundFiles(), services_.dialogs);
    if (!imported) {
        return;
    }
    soundPreview_ = drawWaveform(imported->samples, static_cast<std::int64_t>(imported->samples.size()),
                                 WaveformSize::EditPreview, waveformImported, services_.random);
    soundDuration_ = imported->durationLabel;
}

// "from file "
void TForm1::fromFileClick()
{
    const ListItem* item = currentItem();
    if (!item) {
        return;
    }
    const bool sound = item->kind == ItemKind::Sound;
    const auto chosen = services_.dialogs.openFile(sound ? soundDialog : pictureDialog);
    if (!chosen) {
        return;
    }
    guarded([&] {
        if (sound) {
            importSoundFrom(*chosen);
        } else {
            importPictureFrom(*chosen);
        }
        importSource_ = {chosen->string(), ""};
    });
    refreshControls();
}

// "from app"
void TForm1::SpeedButton7Click()
{
    const ListItem* item = currentItem();
    if (!item) {
        return;
    }
    guarded([&] {
        if (item->kind == ItemKind::Sound) {
            importSoundFrom(exchange_.sound());
        } else {
            importPictureFrom(exchange_.picture());
        }
        importSource_ = readTransfer(exchange_);
    });
    refreshControls();
}

// "USE"
void TForm1::useClick()
{
    const ListItem* item = currentItem();
    if (!item || !file_) {
        return;
    }
    const std::string line = listLine(current_);
    guarded([&] {
        UseRequest request;
        request.item = {item->kind, item->number};
        if (item->kind == ItemKind::Sound) {
            request.sound = importedSamples(importedSoundFiles());
        } else if (importPicture_) {
            request.picture = &*importPicture_;
            request.preview = &importPreview_;
            request.packing = tight->isChecked() ? Packing::Tight : Packing::Light;
        } else {
            return;
        }
        const ReplacedItems before = replaced_;
        if (!useItem(document_, *file_, request, palette_, services_.dialogs)) {
            return;
        }
        replacedBeforeChange_ = before;
        if (request.sound) {
            replaced_.replaceSound(request.item, *request.sound);
        } else {
            replaced_.replacePicture(request.item, *importPicture_);
        }
        document_.log().append(replacementLogLine(line, importSource_));
        reloadKeepingSelection();
        exportCurrentItem();
        showChangedCaption();
    });
    refreshControls();
}

// "UNDO"
void TForm1::undoClick()
{
    if (!document_.canUndo()) {
        return;
    }
    guarded([&] {
        document_.undo();
        replaced_ = replacedBeforeChange_;
        reloadKeepingSelection();
        showChangedCaption();
    });
    refreshControls();
}

// "Save to game"
void TForm1::saveGameClick()
{
    guarded([&] { (void)document_.save(services_.dialogs); });
    refreshControls();
}

// "Restore game"
void TForm1::restoreGameClick()
{
    guarded([&] {
        if (document_.restore(services_.dialogs) == Outcome::Done) {
            replaced_.clear();
            replacedBeforeChange_.clear();
            reloadKeepingSelection();
            showChangedCaption();
        }
    });
    refreshControls();
}

// "For experts only"
void TForm1::Spb6Click()
{
    if (!experts_ && !services_.dialogs.warnYesNo(expertWarning)) {
        return;
    }
    experts_ = true;
    refreshControls();
}

// "Add wall blocks(2 each), sprites,sounds "
void TForm1::addCountChange(int count)
{
    if (const ListItem* item = currentItem()) {
        addLabel->setText(QString::fromStdString(addCountLabel(item->kind, count)));
    }
}

// "ADD"
void TForm1::addClick()
{
    const ListItem* item = currentItem();
    if (!item || !file_) {
        return;
    }
    guarded([&] {
        AddRequest request{item->kind, item->number, addCount->value(), nullptr, Packing::Tight};
        std::optional<IndexedImage> picture;
        if (item->kind != ItemKind::Sound) {
            const char* name = item->kind == ItemKind::Wall ? "newwal.bmp" : "newspr.bmp";
            picture =
                importer_.import(loadPicture(dataFolder_ / name), file_->side, palette_, services_.dialogs).picture;
            request.picture = &*picture;
        }
        const ReplacedItems before = replaced_;
        const AddOutcome outcome = addItems(document_, *file_, request, services_.dialogs);
        if (!outcome.added) {
            return;
        }
        replacedBeforeChange_ = before;
        if (request.kind == ItemKind::Wall) {
            replaced_.forget(ItemKind::Wall);
        }
        for (const std::string& line : outcome.logLines) {
            document_.log().append(line);
        }
        reloadKeepingSelection();
        showChangedCaption();
    });
    refreshControls();
}

// "Save Selected"
void TForm1::spgemClick()
{
    if (imglbx->selectedItems().isEmpty() || !file_) {
        services_.dialogs.error(noItemsSelectedMessage);
        return;
    }
    const auto chosen = services_.dialogs.saveFile(exportDialog);
    if (!chosen) {
        return;
    }
    exportDialog.initialFolder = chosen->parent_path();
    guarded([&] {
        for (int row = 0; row < imglbx->count(); ++row) {
            if (!imglbx->item(row)->isSelected()) {
                continue;
            }
            const ListItem& item = list_.items[static_cast<std::size_t>(row)];
            (void)exportItem(*file_, item.kind, item.number, *chosen, palette_);
            QApplication::processEvents();
        }
    });
    refreshControls();
}

// "New Palette"
void TForm1::SpeedButton2Click()
{
    paletteDialog.initialFolder = paletteFile_.parent_path();
    paletteDialog.fileName = paletteFile_.filename();
    const auto chosen = services_.dialogs.openFile(paletteDialog);
    if (!chosen) {
        return;
    }
    guarded([&] {
        palette_ = readPaletteFile(*chosen);
        paletteFile_ = *chosen;
        reloadKeepingSelection();
    });
    refreshControls();
}

// "MISC"
void TForm1::gametypeClick()
{
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    miscMenu->popup(screen.center());
}

// "Open Game Directory"
void TForm1::OpenGameDirectoryClick()
{
    if (document_.isOpen()) {
        guarded([&] { services_.desktop.openFolder(document_.gameFile().parent_path()); });
    }
}

// "About..."
void TForm1::Image1Click()
{
    guarded([&] {
        services_.desktop.startHelp(helpCommand({workFolder_, dataFolder_}, "help/selunta.html"), workFolder_);
    });
}

// "LOG"
void TForm1::selogClick()
{
    Form2->showLog(document_.log().path());
    Form2->setWindowTitle("SELUNTA Log");
}

} // namespace wolf::page
