#pragma once

#include "grapheditor/chunks/chunktype.h"
#include "grapheditor/chunks/graphicsdocument.h"
#include "grapheditor/chunks/pictureimport.h"

#include "common/image.h"
#include "common/palette.h"
#include "common/programfolders.h"
#include "common/settings.h"
#include "common/ui/dialogs.h"
#include "common/ui/windowparts.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class QToolButton;

namespace wolf {
class Clock;
class Desktop;
class ElidingLabel;
class FixedPitchList;
class LogWindow;
class PaletteSwatch;
} // namespace wolf

namespace wolf::graph {

class ChunkPage;
class PicturePreview;

using Services = WindowServices;

// GRIMBOL's main window: the chunk list of the opened VGAGRAPH, previews of
// the selected chunk, and the commands that import, store, undo, save and
// restore.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(ProgramFolders folders, Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Proposes `file` for the first "Open file", as the remembered last file is.
    void setRememberedFile(const std::filesystem::path& file);

    const GraphicsDocument& document() const { return document_; }
    const Palette& paletteInUse() const { return palette_; }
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
    void spb2Click();
    void paletClick();
    void SpeedButton1Click();
    void inspalClick();
    void savClick();
    void restClick();
    void helpClick();
    void logClick();
    void sclClick();
    void Opengamedirectory1Click();
    void Exportselected1Click();
    void Savechunkslist1Click();
    void SaveHuffmancodebits1Click();
    void SpeedButton3Click();
    void cb1Change(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    QWidget* createLeftPanel();
    QWidget* createPages();
    void createDialogs();
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();

    // Runs a handler's body: a file problem ends the command with an error
    // box, anything else is shown and logged as an internal error.
    void guarded(const std::function<void()>& body);
    // Sets every list, caption, enabled and visible state from the document
    // and the window's flags.
    void refreshControls();
    void rebuildList(int select);

    int selectedChunk() const;
    ChunkType selectedType() const;
    std::string selectedLine() const;

    // The steps of the handlers.
    std::optional<std::filesystem::path> chooseGraphFile();
    std::optional<std::filesystem::path> chooseDictionary(const std::filesystem::path& graphFile);
    void choosePaletteAfterOpen(bool firstOpen, bool spearBefore);
    void loadPaletteFile(const std::filesystem::path& file);
    void showPalette(const Palette& palette, const std::string& name);
    void showPicture(int chunk);
    void redrawLastPicture();
    void showText(int chunk);
    void showOther(int chunk, ChunkType type);
    void clearImport();
    void showWrapping();
    void writeTransferNote();
    bool importFromFile(ChunkType type);
    bool importPictureFile(const std::filesystem::path& file);
    Bytes importData(int chunk, ChunkType type);
    void addItem(int choice);
    std::optional<Bytes> newItemData(int choice);
    void reselect(int chunk, int topRow);
    // After a change, undo or restore: selects `chunk` again and shows it as
    // the work copies now hold it, with the rebuild's status line.
    void showChangedChunk(int chunk, int topRow);
    // Opening another file: nothing of the previous file's chunks stays.
    void clearChunkViews();

    std::filesystem::path workFolder_;
    std::filesystem::path dataFolder_;
    Services services_;
    GraphicsDocument document_;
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
    QTabWidget* pc1 = nullptr;
    PicturePreview* img3 = nullptr;
    QLabel* Label10 = nullptr;
    PicturePreview* Img4 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QPlainTextEdit* memo1 = nullptr;
    QToolButton* spb2 = nullptr;
    ChunkPage* page3 = nullptr;
    QLabel* Label13 = nullptr;
    ElidingLabel* Label14 = nullptr;
    ElidingLabel* Label11 = nullptr;
    PaletteSwatch* img2 = nullptr;
    QLabel* Label9 = nullptr;
    QToolButton* palet = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* inspal = nullptr;
    QToolButton* itemin = nullptr;
    QToolButton* temp = nullptr;
    QToolButton* use = nullptr;
    QToolButton* undo = nullptr;
    QToolButton* scl = nullptr;
    QToolButton* sav = nullptr;
    QToolButton* rest = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QComboBox* cb1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    LogWindow* Form2 = nullptr;

    FileDialogOptions od1, od2, od3, od4, od5, od6, od7, od8, od9;
    FileDialogOptions sd1, sd2, sd3, sd4, sd5, sp1, op1;

    // The palette in use, its file remembered in wt.ini line 4.
    Palette palette_;
    std::filesystem::path rememberedPalette_;
    // The picture last drawn from the file, and the picture waiting for USE.
    std::optional<IndexedImage> shown_;
    int shownChunk_ = -1;
    std::optional<PictureImport> import_;
    std::string importName_;
    std::string transferLine_;

    std::filesystem::path rememberedFile_;
    int ticks_ = 0;
    bool openedBefore_ = false;
    bool experts_ = false;
    bool rearrangeAsked_ = false;
    bool otherInstance_ = false;
    bool useEnabled_ = false;
    bool fromAppEnabled_ = false;
    bool wrapped_ = true;
    bool filling_ = false;
};

} // namespace wolf::graph
