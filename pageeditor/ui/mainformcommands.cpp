// The command handlers of the page-file editor's main window: each reads its
// controls, calls the core and refreshes the controls.
#include "mainform.h"

#include "palettetool.h"
#include "picturebox.h"

#include "pageeditor/items/additems.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/controlrows.h"
#include "common/ui/desktop.h"
#include "common/ui/elidinglabel.h"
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

// Derives every control's visibility and enabled state from model_ and the window flags. Each
// handler changes state and then calls this. "shown" means a file is open and no load is running;
// during a load only the list, which is filling, stays visible.
void TForm1::refreshControls()
{
    const bool shown = (model_.file() != nullptr) && !loading_;
    const ListItem* item = model_.current();
    const bool sound = item && item->kind == ItemKind::Sound;
    opn->setEnabled(!loading_);
    Label7->setVisible(loading_);
    progress->setVisible(loading_);
    spbt3->setVisible(model_.document().isOpen());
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
    // The details panel depends on an open file only, not on loading.
    Panel4->setVisible((model_.file() != nullptr) && detailsShown_);
    setCaptionColour(details, detailsShown_ ? Qt::red : Qt::black);
    Panel5->setVisible(shown && editMode_);
    Panel6->setVisible(shown && editMode_);
    Panel8->setVisible(shown && experts_);
    setCaptionColour(sb3, editMode_ ? Qt::red : QColor(128, 0, 0));
    // Must run before the "tight" line below, because that line reads use->isEnabled(), which
    // showImportPreview sets.
    showImportPreview();
    tight->setVisible(item && item->kind == ItemKind::Sprite && use->isEnabled());
    undo->setEnabled(model_.document().canUndo());
    undo2->setEnabled(model_.document().canUndo());
    saveGame->setEnabled(model_.document().changeCount() > 0);
    restoreGame->setEnabled(model_.document().backupExists());
    add->setEnabled(item != nullptr);
    definitions->setEnabled(shown);
    Form3->setUnsavedChanges(model_.document().changeCount() > 0);
    // The palette tool gets the shown item's kind, pointer and view_.start, or nothing when no
    // item is current.
    Form3->setSelectedItem(item ? std::optional<SelectedItem>({item->kind, item->pointer, view_.start}) : std::nullopt);
    // Sounds get the playback row (Panel1); walls and sprites get the animation row (Panel2).
    mediaRow->setCurrentWidget(sound ? Panel1 : Panel2);
    mediaRow->setVisible(shown && item);
    playImport->setVisible(sound && fileExists(model_.document().importedSoundCopy()));
    spe1->setVisible(shown && item && !sound);
    Label8->setVisible(shown && item && !sound);
    setCaptionColour(Animate, animation_.running() ? Qt::red : Qt::black);
    back->setEnabled(!animation_.running());
    forward->setEnabled(!animation_.running());
    const ImportSource& from = model_.importSource();
    // With no import file the label reads "SOURCE"; otherwise it shows the item part, then the
    // file.
    source->setFullText(from.file.empty() ? "SOURCE" : QString::fromStdString(from.item + " " + from.file));
}

void TForm1::showImportPreview()
{
    if (const RgbImage* preview = model_.importPreview()) {
        Image4->setImage(toQImage(*preview));
    } else {
        Image4->setBlank(palette().color(QPalette::Window));
    }
    Label12->setText(QString::fromStdString(model_.importNote()));
    // "USE" is enabled only when the model holds an import it accepts.
    use->setEnabled(model_.canUse());
}

// "Palette tool"
void TForm1::spbt3Click()
{
    // Without a read file the tool is given side 64.
    Form3->setGameFile(model_.document().gameFile(), model_.file() ? model_.file()->side : 64);
    Form3->setUnsavedChanges(model_.document().changeCount() > 0);
    Form3->showTool();
}

void TForm1::Timer1Timer()
{
    // Timer1 runs from the first successful open, at the interval se1Change sets. Each tick
    // re-checks "Save to game" and advances a running animation by one frame.
    saveGame->setEnabled(model_.document().changeCount() > 0);
    if (animation_.running()) {
        showPointer(animation_.tick());
    }
}

// "EDIT"
void TForm1::sb3Click()
{
    // Entering edit mode needs a selected row; leaving it does not.
    if (!editMode_ && imglbx->selectedItems().isEmpty()) {
        services_.dialogs.error("Please select an item");
        return;
    }
    editMode_ = !editMode_;
    refreshControls();
}

// "from file "
void TForm1::fromFileClick()
{
    const ListItem* item = model_.current();
    if (!item) {
        return;
    }
    const bool sound = item->kind == ItemKind::Sound;
    // Sounds and pictures use separate dialogs, so each kind keeps its own folder and filter.
    const auto chosen = services_.dialogs.openFile(sound ? soundDialog : pictureDialog);
    if (!chosen) {
        return;
    }
    guarded([&] {
        if (sound) {
            model_.importSound(*chosen, services_.dialogs);
        } else {
            model_.importPicture(loadPicture(*chosen), importer_, services_.dialogs);
        }
        // A file import records the path with an empty item part. That differs from "from app",
        // which takes both parts from the exchange.
        model_.setImportSource({chosen->string(), ""});
    });
    refreshControls();
}

