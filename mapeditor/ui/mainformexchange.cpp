// The main window's level exchange: Floedit level files, the level another
// running editor exported, and the level of a saved game.
#include "mainform.h"

#include "mapeditor/definitions/definitionschoice.h"

#include "common/files.h"
#include "common/ui/fixedpitchlist.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>

namespace wolf::maps {

namespace {

// While a saved game is shown, "EDIT" opens the entry list only.
constexpr const char* savedGameEditCaption = "entry list";
// Saved games come from games of 60 levels (Spear of Destiny's carry
// their own definitions file, chosen once).
constexpr int savedGameLevels = 60;

} // namespace

void TForm1::createExchangeControls()
{
    lev->setToolTip("Import this level from another BRAKMIR application");
    connect(fe, &QToolButton::clicked, this, &TForm1::feClick);
    connect(lev, &QToolButton::clicked, this, &TForm1::levClick);

    // The menu holds the items in their places; they get their commands here.
    save1 = PopupMenu1->findChild<QAction*>("save1");
    OpenSavegamefile1 = PopupMenu1->findChild<QAction*>("OpenSavegamefile1");
    connect(save1, &QAction::triggered, this, &TForm1::save1Click);
    connect(OpenSavegamefile1, &QAction::triggered, this, &TForm1::OpenSavegamefile1Click);
}

void TForm1::refreshExchangeControls()
{
    const SavedGame* saved = document_->savedGame();
    const bool mapShown = document_->isOpen() && saved == nullptr;
    fe->setEnabled(mapShown);
    // Any export, this editor's own included, can be taken back in.
    lev->setEnabled(mapShown && fileExists(workFolder_ / "map.lvl") && fileExists(workFolder_ / "mes"));
    save1->setEnabled(mapShown);
    OpenSavegamefile1->setEnabled(true);
    if (!saved) {
        if (edith->text() == savedGameEditCaption) {
            edith->setText("EDIT");
        }
        return;
    }
    edith->setText(savedGameEditCaption);
    // The map file's commands wait until a map file is opened again.
    lbx1->hide();
    Panel1->hide();
    SB6->hide();
    overviewButton->hide();
    bt8->setEnabled(false);
    restore->setEnabled(false);
    for (QAction* action : {Savelevellist1, Ignorefakefloorceilings1, Ch1, cnl}) {
        action->setEnabled(false);
    }
    SpeedButton6->setEnabled(false);
    setWindowTitle(QString::fromStdString(saved->caption()));
}

std::filesystem::path TForm1::gameFolder() const
{
    return document_->isOpen() ? document_->map().gameFolder() : OpenDialog1.initialFolder;
}

void TForm1::feClick()
{
    FileDialogOptions options;
    options.title = "Open Floedit level file";
    options.filter = "Floedit Levelfile (*.lvl)|*.lvl|All files(*.*)|*.*";
    options.initialFolder = gameFolder();
    const auto path = askOpen(options);
    if (path) {
        guarded([&] { document_->importFromFile(*path, [this] { showLevel(); }); });
    }
    refreshControls();
}

void TForm1::levClick()
{
    guarded([&] { document_->importFromOtherInstance([this] { showLevel(); }); });
    refreshControls();
}

void TForm1::save1Click()
{
    FileDialogOptions options;
    options.title = "Save Floedit levelfile";
    options.filter = "Enhanced Floedit levelfile (*.lvl)|*.lvl|All files(*.*)|*.*";
    options.defaultExtension = "lvl";
    options.confirmOverwrite = true;
    options.initialFolder = gameFolder();
    const auto path = services_.dialogs.saveFile(options);
    if (path) {
        guarded([&] { document_->exportLevel(*path); });
    }
}

void TForm1::OpenSavegamefile1Click()
{
    settleEditorChanges();
    if (document_->isOpen() && !document_->confirmDiscard()) {
        return;
    }
    // The next "Open Mapfile" opens the remembered map file at once.
    askAgain_ = false;
    FileDialogOptions options;
    options.title = "Open saved game";
    options.filter = "Savegamefil (savegam?.*)|savegam?.*|All files (*.*)|*.*";
    options.initialFolder = gameFolder();
    const auto path = askOpen(options);
    if (!path) {
        return;
    }
    guarded([&] {
        // A file without a level leaves the view as it was.
        if (!document_->openSavedGame(*path)) {
            return;
        }
        Memo1->hide();
        closeEditor();
        viewerPlaced_ = false;
        loadSavedGameResources(*path);
        showLevel();
    });
    refreshControls();
}

void TForm1::loadSavedGameResources(const std::filesystem::path& savePath)
{
    const bool early = document_->savedGame()->early;
    if (definitionsFile_.empty() || !fileExists(definitionsFile_)) {
        definitionsFile_ = dataFolder_ / definitionsFolderName / suggestDefinitions(savedGameLevels, early).fileName;
    }
    if (classesFile_.empty() || !fileExists(classesFile_)) {
        classesFile_ = dataFolder_ / definitionsFolderName / defaultClassesFile;
    }
    if (paletteFile_.empty() || !fileExists(paletteFile_)) {
        paletteFile_ = dataFolder_ / paletteFileFor(false);
    }
    // The page file of the game folder, with the remembered map file's
    // extension; never another folder's.
    const std::filesystem::path folder = rememberedMap_.empty() ? savePath.parent_path() : rememberedMap_.parent_path();
    const std::string extension = extensionOf(rememberedMap_.empty() ? savePath : rememberedMap_);
    const std::filesystem::path gameVswap = resolveCaseInsensitive(folder, "VSWAP" + extension);
    MapResourceFiles files{definitionsFile_,
                           classesFile_,
                           paletteFile_,
                           dataFolder_ / "fig.bmp",
                           fileExists(gameVswap) ? gameVswap : std::filesystem::path(),
                           true};
    resources_ = std::make_unique<MapResources>(
        files, [this](const std::string& text) { return services_.dialogs.confirm(text); },
        [this](int percent) { ProgressBar1->setValue(percent); });
    if (!resources_->pageProblem().empty()) {
        services_.dialogs.warn(resources_->pageProblem() + "\nThe map is shown with symbols only.");
    }
}

} // namespace wolf::maps
