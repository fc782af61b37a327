#pragma once

#include "pageeditor/items/animation.h"
#include "pageeditor/items/itemview.h"
#include "pageeditor/items/pagemodel.h"
#include "pageeditor/media/pictureimport.h"

#include "common/palette.h"
#include "common/programfolders.h"
#include "common/settings.h"
#include "common/ui/dialogs.h"
#include "common/ui/editorwindow.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <span>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace wolf {
class Clock;
class ElidingLabel;
class GameTestButton;
class Desktop;
class ImageListBox;
class PcmPlayer;
class LogWindow;
class RandomSource;
} // namespace wolf

namespace wolf::page {

class DescriptionsPanel;
class PictureBox;
class PaletteTool;

// The outside world of the window: that of every editor, the random numbers
// the waveforms start from and the sound output.
struct Services : WindowServices {
    RandomSource& random;
    PcmPlayer& player;
};

// SELUNTA's main window: the walls, sprites and sounds of the opened page
// file in a list, the selected one enlarged with its details, and the panels
// that replace and add items.
class TForm1 : public EditorWindow {
    Q_OBJECT
public:
    TForm1(ProgramFolders folders, Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Proposes `file` for the first "Open vswap file", as the remembered game is.
    void setProposedFile(const std::filesystem::path& file);
    void openAtStart(const std::filesystem::path& file) override;

    const PageDocument& document() const { return model_.document(); }
    const ItemList& items() const { return model_.items(); }
    const Palette& currentPalette() const { return model_.palette(); }
    bool loading() const { return loading_; }
    PaletteTool* paletteTool() const { return Form3; }
    // Called while a load reads the list, after the window handled its events.
    void setLoadObserver(std::function<void(int percent)> observer) { loadObserver_ = std::move(observer); }

public slots:
    void opnClick();
    void Label7Click();
    void imglbxClick();
    void SelectAllClick();
    void spb3Click();
    void detailsClick();
    void Edit4Click();
    void SpeedButton2Click();
    void spe1Change(int level);
    void Image2Click(QPoint at);
    void Image2MouseMove(QPoint at);
    void Image3MouseMove(QPoint at);
    void sb3Click();
    void fromFileClick();
    void SpeedButton7Click();
    void useClick();
    void undoClick();
    void saveGameClick();
    void restoreGameClick();
    void Spb6Click();
    void addClick();
    void addCountChange(int count);
    void spgemClick();
    void gametypeClick();
    void OpenGameDirectoryClick();
    void Image1Click();
    void selogClick();
    void Timer1Timer();
    void spbt3Click();
    void DefinitionsClick();
    void descriptionsEdited();
    void descriptionsChosen(const std::filesystem::path& file);
    void descriptionsSaved(const std::filesystem::path& file);
    void AnimateClick();
    void backClick();
    void forwardClick();
    void patternClick(int frames, int step);
    void se1Change(int rate);
    void Timer2Timer();
    void Timer3Timer();
    void Sb2Click();
    void Sb4Click();
    void playImportClick();

protected:
    bool FormCloseQuery() override;
    bool hasUnsavedWork() const override;
    void FormClose() override;
    ToolLog& handlerLog() override { return model_.document().log(); }

private:
    void createControls();
    QWidget* createToolRow();
    QWidget* createDetailsPanel();
    QWidget* createEditPanel();
    QWidget* createExpertPanel();
    void FormCreate();
    void refreshControls();
    void setOpenedLook(bool opened);
    // A stopped load leaves the window as before any open.
    void showNotOpened();
    // After a change: the game file, its new size and " bytes".
    void showChangedCaption();

    // The steps of an open.
    std::optional<std::filesystem::path> chooseGameFile();
    // On the first open the remembered descriptions and palette files are
    // taken without asking.
    std::filesystem::path chooseDescriptions(const std::filesystem::path& gameFile, bool first);
    std::filesystem::path choosePalette(bool first);
    // Reads the work copy and the list with progress; false when stopped.
    bool readList();
    void fillList();
    // The Spear flag and the level range follow the descriptions.
    void applyDescriptions();
    void reloadKeepingSelection();

    void showItem();
    void showDetails();
    // The edit panel's preview and "USE" follow the current item's kind.
    void showImportPreview();

    void play(std::span<const std::uint8_t> samples, std::int64_t length);
    void stopPlaying();
    QWidget* createAnimationPanel();
    void showPointer(int pointer);

    std::filesystem::path workFolder_;
    std::filesystem::path dataFolder_;
    Services services_;
    PageModel model_;
    SharedSettings settingsAtStart_;

    ItemView view_;
    Animation animation_;

    PictureImporter importer_;

    std::filesystem::path proposedFile_;
    bool firstOpen_ = true;
    bool stop_ = false;
    bool loading_ = false;
    bool editMode_ = false;
    bool background_ = false;
    bool hex_ = false;
    bool detailsShown_ = false;
    bool imagesShown_ = true;
    bool experts_ = false;
    bool spear_ = false;
    int startTicks_ = 0;
    std::uint64_t playStart_ = 0;
    double playSpeed_ = 0; // marker pixels per millisecond
    std::function<void(int)> loadObserver_;

    FileDialogOptions od1;
    FileDialogOptions paletteDialog;
    FileDialogOptions descriptionsDialog;
    FileDialogOptions pictureDialog;
    FileDialogOptions soundDialog;
    FileDialogOptions exportDialog;

    // Controls, named as the window's parts are.
    QToolButton* opn = nullptr;
    QToolButton* spbt3 = nullptr;
    QToolButton* selog = nullptr;
    QToolButton* Image1 = nullptr;
    QToolButton* Spb6 = nullptr;
    QToolButton* gametype = nullptr;
    QMenu* miscMenu = nullptr;
    QAction* definitions = nullptr;
    DescriptionsPanel* Panel7 = nullptr;
    QToolButton* Label7 = nullptr;
    QProgressBar* progress = nullptr;
    QWidget* toolRow = nullptr;
    QWidget* rightColumn = nullptr;
    QToolButton* spgem = nullptr;
    QToolButton* details = nullptr;
    QToolButton* spb3 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QSpinBox* spe1 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLabel* Shape3 = nullptr;
    QToolButton* sb3 = nullptr;
    GameTestButton* testInGame = nullptr;
    ImageListBox* imglbx = nullptr;
    PictureBox* Image2 = nullptr;
    PictureBox* Image3 = nullptr;
    QLabel* st1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label6 = nullptr;
    QStackedWidget* mediaRow = nullptr;
    QWidget* Panel2 = nullptr;
    QToolButton* Animate = nullptr;
    QToolButton* back = nullptr;
    QToolButton* forward = nullptr;
    QToolButton* pacmen = nullptr;
    QToolButton* superguards = nullptr;
    QToolButton* guards = nullptr;
    QSpinBox* se1 = nullptr;
    QWidget* Panel1 = nullptr;
    QToolButton* Sb2 = nullptr;
    QToolButton* Sb4 = nullptr;
    QWidget* Panel4 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QToolButton* Edit4 = nullptr;
    QWidget* Panel5 = nullptr;
    QToolButton* fromFile = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* use = nullptr;
    QToolButton* undo = nullptr;
    QCheckBox* tight = nullptr;
    PictureBox* Image4 = nullptr;
    QToolButton* playImport = nullptr;
    ElidingLabel* source = nullptr;
    QLabel* Label12 = nullptr;
    QWidget* Panel6 = nullptr;
    QToolButton* saveGame = nullptr;
    QToolButton* restoreGame = nullptr;
    QWidget* Panel8 = nullptr;
    QToolButton* add = nullptr;
    QSpinBox* addCount = nullptr;
    QLabel* addLabel = nullptr;
    QToolButton* undo2 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;
    LogWindow* Form2 = nullptr;
    PaletteTool* Form3 = nullptr;
};

} // namespace wolf::page
