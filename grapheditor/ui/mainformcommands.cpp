// The handlers of the graphics editor's main window that open, show, import,
// store, undo, save and restore: each reads its controls, calls the document
// and refreshes the controls from it.
#include "mainform.h"

#include "additembox.h"
#include "palettepanel.h"
#include "previewpages.h"

#include "grapheditor/chunks/importfit.h"
#include "grapheditor/chunks/palettechunk.h"
#include "grapheditor/chunks/textchunk.h"

#include "common/backup.h"
#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/gametestbutton.h"
#include "common/ui/qimages.h"
#include "common/ui/qpaths.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

namespace wolf::graph {

// Gives -1 when no document is open; otherwise the list's row is used as the chunk index, because
// rebuildList fills the list with one line per catalog chunk, in catalog order.
int TForm1::selectedChunk() const
{
    return document_.isOpen() ? lb1->selectedRow() : -1;
}

ChunkType TForm1::selectedType() const
{
    const int chunk = selectedChunk();
    // ChunkType::None stands for "nothing selected", so a type test against a real type is false
    // whenever no document is open or no row is chosen.
    return chunk < 0 ? ChunkType::None : document_.catalog().type(chunk);
}

std::string TForm1::selectedLine() const
{
    const int chunk = selectedChunk();
    return chunk < 0 ? std::string{} : document_.catalog().line(chunk);
}

void TForm1::refreshControls()
{
    const bool opened = document_.isOpen();
    const int chunk = selectedChunk();
    for (QWidget* widget : std::initializer_list<QWidget*>{lb1, Label3, Label1, pages_, leftPanel}) {
        widget->setVisible(opened);
    }
    // The status line is hidden only while a document is open and chunk 0 is selected.
    Label5->setVisible(!opened || chunk != 0);
    if (opened) {
        setWindowTitle(toQString(document_.gameGraph()));
        Label1->setText(QString::fromStdString(document_.catalog().summary()));
    }
    // The picture table takes no import (its line reads "Image   Dimensions").
    const bool selectable = chunk >= 0 && selectedType() != ChunkType::ImageDimensions;
    itemin->setEnabled(selectable);
    // "from app" needs a second instance, and fromAppEnabled_, which lb1Click sets and openClick
    // clears.
    temp->setEnabled(selectable && otherInstance_ && fromAppEnabled_);
    use->setEnabled(opened && useEnabled_);
    undo->setEnabled(opened && document_.canUndo());
    scl->setEnabled(opened);
    sav->setEnabled(opened && document_.changeCount() > 0);
    // Restore is offered only while a backup of the opened game graph exists.
    rest->setEnabled(opened && hasBackup(document_.gameGraph()));
    testInGame->setEnabled(opened);
    // Needs no separate open check: selectedType() is None when nothing is open.
    inspal->setEnabled(selectedType() == ChunkType::Picture);
    addBox_->setChoosable(chunk >= 0);
}

void TForm1::rebuildList(int select)
{
    {
        // The list's signals are blocked while its lines are replaced, so the refill raises no
        // selection signals; filling_ is true only for the length of the refill.
        const QSignalBlocker quiet(lb1);
        filling_ = true;
        lb1->setLines(document_.catalog().lines());
        filling_ = false;
    }
    // An index outside the new list, such as -1 after opening a file, clears the selection instead
    // of choosing a row.
    if (select >= 0 && select < lb1->count()) {
        const QSignalBlocker quiet(lb1);
        lb1->setCurrentRow(select);
    } else {
        lb1->clearSelection();
    }
    // Every rebuild goes back to the remembered palette file; one that cannot
    // be read is named and the palette in use stays.
    if (!palettePanel_->remembered().empty()) {
        guarded([this] { palettePanel_->load(palettePanel_->remembered()); });
    }
}

void TForm1::showChangedChunk(int chunk, int topRow)
{
    // topRow is the scroll position read before the change; setting it after the rebuild keeps the
    // list from jumping back to its top.
    rebuildList(chunk);
    lb1->verticalScrollBar()->setValue(topRow);
    // The row can be lost when the chunk was -1 or lies beyond the rebuilt list.
    if (selectedChunk() < 0) {
        Label5->setText("Please select a chunk");
        return;
    }
    Label5->setText(QString::fromStdString(chunkStatus(document_.file(), chunk)));
    const ChunkType type = selectedType();
    switch (type) {
    case ChunkType::Picture:
        showPicture(chunk);
        break;
    case ChunkType::Text:
        showText(chunk);
        break;
    case ChunkType::Palette:
        // The rebuild has gone back to the remembered palette file.
        redrawLastPicture();
        break;
    default:
        showOther(chunk, type);
        break;
    }
    pages_->showChunkLine(selectedLine());
}

void TForm1::clearChunkViews()
{
    // shown_ and shownChunk_ are cleared together, so inspalClick and selection() cannot reach a
    // picture from the previous file.
    shown_.reset();
    shownChunk_ = -1;
    pending_.clear();
    pages_->clear();
    for (QLabel* number : {pictureNumber, textNumber, otherNumber}) {
        number->clear();
    }
}

// "Open file"
void TForm1::openClick()
{
    addBox_->hideBox();
    // Answering yes stops the opening so the user can save first; answering no goes on and the
    // unsaved changes are left behind.
    if (document_.changeCount() > 0 && services_.dialogs.confirm("Save changes first?")) {
        refreshControls();
        return;
    }
    const auto chosen = chooseGraphFile();
    if (!chosen) {
        refreshControls();
        return;
    }
    // The attempt counts, not only the success: a bad remembered file must
    // not be retried without a dialog for ever.
    openedBefore_ = true;
    const auto dictionary = dialogs_.chooseDictionary(services_.dialogs, *chosen);
    // Cancelling the dictionary choice stops the opening, although the attempt has already been
    // counted.
    if (!dictionary) {
        refreshControls();
        return;
    }
    // Both values are read before open() replaces the document; chooseAfterOpen uses them to tell
    // a first open from a switch away from a Spear file.
    const bool openedOne = document_.isOpen();
    const bool spearBefore = openedOne && document_.catalog().spear();
    bool opened = false;
    guarded([&] {
        Label5->setText("Reading " + toQString(chosen->filename()) + " …");
        document_.open(*chosen, *dictionary, [this](int chunk, int count) {
            // Progress is shown on chunks 0, 16, 32 and so on; processEvents lets the window
            // repaint but keeps clicks and keys out while the file is read.
            if (chunk % 16 == 0) {
                Label5->setText(QString("Reading chunk %1 of %2 …").arg(chunk).arg(count));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        });
        opened = true;
    });
    // opened stays false when the body did not run to its end; the status line is then blank if a
    // document is still open, otherwise it prompts.
    if (!opened) {
        Label5->setText(document_.isOpen() ? "" : "Please select a chunk.");
        refreshControls();
        return;
    }
    setRememberedFile(*chosen);
    dialogs_.startIn(chosen->parent_path());
    open->setToolTip(toQString(chosen->parent_path()));
    palettePanel_->chooseAfterOpen(settingsAtStart_.line(4), !openedOne, spearBefore);
    // A new file invalidates any pending import and any exchange state, so USE and "from app"
    // start disabled and the list starts with no selection.
    useEnabled_ = false;
    fromAppEnabled_ = false;
    clearChunkViews();
    rebuildList(-1);
    addBox_->showButton();
    Label5->setText("Please select a chunk");
    refreshControls();
}

std::optional<std::filesystem::path> TForm1::chooseGraphFile()
{
    // The remembered file is used without a dialog only before the first attempt, and only when it
    // is set and exists; after that the open dialog od1 always asks.
    if (!openedBefore_ && !rememberedFile_.empty() && fileExists(rememberedFile_)) {
        return rememberedFile_;
    }
    return services_.dialogs.openFile(dialogs_.od1);
}

// The chunk list
void TForm1::lb1Click()
{
    const int chunk = selectedChunk();
    if (chunk < 0) {
        refreshControls();
        return;
    }
    const std::string line = document_.catalog().line(chunk);
    const ChunkType type = document_.catalog().type(chunk);
    Label5->setText(QString::fromStdString(selectionStatus(document_.file(), document_.catalog(), chunk)));
    guarded([&] {
        switch (type) {
        case ChunkType::Palette:
            // The palette chunk is shown in the panel and the last picture is redrawn with it, so
            // the effect of the palette can be seen.
            palettePanel_->show(paletteFromChunk(document_.decode(chunk), document_.gameGraph()),
                                paletteChunkName(chunk));
            redrawLastPicture();
            break;
        case ChunkType::Picture:
            showPicture(chunk);
            // The picture is written to the exchange with the palette now in use, for the other
            // application to read.
            exchange_.writePicture(*shown_, palettePanel_->palette());
            pictureNumber->setText(QString::number(chunk));
            break;
        case ChunkType::Text:
            showText(chunk);
            textNumber->setText(QString::number(chunk));
            break;
        default:
            showOther(chunk, type);
            break;
        }
    });
    // A new selection drops any pending import, so USE waits for a new one.
    useEnabled_ = false;
    Label3->setText(type == ChunkType::Picture ? "  No Type   Width*Height" : "  No Type          Size");
    pages_->showChunkLine(line);
    clearImport();
    fromAppEnabled_ = true;
    guarded([&] { exchange_.writeTransfer(document_.gameGraph(), line); });
    refreshControls();
}

void TForm1::showPicture(int chunk)
{
    const ChunkCatalog& catalog = document_.catalog();
    // The picture table is indexed from the first picture chunk: with the first picture at chunk
    // 3, chunk 5 reads entry 2.
    const PictureSize size = catalog.picture(chunk - catalog.firstPicture());
    const Bytes decoded = document_.decode(chunk);
    // The first chunks hold tables, never pictures.
    shown_ = chunk > 2 ? planarToPicture(decoded, size, document_.gameGraph()) : IndexedImage(size.width, size.height);
    shownChunk_ = chunk;
    pages_->showPicture(*shown_, palettePanel_->palette());
}

void TForm1::redrawLastPicture()
{
    pages_->redraw(shown_ ? &*shown_ : nullptr, pending_.picture() ? &*pending_.picture() : nullptr,
                   palettePanel_->palette());
}

void TForm1::showText(int chunk)
{
    const Bytes decoded = document_.decode(chunk);
    // The text is cut from the decoded bytes with the catalog's length value and the chunk's span
    // in the file.
    const std::string text = chunkText(decoded, document_.catalog().lengthValue(chunk), document_.file().span(chunk));
    pages_->showText(textPageOf(text));
}

void TForm1::showOther(int chunk, ChunkType type)
{
    const Bytes decoded = document_.decode(chunk);
    switch (type) {
    case ChunkType::Font:
        pages_->showFont(fontSheet(decoded, document_.gameGraph()));
        break;
    case ChunkType::Endscreen:
        pages_->showEndScreen(textScreen(decoded));
        break;
    case ChunkType::Demo:
        pages_->showDemo(demoSummary(decoded));
        break;
    default:
        pages_->showNote();
        break;
    }
    otherNumber->setText(QString::number(chunk));
    if (type == ChunkType::Demo) {
        // A demo also writes the decoded file to the exchange for the other application.
        exchange_.writeDemo(document_.decodeFile());
    }
}

void TForm1::clearImport()
{
    pending_.clear();
    pages_->clearImport();
}

// "from file"
void TForm1::iteminClick()
{
    const int chunk = selectedChunk();
    if (chunk < 0) {
        return;
    }
    guarded([&] {
        const bool taken = importFromFile(selectedType());
        // A refused or cancelled import leaves USE enabled when an earlier import is still
        // waiting.
        useEnabled_ = useEnabled_ || taken;
        pages_->showImportName(pending_.name(), taken);
        pending_.dropTransferLine();
    });
    refreshControls();
}

bool TForm1::importFromFile(ChunkType type)
{
    const auto chosen = services_.dialogs.openFile(dialogs_.importDialog(type));
    if (!chosen) {
        return false;
    }
    // A file that does not fit the chunk's type is refused before anything is taken.
    const Bytes bytes = readFile(*chosen);
    requireImportFits(type, selectedChunk(), bytes, *chosen);
    // A picture that importPictureFile refuses returns before the file is copied, so the import
    // file is left untouched.
    if (type == ChunkType::Picture && !importPictureFile(*chosen)) {
        return false;
    }
    if (type == ChunkType::Palette) {
        // A palette import takes effect in the panel at once, before USE, and the last picture is
        // redrawn with it.
        palettePanel_->load(*chosen);
        redrawLastPicture();
    }
    if (type == ChunkType::Text) {
        // Declining the question returns before the text page or the import file is changed.
        if (!services_.dialogs.confirm(textImportQuestion)) {
            return false;
        }
        pages_->replaceText(textPageOf(std::string(bytes.begin(), bytes.end())));
    }
    // Only an accepted import reaches here: the file is copied into the import file and the
    // pending import records where it came from.
    copyFileAtomic(*chosen, document_.importFile());
    pending_.fromFile(*chosen);
    return true;
}

bool TForm1::importPictureFile(const std::filesystem::path& file)
{
    const ChunkCatalog& catalog = document_.catalog();
    const RgbImage loaded = loadPicture(file);
    // The picture is fitted to the palette in use and to the size of the selected picture chunk;
    // an empty result means the import was refused.
    auto import = importPicture(loaded, palettePanel_->palette(), document_.codes(),
                                catalog.picture(selectedChunk() - catalog.firstPicture()), services_.dialogs);
    if (!import) {
        return false;
    }
    pages_->showImport(*import, palettePanel_->palette());
    pending_.setPicture(std::move(*import));
    return true;
}

// "from app"
void TForm1::tempClick()
{
    const int chunk = selectedChunk();
    if (chunk < 0) {
        return;
    }
    guarded([&] {
        const ChunkType type = selectedType();
        bool accepted = true;
        // Pictures come from the exchange picture, demos from the exchange demo, every other type
        // from the exchange decode file; only the picture path can refuse, so accepted is false
        // only for a refused picture.
        if (type == ChunkType::Picture) {
            accepted = importPictureFile(exchange_.picture());
        } else if (type == ChunkType::Demo) {
            copyFileAtomic(exchange_.demo(), document_.importFile());
        } else {
            copyFileAtomic(document_.exchangeDecodeFile(), document_.importFile());
        }
        useEnabled_ = accepted;
        pending_.fromApp(readTransferNote(exchange_.transfer()));
        pages_->showImportName(pending_.name(), true);
    });
    refreshControls();
}

// "USE"
void TForm1::useClick()
{
    const int chunk = selectedChunk();
    if (chunk < 0 || !useEnabled_) {
        return;
    }
    // The scroll position is read before storing, so showChangedChunk can restore it afterwards.
    const int topRow = lb1->verticalScrollBar()->value();
    const ChunkType type = selectedType();
    const std::string line = selectedLine();
    guarded([&] {
        const auto& picture = pending_.picture();
        // A picture chunk with no pending picture stores nothing.
        if (type == ChunkType::Picture && !picture) {
            return;
        }
        const std::u16string page = pages_->text();
        const Bytes stored = pending_.storedBytes(
            type, chunk, {page, palettePanel_->palette(), document_.importFile(), document_.gameGraph()},
            services_.dialogs);
        // Only a picture passes its size, so store can record the picture's dimensions.
        const auto size = type == ChunkType::Picture ? std::optional(picture->size()) : std::nullopt;
        // When store returns false, USE stays enabled and the list is not rebuilt.
        if (!document_.store(chunk, stored, size, services_.dialogs)) {
            return;
        }
        useEnabled_ = false;
        document_.log().append(pending_.logEntry(chunk, type, line));
        showChangedChunk(chunk, topRow);
    });
    refreshControls();
}

// "UNDO"
void TForm1::undoClick()
{
    const int chunk = selectedChunk();
    const int topRow = lb1->verticalScrollBar()->value();
    guarded([&] {
        document_.undo();
        // After an undo, the next added item asks about rearranging again.
        rearrangeAsked_ = false;
        showChangedChunk(chunk, topRow);
    });
    refreshControls();
}

// The text page
void TForm1::memo1Change()
{
    if (selectedType() == ChunkType::Text) {
        useEnabled_ = true;
        // The button is enabled directly, without a full refresh, so every edit of the text page
        // is enough to make it usable.
        use->setEnabled(true);
    }
}

// "Save to game"
void TForm1::savClick()
{
    // The result is ignored; refreshControls updates the save and restore buttons from the
    // document.
    guarded([&] { (void)document_.save(services_.dialogs); });
    refreshControls();
}

// "Restore game"
void TForm1::restClick()
{
    const int chunk = selectedChunk();
    const int topRow = lb1->verticalScrollBar()->value();
    guarded([&] {
        // The view is shown again only when the restore was carried out.
        if (document_.restore(services_.dialogs) == Outcome::Done) {
            showChangedChunk(chunk, topRow);
        }
    });
    refreshControls();
}

} // namespace wolf::graph