// "from app"
void TForm1::SpeedButton7Click()
{
    const ListItem* item = model_.current();
    if (!item) {
        return;
    }
    guarded([&] {
        if (item->kind == ItemKind::Sound) {
            model_.importSound(model_.exchange().sound(), services_.dialogs);
        } else {
            model_.importPicture(loadPicture(model_.exchange().picture()), importer_, services_.dialogs);
        }
        model_.setImportSource(readTransfer(model_.exchange()));
    });
    refreshControls();
}

// "USE"
void TForm1::useClick()
{
    guarded([&] {
        // A refused use changes nothing. Otherwise the list is reread first, and
        // reloadKeepingSelection's imglbxClick renews view_. Only then is view_.picture exported,
        // so the export is the new picture.
        if (!model_.use(tight->isChecked() ? Packing::Tight : Packing::Light, services_.dialogs)) {
            return;
        }
        reloadKeepingSelection();
        model_.exportCurrentItem(view_.picture);
        showChangedCaption();
    });
    refreshControls();
}

// "UNDO"
void TForm1::undoClick()
{
    if (!model_.document().canUndo()) {
        return;
    }
    guarded([&] {
        model_.undo();
        reloadKeepingSelection();
        showChangedCaption();
    });
    refreshControls();
}

// "Save to game"
void TForm1::saveGameClick()
{
    // The save result is dropped; refreshControls reads the change count afterwards instead.
    guarded([&] { (void)model_.document().save(services_.dialogs); });
    refreshControls();
}

// "Restore game"
void TForm1::restoreGameClick()
{
    guarded([&] {
        // Only a completed restore rereads the list; a cancelled or refused one leaves it as it
        // is.
        if (model_.restore(services_.dialogs) == Outcome::Done) {
            reloadKeepingSelection();
            showChangedCaption();
        }
    });
    refreshControls();
}

// "For experts only"
void TForm1::Spb6Click()
{
    // The warning is asked only on the way in. experts_ stays true until opnClick clears it.
    if (!experts_ && !services_.dialogs.warnYesNo(expertWarning)) {
        return;
    }
    experts_ = true;
    refreshControls();
}

// "Add wall blocks(2 each), sprites,sounds "
void TForm1::addCountChange(int count)
{
    if (const ListItem* item = model_.current()) {
        addLabel->setText(QString::fromStdString(addCountLabel(item->kind, count)));
    }
}

// "ADD"
void TForm1::addClick()
{
    const ListItem* item = model_.current();
    if (!item) {
        return;
    }
    guarded([&] {
        std::optional<RgbImage> picture;
        if (item->kind != ItemKind::Sound) {
            // Walls and sprites are added from a template picture in the data folder chosen by
            // kind; sounds pass no picture.
            picture = loadPicture(dataFolder_ / (item->kind == ItemKind::Wall ? "newwal.bmp" : "newspr.bmp"));
        }
        if (!model_.add(addCount->value(), picture ? &*picture : nullptr, importer_, services_.dialogs)) {
            return;
        }
        reloadKeepingSelection();
        showChangedCaption();
    });
    refreshControls();
}

// "Save Selected"
void TForm1::spgemClick()
{
    if (imglbx->selectedItems().isEmpty() || !model_.file()) {
        services_.dialogs.error(noItemsSelectedMessage);
        return;
    }
    const auto chosen = services_.dialogs.saveFile(exportDialog);
    if (!chosen) {
        return;
    }
    // The folder is remembered as soon as the dialog returns, even if every export below fails.
    exportDialog.initialFolder = chosen->parent_path();
    guarded([&] {
        for (int row = 0; row < imglbx->count(); ++row) {
            if (!imglbx->item(row)->isSelected()) {
                continue;
            }
            const ListItem& item = model_.items().items[static_cast<std::size_t>(row)];
            (void)exportItem(*model_.file(), item.kind, item.number, *chosen, model_.palette());
            QApplication::processEvents();
        }
    });
    refreshControls();
}

// "New Palette"
void TForm1::SpeedButton2Click()
{
    // The dialog opens on the current palette file. A chosen palette rereads the list so
    // thumbnails take its colours.
    paletteDialog.initialFolder = model_.paletteFile().parent_path();
    paletteDialog.fileName = model_.paletteFile().filename();
    const auto chosen = services_.dialogs.openFile(paletteDialog);
    if (!chosen) {
        return;
    }
    guarded([&] {
        model_.setPalette(readPaletteFile(*chosen), *chosen);
        reloadKeepingSelection();
    });
    refreshControls();
}

// "MISC"
void TForm1::gametypeClick()
{
    // Without a primary screen the menu pops up at the centre of an empty rectangle.
    const QRect screen = QApplication::primaryScreen() ? QApplication::primaryScreen()->geometry() : QRect();
    miscMenu->popup(screen.center());
}

// "Open Game Directory"
void TForm1::OpenGameDirectoryClick()
{
    if (model_.document().isOpen()) {
        guarded([&] { services_.desktop.openFolder(model_.document().gameFile().parent_path()); });
    }
}

// "About..."
void TForm1::Image1Click()
{
    guarded([&] {
        // The help page path is resolved against both the work and the data folders.
        services_.desktop.startHelp(helpCommand({workFolder_, dataFolder_}, "help/selunta.html"), workFolder_);
    });
}

// "LOG"
void TForm1::selogClick()
{
    Form2->showLog(model_.document().log().path());
    Form2->setWindowTitle("SELUNTA Log");
}

} // namespace wolf::page
