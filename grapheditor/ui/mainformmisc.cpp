// The handlers of the graphics editor's main window around the list: the
// palette, Insert palette, help, log, the MISC menu and Add new item.
#include "mainform.h"

#include "picturepreview.h"

#include "grapheditor/chunks/bmpexport.h"
#include "grapheditor/chunks/chunkstore.h"
#include "grapheditor/chunks/palettechunk.h"

#include "common/cp437.h"
#include "common/error.h"
#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/desktop.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/logwindow.h"
#include "common/ui/qimages.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include <iterator>

namespace wolf::graph {

namespace {

// The categories of Add new item, in the order of its choices.
constexpr ChunkType addChoices[] = {ChunkType::Picture, ChunkType::Endscreen, ChunkType::Text,
                                    ChunkType::Palette, ChunkType::Font,      ChunkType::Demo};

// Shows the busy cursor while a command writes a file.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

// "Open Palette"
void TForm1::paletClick()
{
    od2.initialFolder = rememberedPalette_.empty() ? dataFolder_ / "palettes" : rememberedPalette_.parent_path();
    od2.fileName = rememberedPalette_.filename();
    if (const auto chosen = services_.dialogs.openFile(od2)) {
        guarded([&] {
            loadPaletteFile(*chosen);
            rememberedPalette_ = *chosen;
            redrawLastPicture();
        });
    }
    refreshControls();
}

// "SP"
void TForm1::SpeedButton1Click()
{
    const bool spear = document_.isOpen() && document_.catalog().spear();
    guarded([&] {
        loadPaletteFile(dataFolder_ / "palettes" / (spear ? "spear.pal" : "wolfenstein.pal"));
        redrawLastPicture();
    });
    refreshControls();
}

// "Insert palette"
void TForm1::inspalClick()
{
    const int chunk = selectedChunk();
    if (chunk < 0 || selectedType() != ChunkType::Picture || !shown_ || shownChunk_ != chunk) {
        return;
    }
    const int topRow = lb1->verticalScrollBar()->value();
    guarded([&] {
        IndexedImage swatched = *shown_;
        if (!paintPaletteSwatch(swatched, services_.dialogs)) {
            return;
        }
        (void)document_.insertPalette(chunk, swatched, services_.dialogs);
        showChangedChunk(chunk, topRow);
    });
    refreshControls();
}

// "  HELP"
void TForm1::helpClick()
{
    guarded([&] {
        services_.desktop.startHelp(helpCommand({workFolder_, dataFolder_}, "help/grimbol.html"), workFolder_);
    });
}

// "LOG"
void TForm1::logClick()
{
    Form2->showLog(document_.log().path());
}

// "MISC": the menu at the centre of the screen.
void TForm1::sclClick()
{
    const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    const QPoint centre = screen != nullptr ? screen->geometry().center() : mapToGlobal(rect().center());
    PopupMenu1->popup(centre - QPoint(PopupMenu1->sizeHint().width() / 2, PopupMenu1->sizeHint().height() / 2));
}

// "Open game directory"
void TForm1::Opengamedirectory1Click()
{
    guarded([&] { services_.desktop.openFolder(od1.initialFolder); });
}

// "Export selected"
void TForm1::Exportselected1Click()
{
    const int chunk = selectedChunk();
    if (chunk < 0) {
        services_.dialogs.error("Select an item");
        return;
    }
    const ChunkType type = selectedType();
    const std::string line = selectedLine();
    FileDialogOptions* dialog = &sd1;
    if (type == ChunkType::Picture) {
        dialog = &sp1;
    } else if (type == ChunkType::Palette) {
        dialog = &sd2;
    } else if (type == ChunkType::Text) {
        dialog = &sd3;
    } else if (line.find("Font") != std::string::npos) {
        dialog = &sd4;
    } else if (line.find("Endscreen") != std::string::npos) {
        dialog = &sd5;
    }
    const auto chosen = services_.dialogs.saveFile(*dialog);
    if (!chosen) {
        return;
    }
    const BusyCursor busy;
    guarded([&] {
        if (type == ChunkType::Picture && shown_ && shownChunk_ == chunk) {
            writeFileAtomic(*chosen, pictureToBmp(*shown_, palette_));
        } else if (type == ChunkType::Palette) {
            writePaletteFile(*chosen, palette_, PaletteFormat::JascPal);
        } else if (type == ChunkType::Text) {
            const auto text = unicodeToCp437(memo1->toPlainText().replace("\n", "\r\n").toStdU16String());
            if (!text) {
                throw FileError(*chosen, "the text holds characters that DOS code page 437 cannot show");
            }
            writeFileAtomic(*chosen, Bytes(text->begin(), text->end()));
        } else {
            copyFileAtomic(document_.decodeFile(), *chosen);
        }
    });
}

// "Save chunks list"
void TForm1::Savechunkslist1Click()
{
    if (const auto chosen = services_.dialogs.saveFile(sd3)) {
        guarded([&] { writeLinesAtomic(*chosen, chunksListText(document_.gameGraph(), document_.catalog())); });
    }
}

// "Save Huffman codebits"
void TForm1::SaveHuffmancodebits1Click()
{
    if (const auto chosen = services_.dialogs.saveFile(sd3)) {
        guarded([&] { writeLinesAtomic(*chosen, codebitsReport(document_.codes())); });
    }
}

// The experts button
void TForm1::SpeedButton3Click()
{
    cb1->setCurrentIndex(-1);
    cb1->show();
    SpeedButton3->hide();
}

// "Add new item"
void TForm1::cb1Change(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(addChoices)) || !document_.isOpen()) {
        return;
    }
    const ChunkType category = addChoices[index];
    auto hideBox = [this] {
        cb1->hide();
        cb1->setCurrentIndex(-1);
        SpeedButton3->show();
    };
    if (category == ChunkType::Palette && !document_.catalog().spear()) {
        services_.dialogs.inform("Palettes belong to in Spear of Destiny.");
    }
    if (services_.dialogs.message(MessageKind::Information,
                                  "The new item will be added as the last in its category, OK?", Buttons::YesNo)
        != Answer::Yes) {
        hideBox();
        refreshControls();
        return;
    }
    if (!experts_
        && !services_.dialogs.warnYesNo("Adding an item may RUIN your mod and is STRICTLY for experts. "
                                        "Continue anyway?")) {
        hideBox();
        refreshControls();
        return;
    }
    experts_ = true;
    guarded([&] { addItem(index); });
    refreshControls();
}

