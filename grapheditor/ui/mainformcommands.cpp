// The handlers of the graphics editor's main window that open, show, import,
// store, undo, save and restore: each reads its controls, calls the document
// and refreshes the controls from it.
#include "mainform.h"

#include "chunkpage.h"
#include "picturepreview.h"

#include "grapheditor/chunks/bmpexport.h"
#include "grapheditor/chunks/importfit.h"
#include "grapheditor/chunks/palettechunk.h"
#include "grapheditor/chunks/textchunk.h"

#include "common/backup.h"
#include "common/cp437.h"
#include "common/error.h"
#include "common/files.h"
#include "common/numbertext.h"
#include "common/palettefile.h"
#include "common/ui/elidinglabel.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/paletteswatch.h"
#include "common/ui/qimages.h"
#include "common/ui/qpaths.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace wolf::graph {

namespace {

enum Page { PicturePage, TextPage, OtherPage };

bool contains(const std::string& line, const char* word)
{
    return line.find(word) != std::string::npos;
}

// The text page holds the chunk's lines; the bytes between them are CR LF.
QString textPage(const std::string& bytes)
{
    QString text = QString::fromStdU16String(cp437ToUnicode(bytes));
    text.replace("\r\n", "\n");
    return text;
}

} // namespace

int TForm1::selectedChunk() const
{
    return document_.isOpen() ? lb1->selectedRow() : -1;
}

ChunkType TForm1::selectedType() const
{
    const int chunk = selectedChunk();
    return chunk < 0 ? ChunkType::None : chunkTypeOf(document_.catalog().line(chunk));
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
    const std::string line = selectedLine();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{lb1, Label3, Label1, pc1, leftPanel, Label13, Label14, Label11}) {
        widget->setVisible(opened);
    }
    Label5->setVisible(!opened || chunk != 0);
    if (opened) {
        setWindowTitle(toQString(document_.gameGraph()));
        Label1->setText(QString::fromStdString(document_.catalog().summary()));
    }
    // The picture table takes no import (its line reads "Image   Dimensions").
    const bool selectable = chunk >= 0 && chunkTypeOf(line) != ChunkType::ImageDimensions;
    itemin->setEnabled(selectable);
    temp->setEnabled(selectable && otherInstance_ && fromAppEnabled_);
    use->setEnabled(opened && useEnabled_);
    undo->setEnabled(opened && document_.canUndo());
    scl->setEnabled(opened);
    sav->setEnabled(opened && document_.changeCount() > 0);
    rest->setEnabled(opened && hasBackup(document_.gameGraph()));
    inspal->setEnabled(selectedType() == ChunkType::Picture);
    cb1->setEnabled(chunk >= 0);
}

void TForm1::rebuildList(int select)
{
    {
        const QSignalBlocker quiet(lb1);
        filling_ = true;
        lb1->setLines(document_.catalog().lines());
        filling_ = false;
    }
    if (select >= 0 && select < lb1->count()) {
        const QSignalBlocker quiet(lb1);
        lb1->setCurrentRow(select);
    } else {
        lb1->clearSelection();
    }
    // Every rebuild goes back to the remembered palette file; one that cannot
    // be read is named and the palette in use stays.
    if (!rememberedPalette_.empty()) {
        guarded([this] { loadPaletteFile(rememberedPalette_); });
    }
}

void TForm1::reselect(int chunk, int topRow)
{
    rebuildList(chunk);
    lb1->verticalScrollBar()->setValue(topRow);
}

void TForm1::showChangedChunk(int chunk, int topRow)
{
    reselect(chunk, topRow);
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
    Label13->setText(QString::fromStdString(selectedLine()));
}

void TForm1::clearChunkViews()
{
    shown_.reset();
    shownChunk_ = -1;
    clearImport();
    img3->clearPicture();
    Label10->setText("-");
    filling_ = true;
    memo1->clear();
    filling_ = false;
    page3->showNote();
    Label13->clear();
    for (QLabel* number : {pictureNumber, textNumber, otherNumber}) {
        number->clear();
    }
}

