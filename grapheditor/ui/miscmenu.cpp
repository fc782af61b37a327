/*
 * Builds the MISC popup menu of the graphics editor and carries out its four commands. Each action
 * is connected at construction to one handler; the handlers read the document, which the menu only
 * holds as const, or ask the window for its current selection through the callback passed in.
 * Export, chunks list and Huffman report each write to a file chosen in a save dialog. Every
 * handler body that may fail runs through guarded, which hands it to runHandler together with the
 * dialogs and the tool log.
 */
#include "miscmenu.h"

#include "grapheditor/chunks/bmpexport.h"

#include "common/files.h"
#include "common/ui/desktop.h"
#include "common/ui/dialogs.h"
#include "common/ui/handlerguard.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace wolf::graph {

namespace {

// Shows the busy cursor while a command writes a file.
class BusyCursor {
public:
    // The override cursor is restored when the object goes out of scope, also when an exception
    // leaves it; copying is deleted so each set has exactly one restore.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

MiscMenu::MiscMenu(const GraphicsDocument& document, ToolLog& log, GraphDialogs& fileDialogs,
                   const WindowServices& services, std::function<ChunkSelection()> selection, QWidget* parent)
    : QMenu(parent)
    , document_(document)
    , log_(log)
    , fileDialogs_(fileDialogs)
    , services_(services)
    , selection_(std::move(selection))
{
    setObjectName("PopupMenu1");
    const std::pair<const char*, void (MiscMenu::*)()> items[] = {
        {"Open game directory", &MiscMenu::Opengamedirectory1Click},
        {"Export selected", &MiscMenu::Exportselected1Click},
        {"Save chunks list", &MiscMenu::Savechunkslist1Click},
        {"Save Huffman codebits", &MiscMenu::SaveHuffmancodebits1Click},
    };
    for (const auto& [caption, handler] : items) {
        connect(addAction(caption), &QAction::triggered, this, handler);
    }
}

void MiscMenu::popupAtCentre(const QWidget& window)
{
    // Falls back from the window's screen to the primary screen, and with neither to the window's
    // own centre in global coordinates.
    const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
    const QPoint centre = screen != nullptr ? screen->geometry().center() : window.mapToGlobal(window.rect().center());
    // Subtracting half the size hint puts the menu's centre, not its corner, at that point.
    popup(centre - QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
}

// "Open game directory"
void MiscMenu::Opengamedirectory1Click()
{
    guarded([&] { services_.desktop.openFolder(fileDialogs_.od1.initialFolder); });
}

// "Export selected"
void MiscMenu::Exportselected1Click()
{
    const ChunkSelection selected = selection_();
    // Without a selected chunk there is nothing to export, so no dialog is shown.
    if (selected.chunk < 0) {
        services_.dialogs.error("Select an item");
        return;
    }
    const auto chosen = services_.dialogs.saveFile(fileDialogs_.exportDialog(selected.type));
    if (!chosen) {
        return;
    }
    // The busy cursor is shown only during the export itself, after the dialog has closed.
    const BusyCursor busy;
    guarded([&] { exportChunk(selected.type, selected.sources, *chosen); });
}

// "Save chunks list"
void MiscMenu::Savechunkslist1Click()
{
    if (const auto chosen = services_.dialogs.saveFile(fileDialogs_.sd3)) {
        guarded([&] { writeLinesAtomic(*chosen, chunksListText(document_.gameGraph(), document_.catalog())); });
    }
}

// "Save Huffman codebits"
void MiscMenu::SaveHuffmancodebits1Click()
{
    // Uses the same save dialog, sd3, as the chunks list.
    if (const auto chosen = services_.dialogs.saveFile(fileDialogs_.sd3)) {
        guarded([&] { writeLinesAtomic(*chosen, codebitsReport(document_.codes())); });
    }
}

void MiscMenu::guarded(const std::function<void()>& body)
{
    runHandler(services_.dialogs, log_, body);
}

} // namespace wolf::graph