void TForm1::addItem(int choice)
{
    const ChunkType category = addChoices[choice];
    const auto itemData = newItemData(choice);
    if (!itemData) {
        return;
    }
    const std::vector<std::string>& lines = document_.catalog().lines();
    int last = static_cast<int>(lines.size()) - 1;
    for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
        if (lines[static_cast<std::size_t>(k)].find(chunkTypeWord(category)) != std::string::npos) {
            last = k;
        }
    }
    const auto newPicture = category == ChunkType::Picture ? std::optional(PictureSize{64, 64}) : std::nullopt;
    if (!document_.add(last, *itemData, newPicture, category == ChunkType::Endscreen, services_.dialogs)) {
        return;
    }
    document_.log().append(std::string("   Added a new ") + chunkTypeWord(category));
    rebuildList(last + 1);
    if (!rearrangeAsked_) {
        rearrangeAsked_ = true;
        if (services_.dialogs.message(MessageKind::Information, "Rearrange chunks?", Buttons::YesNo) == Answer::Yes) {
            document_.rearrange();
        }
    }
    rebuildList(-1);
    lb1Click();
}

std::optional<Bytes> TForm1::newItemData(int choice)
{
    switch (addChoices[choice]) {
    case ChunkType::Picture: {
        const auto import = importPicture(loadPicture(dataFolder_ / "newpic.bmp"), palette_, document_.codes(),
                                          std::nullopt, services_.dialogs);
        if (!import) {
            return std::nullopt;
        }
        return writePictureImport(*import, services_.dialogs);
    }
    case ChunkType::Endscreen:
        return readFile(dataFolder_ / "newens.rsd");
    case ChunkType::Text:
        return Bytes{};
    case ChunkType::Palette: {
        // A cancelled dialog adds nothing: no earlier import may slip in.
        const auto chosen = services_.dialogs.openFile(od2);
        if (!chosen) {
            return std::nullopt;
        }
        loadPaletteFile(*chosen);
        return paletteToChunk(palette_);
    }
    case ChunkType::Font:
    case ChunkType::Demo: {
        const auto chosen = services_.dialogs.openFile(addChoices[choice] == ChunkType::Font ? od8 : od9);
        if (!chosen) {
            return std::nullopt;
        }
        return readFile(*chosen);
    }
    default:
        return std::nullopt;
    }
}

} // namespace wolf::graph
