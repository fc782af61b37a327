// The main window's saved games: opening one, its definitions, classes,
// palette and page file, and the map file's controls while it shows.
#include "mainform.h"

#include "levelexchange.h"
#include "view3dpart.h"
#include "view3dwindow.h"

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

void TForm1::refreshExchangeControls()
{
    const SavedGame* saved = document_->savedGame();
    exchange->refreshControls(resources_ != nullptr, view3D->window().isVisible());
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

// "Open a Savegame file "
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
        view3D->levelReplaced();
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