// "Open file"
void TForm1::openClick()
{
    cb1->hide();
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
    const auto dictionary = chooseDictionary(*chosen);
    if (!dictionary) {
        refreshControls();
        return;
    }
    const bool openedOne = document_.isOpen();
    const bool spearBefore = openedOne && document_.catalog().spear();
    bool opened = false;
    guarded([&] {
        Label5->setText("Reading " + toQString(chosen->filename()) + " …");
        document_.open(*chosen, *dictionary, [this](int chunk, int count) {
            if (chunk % 16 == 0) {
                Label5->setText(QString("Reading chunk %1 of %2 …").arg(chunk).arg(count));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        });
        opened = true;
    });
    if (!opened) {
        Label5->setText(document_.isOpen() ? "" : "Please select a chunk.");
        refreshControls();
        return;
    }
    setRememberedFile(*chosen);
    for (FileDialogOptions* dialog : {&op1, &od3, &od4, &od5, &od6, &od8, &od9, &sd1, &sd3, &sd4, &sd5, &sp1}) {
        dialog->initialFolder = chosen->parent_path();
    }
    open->setToolTip(toQString(chosen->parent_path()));
    choosePaletteAfterOpen(!openedOne, spearBefore);
    useEnabled_ = false;
    fromAppEnabled_ = false;
    clearChunkViews();
    rebuildList(-1);
    SpeedButton3->show();
    Label5->setText("Please select a chunk");
    refreshControls();
}

std::optional<std::filesystem::path> TForm1::chooseGraphFile()
{
    if (!openedBefore_ && !rememberedFile_.empty() && fileExists(rememberedFile_)) {
        return rememberedFile_;
    }
    return services_.dialogs.openFile(od1);
}

std::optional<std::filesystem::path> TForm1::chooseDictionary(const std::filesystem::path& graphFile)
{
    const std::filesystem::path dictionary = GraphicsDocument::dictionaryFor(graphFile);
    if (fileExists(dictionary)) {
        return dictionary;
    }
    od7.title = dictionary.filename().string() + " not found. Instead open:";
    od7.initialFolder = graphFile.parent_path();
    return services_.dialogs.openFile(od7);
}

void TForm1::choosePaletteAfterOpen(bool firstOpen, bool spearBefore)
{
    std::filesystem::path chosen = settingsAtStart_.line(4);
    if (chosen.empty() || !fileExists(chosen) || !firstOpen) {
        chosen = dataFolder_ / "palettes" / (spearBefore ? "spear.pal" : "wolfenstein.pal");
        od2.initialFolder = chosen.parent_path();
        od2.fileName = chosen.filename();
        if (const auto answer = services_.dialogs.openFile(od2)) {
            chosen = *answer;
        }
    }
    rememberedPalette_ = chosen;
}

void TForm1::loadPaletteFile(const std::filesystem::path& file)
{
    const Palette palette = readPaletteFile(file);
    showPalette(palette, file.filename().string());
}

void TForm1::showPalette(const Palette& palette, const std::string& name)
{
    palette_ = palette;
    img2->setPalette(palette_);
    Label9->setText(QString::fromStdString(name));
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
    const ChunkType type = chunkTypeOf(line);
    Label5->setText(QString::fromStdString(selectionStatus(document_.file(), document_.catalog(), chunk)));
    guarded([&] {
        switch (type) {
        case ChunkType::Palette:
            showPalette(paletteFromChunk(document_.decode(chunk), document_.gameGraph()), paletteChunkName(chunk));
            redrawLastPicture();
            break;
        case ChunkType::Picture:
            showPicture(chunk);
            writeFileAtomic(workFolder_ / workfile::graphExchangePicture, pictureToBmp(*shown_, palette_));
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
    useEnabled_ = false;
    Label3->setText(type == ChunkType::Picture ? "  No Type   Width*Height" : "  No Type          Size");
    Label13->setText(QString::fromStdString(line));
    clearImport();
    fromAppEnabled_ = true;
    guarded([this] { writeTransferNote(); });
    refreshControls();
}

void TForm1::showPicture(int chunk)
{
    const ChunkCatalog& catalog = document_.catalog();
    const PictureSize size = catalog.picture(chunk - catalog.firstPicture());
    const Bytes decoded = document_.decode(chunk);
    // The first chunks hold tables, never pictures.
    shown_ = chunk > 2 ? planarToPicture(decoded, size, document_.gameGraph()) : IndexedImage(size.width, size.height);
    shownChunk_ = chunk;
    const Zoom zoom = zoomFor(size);
    img3->showPicture(*shown_, palette_, zoom);
    Label10->setText(QString::fromStdString(zoom.label()));
    pc1->setCurrentIndex(PicturePage);
}

void TForm1::redrawLastPicture()
{
    if (shown_) {
        img3->showPicture(*shown_, palette_, zoomFor({shown_->width, shown_->height}));
    }
    if (import_) {
        Img4->showPicture(import_->picture, palette_, import_->zoom);
    }
}

void TForm1::showText(int chunk)
{
    const Bytes decoded = document_.decode(chunk);
    const std::string text = chunkText(decoded, document_.catalog().lengthValue(chunk), document_.file().span(chunk));
    filling_ = true;
    memo1->setPlainText(textPage(text));
    filling_ = false;
    QTextCursor start = memo1->textCursor();
    start.setPosition(0);
    start.setPosition(std::min(1, memo1->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    memo1->setTextCursor(start);
    pc1->setCurrentIndex(TextPage);
}

void TForm1::showOther(int chunk, ChunkType type)
{
    const Bytes decoded = document_.decode(chunk);
    switch (type) {
    case ChunkType::Font:
        page3->showFont(fontSheet(decoded, document_.gameGraph()));
        break;
    case ChunkType::Endscreen:
        page3->showEndScreen(textScreen(decoded));
        break;
    case ChunkType::Demo:
        page3->showDemo(demoSummary(decoded));
        break;
    default:
        page3->showNote();
        break;
    }
    pc1->setCurrentIndex(OtherPage);
    otherNumber->setText(QString::number(chunk));
    if (type == ChunkType::Demo) {
        copyFileAtomic(document_.decodeFile(), workFolder_ / workfile::graphExchangeDemo);
    }
}

void TForm1::clearImport()
{
    import_.reset();
    importName_.clear();
    Label14->setFullText({});
    Label11->setFullText({});
    Img4->clearPicture();
    Label15->setText("-");
    Label16->hide();
}

void TForm1::writeTransferNote()
{
    const std::string line = selectedLine();
    writeLinesAtomic(workFolder_ / workfile::graphExchangeNote,
                     {folderOf(document_.gameGraph()).string(), line.size() > 1 ? line.substr(1, 14) : ""});
}

// "from file"
void TForm1::iteminClick()
{
    const int chunk = selectedChunk();
    if (chunk < 0) {
        return;
    }
    guarded([&] {
        if (importFromFile(selectedType())) {
            useEnabled_ = true;
            Label14->setFullText(QString::fromStdString(importName_));
        }
        Label11->setFullText(QString::fromStdString("Import: " + importName_));
        transferLine_.clear();
    });
    refreshControls();
}

bool TForm1::importFromFile(ChunkType type)
{
    // A file that does not fit the chunk's type is refused before anything is taken.
    const auto fitting = [&](std::optional<std::filesystem::path> file) {
        if (file) {
            requireImportFits(type, selectedChunk(), readFile(*file), *file);
        }
        return file;
    };
    std::optional<std::filesystem::path> chosen;
    switch (type) {
    case ChunkType::Picture:
        chosen = fitting(services_.dialogs.openFile(op1));
        if (!chosen || !importPictureFile(*chosen)) {
            return false;
        }
        break;
    case ChunkType::Palette:
        chosen = fitting(services_.dialogs.openFile(od2));
        if (!chosen) {
            return false;
        }
        loadPaletteFile(*chosen);
        redrawLastPicture();
        break;
    case ChunkType::Text: {
        chosen = fitting(services_.dialogs.openFile(od4));
        if (!chosen) {
            return false;
        }
        const Bytes bytes = readFile(*chosen);
        if (!services_.dialogs.confirm(textImportQuestion)) {
            return false;
        }
        memo1->setPlainText(textPage(std::string(bytes.begin(), bytes.end())));
        break;
    }
    case ChunkType::Font:
        chosen = fitting(services_.dialogs.openFile(od5));
        break;
    case ChunkType::Endscreen:
        chosen = fitting(services_.dialogs.openFile(od6));
        break;
    default:
        chosen = fitting(services_.dialogs.openFile(od3));
        break;
    }
    if (!chosen) {
        return false;
    }
    copyFileAtomic(*chosen, document_.importFile());
    importName_ = chosen->string();
    return true;
}

bool TForm1::importPictureFile(const std::filesystem::path& file)
{
    const ChunkCatalog& catalog = document_.catalog();
    const RgbImage loaded = loadPicture(file);
    auto import = importPicture(loaded, palette_, document_.codes(),
                                catalog.picture(selectedChunk() - catalog.firstPicture()), services_.dialogs);
    if (!import) {
        return false;
    }
    import_ = std::move(import);
    Img4->showPicture(import_->picture, palette_, import_->zoom);
    Label15->setText(QString::fromStdString(import_->zoom.label()));
    Label16->setText(QString::fromStdString(import_->sizeLabel));
    Label16->show();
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
        if (type == ChunkType::Picture) {
            accepted = importPictureFile(workFolder_ / workfile::graphExchangePicture);
        } else if (type == ChunkType::Demo) {
            copyFileAtomic(workFolder_ / workfile::graphExchangeDemo, document_.importFile());
        } else {
            copyFileAtomic(document_.exchangeDecodeFile(), document_.importFile());
        }
        useEnabled_ = accepted;
        const std::vector<std::string> note = readLines(workFolder_ / workfile::graphExchangeNote);
        importName_ = note.empty() ? "" : note[0];
        transferLine_ = note.size() > 1 ? note[1] : "";
        Label14->setFullText(QString::fromStdString(importName_));
        Label11->setFullText(QString::fromStdString("Import: " + importName_));
    });
    refreshControls();
}

Bytes TForm1::importData(int chunk, ChunkType type)
{
    switch (type) {
    case ChunkType::Picture: {
        return writePictureImport(*import_, services_.dialogs);
    }
    case ChunkType::Text: {
        const auto text = unicodeToCp437(memo1->toPlainText().toStdU16String());
        if (!text) {
            throw FileError(document_.gameGraph(),
                            "the text of chunk " + std::to_string(chunk)
                                + " holds characters that DOS code page 437 cannot show; nothing was stored");
        }
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t end = text->find('\n'); end != std::string::npos; end = text->find('\n', start)) {
            lines.push_back(text->substr(start, end - start));
            start = end + 1;
        }
        lines.push_back(text->substr(start));
        return textPageBytes(lines);
    }
    case ChunkType::Palette:
        return paletteToChunk(palette_);
    default:
        return readFile(document_.importFile());
    }
}

// "USE"
void TForm1::useClick()
{
    const int chunk = selectedChunk();
    if (chunk < 0 || !useEnabled_) {
        return;
    }
    const int topRow = lb1->verticalScrollBar()->value();
    const ChunkType type = selectedType();
    const std::string line = selectedLine();
    guarded([&] {
        if (type == ChunkType::Picture && !import_) {
            return;
        }
        const Bytes stored = importData(chunk, type);
        const auto size = type == ChunkType::Picture ? std::optional(import_->size()) : std::nullopt;
        if (!document_.store(chunk, stored, size, services_.dialogs)) {
            return;
        }
        useEnabled_ = false;
        const std::string kind =
            contains(line, "Demo") ? "Demo     " : line.substr(std::min<std::size_t>(5, line.size()), 9);
        document_.log().append(rightAlignedLast(chunk, 6) + " " + kind + "{" + transferLine_ + importName_);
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
        use->setEnabled(true);
    }
}

// "wordwrap"
void TForm1::spb2Click()
{
    wrapped_ = !wrapped_;
    showWrapping();
}

void TForm1::showWrapping()
{
    memo1->setLineWrapMode(wrapped_ ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    memo1->setHorizontalScrollBarPolicy(wrapped_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // The caption is red while the page wraps.
    QPalette look = spb2->palette();
    look.setColor(QPalette::ButtonText, wrapped_ ? QColor(Qt::red) : QColor(Qt::black));
    spb2->setPalette(look);
}

// "Save to game"
void TForm1::savClick()
{
    guarded([&] { (void)document_.save(services_.dialogs); });
    refreshControls();
}

// "Restore game"
void TForm1::restClick()
{
    const int chunk = selectedChunk();
    const int topRow = lb1->verticalScrollBar()->value();
    guarded([&] {
        if (document_.restore(services_.dialogs) == Outcome::Done) {
            showChangedChunk(chunk, topRow);
        }
    });
    refreshControls();
}

} // namespace wolf::graph
