#pragma once

#include "mapeditor/definitions/definitionschoice.h"
#include "mapeditor/document/mapdocument.h"
#include "mapeditor/edit/leveleditor.h"
#include "mapeditor/render3d/viewgeometry.h"
#include "mapeditor/view/mapresources.h"

#include "mappartcontext.h"

#include "common/programfolders.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/ticker.h"
#include "common/toollog.h"
#include "common/ui/dialogs.h"
#include "common/ui/editorwindow.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

class QLabel;
class QMouseEvent;
class QMenu;
class QAction;
class QPlainTextEdit;
class QProgressBar;
class QScrollArea;
class QTimer;
class QToolButton;

namespace wolf {
class Clock;
class Desktop;
class FixedPitchList;
class GameTestButton;
struct GameTestRequest;
class LogWindow;
} // namespace wolf

namespace wolf::maps {

class ClassesWindow;
class CodePreviewLabel;
class CompressionWindow;
class DefinitionsEditor;
class EditingPart;
class LevelStructurePanel;
class MarkingPanel;
class MagnifierWindow;
class OverviewWindow;
class SizePrompt;
class LevelExchange;
class TileInformationPanel;
struct UsedCodes;
class StatisticsPanel;
class View3DPart;

// The outside world of the window: that of every editor and the random
// source of the level store.
struct Services : WindowServices {
    RandomSource& random;
};

// BRAKMIR's main window: the map file's level list, the map view of the
// chosen level, and the commands of the level store. It keeps the document,
// the resources and the layout, and wires its parts: marking (MarkingPanel),
// editing (EditingPart), statistics (StatisticsPanel), the 3D view
// (View3DPart) and the level exchange (LevelExchange).
class TForm1 : public EditorWindow {
    Q_OBJECT
public:
    TForm1(ProgramFolders folders, Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Proposes `file` for the first "Open Mapfile", as the remembered map file is.
    void setRememberedFile(const std::filesystem::path& file);
    void openAtStart(const std::filesystem::path& file) override;

    const MapDocument& document() const { return *document_; }
    // The document itself, for the editing tools that change the level.
    MapDocument& document() { return *document_; }
    const MapResources* resources() const { return resources_.get(); }
    // The map view's picture of the level shown.
    const RgbImage& mapPicture() const { return mapPicture_; }
    int redrawCount() const { return redrawCount_; }

    // Recounts the level shown for the summary labels and refreshes the
    // statistics window while it shows. The editing tools call it after every
    // change of the level (paint, cut, paste, undo).
    void refreshStatistics();
    // The definitions editor opened or closed: while it is open the report
    // lists every value on a line of its own.
    void setStatisticsDetailed(bool detailed);
    // The editor of the level, once EDIT opened it.
    const LevelEditor& editor() const;

public slots:
    void gmClick();
    void lbx1Click();
    void bt8Click();
    void restoreClick();
    void menuClick();
    void SpeedButton4Click();
    void Image5Click();
    void Opengamedirectory1Click();
    void Files1Click();
    void Savelevellist1Click();
    void Ch1Click();
    void cnlClick();
    void Image17Click();
    void execClick();
    void Ignorefakefloorceilings1Click();
    void SB6Click();
    void overviewClick();
    void SpeedButton6Click();
    void Edit9Click();
    void EditClassestxt1Click();
    void DefinsClick();
    void ClassesClick();
    void Statisticsforthemod1Click();
    void savelevelstatistics1Click();
    void OpenSavegamefile1Click();
    // The timer's wake-up: runs the tick's duties when the clock says a
    // tick is due.
    void Timer1Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool FormCloseQuery() override;
    bool hasUnsavedWork() const override { return document_->isOpen() && document_->hasUnsavedChanges(); }
    void FormClose() override;
    ToolLog& handlerLog() override { return log_; }

private:
    void createControls();
    void createTestInGame();
    // "Test from here": the level as edited, the player on the tile last
    // clicked, facing `facing`.
    std::optional<GameTestRequest> testFromHere(Facing facing);
    void createMenu();
    void FormCreate();
    void writeSettings();
    // What the window's parts read and report through.
    MapPartContext partContext();
    void refreshControls();
    void setDarkened(bool dark);
    void openMapFile(const std::filesystem::path& path);
    void loadResources(const std::filesystem::path& mapPath);
    // The map file is of the game wt.ini remembered at start-up.
    bool isRememberedGame(const std::filesystem::path& mapPath) const;
    void showLevel();
    void showLevelList();
    void createWindows();
    void showTileInformation(int pixelX, int pixelY);
    void mapMouseMoved(QPoint at, bool buttonHeld);
    void rebuildMagnifierSource();
    void tick();
    void resizeLevel(int width, int height);
    void changeLevelCount();
    void layOut();
    std::optional<std::filesystem::path> askOpen(const FileDialogOptions& options);
    // The definitions and classes choices ask through the window's dialogs.
    OpenFileDialog openFileDialog();
    void connectDefinitionsWindows();
    void refreshDefinitionsControls();
    void definitionsChanged();
    void definitionsResourcesReplaced();
    void classesSaved(const std::filesystem::path& file);
    UsedCodes usedCodes() const;
    void createStatisticsControls();
    void refreshStatisticsControls();
    void setViewColours(int floor, int ceiling);
    void saveViewColours();
    void createEditor();
    // Leaves the editor: its panels close, the map shows the walls again.
    void closeEditor();
    // Before another file replaces the level: "Keep the changes?" of the
    // editor's unsaved changes.
    void settleEditorChanges();
    void layOutEditor();
    // The level title was edited in the editor panel.
    void changeTitle(const std::string& title);
    // The tiles changed by the editor are drawn again, and the views that
    // follow the level.
    void tilesChanged(const std::vector<TilePos>& tiles);
    // The definitions editor, when it shows, shows the entry pointed at or
    // picked in the map.
    void showInDefinitions(int entry, char kind);
    void showClickedEntry(TilePos tile);
    // The floor view marks the tiles of the structure chosen in its list.
    void refreshMarkView();
    void readResources();
    void redrawTiles(const std::vector<TilePos>& tiles);
    // Marking and tracing (mainformmarking.cpp).
    QWidget* createMarkingPanel();
    void markingResourcesLoaded();
    void markingLevelLoaded();
    void refreshMarking();
    void blinkMarks();
    bool markingMousePress(const QMouseEvent& press);
    // Ends trace mode and shows the level again, before a command stores,
    // saves, exports or replaces it.
    void leaveTraceMode();
    void refreshExchangeControls();
    void loadSavedGameResources(const std::filesystem::path& savePath);
    std::filesystem::path gameFolder() const;

    std::filesystem::path workFolder_;
    std::filesystem::path dataFolder_;
    Services services_;
    ToolLog log_;
    std::unique_ptr<MapDocument> document_;
    std::unique_ptr<MapResources> resources_;
    SharedSettings settingsAtStart_;
    RgbImage mapPicture_;
    QImage shownPicture_;
    QPoint lastMouse_;
    int redrawCount_ = 0;

    QToolButton* gm = nullptr;
    QToolButton* bt8 = nullptr;
    GameTestButton* testInGame = nullptr;
    // Where the player starts for "Test from here".
    std::optional<TilePos> lastClicked_;
    QToolButton* restore = nullptr;
    QToolButton* edith = nullptr;
    QToolButton* menu = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* Image5 = nullptr;
    QToolButton* SB6 = nullptr;
    QToolButton* undoButton = nullptr;
    QToolButton* view3d = nullptr;
    QToolButton* overviewButton = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* Defins = nullptr;
    QToolButton* Classes = nullptr;
    CodePreviewLabel* indx = nullptr;
    TileInformationPanel* tileFields = nullptr;
    FixedPitchList* lbx1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Panel1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QWidget* leftPanel = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QTimer* Timer1 = nullptr;
    LogWindow* Form2 = nullptr;
    OverviewWindow* Form7 = nullptr;
    SizePrompt* sizePrompt = nullptr;
    CompressionWindow* compressionWindow = nullptr;
    MagnifierWindow* Form12 = nullptr;
    LevelStructurePanel* Panel7 = nullptr;
    DefinitionsEditor* Form5 = nullptr;
    ClassesWindow* Form9 = nullptr;
    // The window is fitted to the map view once after opening a map file.
    bool fitWindow_ = false;
    MarkingPanel* markingPanel = nullptr;
    StatisticsPanel* statisticsPanel = nullptr;
    View3DPart* view3D = nullptr;
    LevelExchange* exchange = nullptr;

    QAction* Opengamedirectory1 = nullptr;
    QAction* Files1 = nullptr;
    QAction* Savelevellist1 = nullptr;
    QAction* Ch1 = nullptr;
    QAction* cnl = nullptr;
    QAction* Ignorefakefloorceilings1 = nullptr;
    QAction* Edit9 = nullptr;
    QAction* EditClassestxt1 = nullptr;
    QAction* Statisticsforthemod1 = nullptr;
    QAction* savelevelstatistics1 = nullptr;
    QAction* OpenSavegamefile1 = nullptr;

    FileDialogOptions OpenDialog1;
    FileDialogOptions SaveDialog1;
    std::filesystem::path rememberedMap_;
    std::filesystem::path definitionsFile_;
    std::filesystem::path classesFile_;
    std::filesystem::path paletteFile_;
    std::filesystem::path vswapFile_;
    // What the message panel says about the page file (none beside the map).
    std::string pageNote_;
    bool askAgain_ = false;
    Ticker ticker_{120};
    int ticks_ = 0;
    int levelTicks_ = 0;

    EditingPart* editing = nullptr;
};

} // namespace wolf::maps
