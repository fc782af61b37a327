// The handlers of the graphics editor's main window around the list: the
// palette, Insert palette, help, log, the MISC menu and Add new item.
#include "mainform.h"

#include "miscmenu.h"
#include "palettepanel.h"
#include "previewpages.h"

#include "grapheditor/chunks/chunkstore.h"
#include "grapheditor/chunks/palettechunk.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/desktop.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/logwindow.h"
#include "common/ui/qimages.h"

#include <QComboBox>
#include <QScrollBar>
#include <QToolButton>

namespace wolf::graph {

// "Insert palette"
void TForm1::inspalClick()
{
    const int chunk = selectedChunk();
    // Acts only when the picture shown comes from the selected chunk, because the swatch is
    // painted onto shown_.
    if (chunk < 0 || selectedType() != ChunkType::Picture || !shown_ || shownChunk_ != chunk) {
        return;
    }
    const int topRow = lb1->verticalScrollBar()->value();
    guarded([&] {
        // The swatch is painted on a copy, so a cancelled paint leaves shown_ as it was.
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
    PopupMenu1->popupAtCentre(*this);
}

ChunkSelection TForm1::selection() const
{
    const int chunk = selectedChunk();
    // The exported picture is passed only when shown_ belongs to the selected chunk; otherwise
    // null goes to the menu.
    const bool shown = shown_ && shownChunk_ == chunk;
    return {chunk,
            selectedType(),
            {shown ? &*shown_ : nullptr, palettePanel_->palette(), pages_->text(), document_.decodeFile()}};
}

void TForm1::addItem(ChunkType category)
{
    const auto itemData = newItemData(category);
    if (!itemData) {
        return;
    }
    const int lastOfCategory = document_.catalog().lastOfType(category);
    // The new item goes after the last chunk of its type, or after the last chunk of all when
    // there is none: with pictures ending at chunk 40, the new one becomes 41 and is selected.
    const int last = lastOfCategory >= 0 ? lastOfCategory : document_.catalog().chunkCount() - 1;
    // A new picture is registered as 64 by 64.
    const auto newPicture = category == ChunkType::Picture ? std::optional(PictureSize{64, 64}) : std::nullopt;
    if (!document_.add(last, *itemData, newPicture, category == ChunkType::Endscreen, services_.dialogs)) {
        return;
    }
    document_.log().append(std::string("   Added a new ") + chunkTypeWord(category));
    rebuildList(last + 1);
    // The question is asked once; undoClick clears the flag so that it is asked again.
    if (!rearrangeAsked_) {
        rearrangeAsked_ = true;
        if (services_.dialogs.message(MessageKind::Information, "Rearrange chunks?", Buttons::YesNo) == Answer::Yes) {
            document_.rearrange();
        }
    }
    // Rearranging may move chunks, so the list is rebuilt without a selection and lb1Click updates
    // the views and controls.
    rebuildList(-1);
    lb1Click();
}

std::optional<Bytes> TForm1::newItemData(ChunkType category)
{
    switch (category) {
    case ChunkType::Picture: {
        // A new picture starts from newpic.bmp in the data folder, fitted to the palette in use
        // with no target size.
        const auto import = importPicture(loadPicture(dataFolder_ / "newpic.bmp"), palettePanel_->palette(),
                                          document_.codes(), std::nullopt, services_.dialogs);
        if (!import) {
            return std::nullopt;
        }
        return writePictureImport(*import, services_.dialogs);
    }
    case ChunkType::Endscreen:
        return readFile(dataFolder_ / "newens.rsd");
    case ChunkType::Text:
        // A text item starts empty.
        return Bytes{};
    case ChunkType::Palette: {
        // A cancelled dialog adds nothing: no earlier import may slip in.
        const auto chosen = services_.dialogs.openFile(dialogs_.od2);
        if (!chosen) {
            return std::nullopt;
        }
        palettePanel_->load(*chosen);
        return paletteToChunk(palettePanel_->palette());
    }
    case ChunkType::Font:
    case ChunkType::Demo: {
        const auto chosen = services_.dialogs.openFile(category == ChunkType::Font ? dialogs_.od8 : dialogs_.od9);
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
