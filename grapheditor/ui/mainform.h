#pragma once

#include "graphdialogs.h"

#include "grapheditor/chunks/chunktype.h"
#include "grapheditor/chunks/exchangefiles.h"
#include "grapheditor/chunks/graphicsdocument.h"
#include "grapheditor/chunks/pendingimport.h"

#include "common/image.h"
#include "common/palette.h"
#include "common/programfolders.h"
#include "common/settings.h"
#include "common/ui/editorwindow.h"

#include <filesystem>
#include <optional>

class QLabel;
class QTimer;
class QToolButton;

namespace wolf {
class FixedPitchList;
class GameTestButton;
class LogWindow;
} // namespace wolf

namespace wolf::graph {

class AddItemBox;
class MiscMenu;
class PalettePanel;
class PreviewPages;
struct ChunkSelection;

using Services = WindowServices;

// GRIMBOL's main window: the chunk list of the opened VGAGRAPH, previews of
// the selected chunk, and the commands that import, store, undo, save and
// restore.
class TForm1 : public EditorWindow {
    Q_OBJECT
public:
    TForm1(ProgramFolders folders, Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Proposes `file` for the first "Open file", as the remembered last file is.
    void setRememberedFile(const std::filesystem::path& file);
    void openAtStart(const std::filesystem::path& file) override;

    const GraphicsDocument& document() const { return document_; }
    const Palette& paletteInUse() const;
    bool otherInstanceSeen() const { return otherInstance_; }

public slots:
    void Timer1Timer();
    void Timer2Timer();
    void openClick();
    void lb1Click();
    void iteminClick();
    void tempClick();
    void useClick();
    void undoClick();
    void memo1Change();
    void inspalClick();
    void savClick();
    void restClick();
    void helpClick();
    void logClick();
    void sclClick();

protected:
    bool hasUnsavedWork() const override { return document_.changeCount() > 0; }
    void FormClose() override;
    ToolLog& handlerLog() override { return document_.log(); }

private:
    void createControls();
    QWidget* createLeftPanel();
    void connectControls();
    void FormCreate();

    // Sets every list, caption, enabled and visible state from the document
    // and the window's flags.
    void refreshControls();
    void rebuildList(int select);

    int selectedChunk() const;
    ChunkType selectedType() const;
    std::string selectedLine() const;
    ChunkSelection selection() const;

    // The steps of the handlers.
    std::optional<std::filesystem::path> chooseGraphFile();
    void showPicture(int chunk);
    void redrawLastPicture();
    void showText(int chunk);
    void showOther(int chunk, ChunkType type);
    void clearImport();
    bool importFromFile(ChunkType type);
    bool importPictureFile(const std::filesystem::path& file);
    void addItem(ChunkType category);
    std::optional<Bytes> newItemData(ChunkType category);
    // After a change, undo or restore: selects `chunk` again and shows it as
    // the work copies now hold it, with the rebuild's status line.
    void showChangedChunk(int chunk, int topRow);
    // Opening another file: nothing of the previous file's chunks stays.
    void clearChunkViews();

    std::filesystem::path workFolder_;
    std::filesystem::path dataFolder_;
    Services services_;
    GraphicsDocument document_;
    ExchangeFiles exchange_;
    SharedSettings settingsAtStart_;

    // Controls, named as the window's parts are.
    QToolButton* open = nullptr;
    QToolButton* help = nullptr;
    QToolButton* logButton = nullptr;
    QLabel* pictureNumber = nullptr;
    QLabel* textNumber = nullptr;
    QLabel* otherNumber = nullptr;
    QWidget* leftPanel = nullptr;
    FixedPitchList* lb1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    PreviewPages* pages_ = nullptr;
    PalettePanel* palettePanel_ = nullptr;
    QToolButton* inspal = nullptr;
    QToolButton* itemin = nullptr;
    QToolButton* temp = nullptr;
    QToolButton* use = nullptr;
    QToolButton* undo = nullptr;
    QToolButton* scl = nullptr;
    QToolButton* sav = nullptr;
    QToolButton* rest = nullptr;
    GameTestButton* testInGame = nullptr;
    AddItemBox* addBox_ = nullptr;
    MiscMenu* PopupMenu1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    LogWindow* Form2 = nullptr;

    GraphDialogs dialogs_;

    // The picture last drawn from the file, and the chunk waiting for USE.
    std::optional<IndexedImage> shown_;
    int shownChunk_ = -1;
    PendingImport pending_;

    std::filesystem::path rememberedFile_;
    int ticks_ = 0;
    bool openedBefore_ = false;
    bool rearrangeAsked_ = false;
    bool otherInstance_ = false;
    bool useEnabled_ = false;
    bool fromAppEnabled_ = false;
    bool filling_ = false;
};

} // namespace wolf::graph
