#pragma once

#include "graphdialogs.h"

#include "grapheditor/chunks/chunkexport.h"
#include "grapheditor/chunks/graphicsdocument.h"

#include "common/ui/windowparts.h"

#include <QMenu>

#include <functional>

namespace wolf::graph {

// The selected chunk as "Export selected" writes it; chunk -1 for none.
struct ChunkSelection {
    int chunk = -1;
    ChunkType type = ChunkType::None;
    ExportSources sources;
};

// The menu "MISC" `PopupMenu1`: "Open game directory", "Export selected",
// "Save chunks list" and "Save Huffman codebits". It reads the document and
// asks the window for the selection; files are written by the core.
class MiscMenu : public QMenu {
    Q_OBJECT
public:
    MiscMenu(const GraphicsDocument& document, ToolLog& log, GraphDialogs& fileDialogs, const WindowServices& services,
             std::function<ChunkSelection()> selection, QWidget* parent);

    // Shows the menu at the centre of the screen `window` is on.
    void popupAtCentre(const QWidget& window);

public slots:
    void Opengamedirectory1Click();
    void Exportselected1Click();
    void Savechunkslist1Click();
    void SaveHuffmancodebits1Click();

private:
    void guarded(const std::function<void()>& body);

    const GraphicsDocument& document_;
    ToolLog& log_;
    GraphDialogs& fileDialogs_;
    WindowServices services_;
    std::function<ChunkSelection()> selection_;
};

} // namespace wolf::graph
