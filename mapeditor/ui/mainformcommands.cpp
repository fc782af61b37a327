// The command handlers of the map editor's main window: each asks what it
// must, calls the map document and refreshes the controls from it.
#include "mainform.h"

#include "common/ui/gametestbutton.h"

#include "editingpart.h"
#include "magnifierwindow.h"
#include "overviewwindow.h"
#include "statisticspanel.h"
#include "view3dpart.h"

#include "mapeditor/definitions/definitionschoice.h"
#include "mapeditor/definitions/definitionsfile.h"
#include "mapeditor/document/mapdocumenttexts.h"
#include "mapeditor/mapfile/maptexts.h"

#include "common/files.h"
#include "common/helpcommand.h"
#include "common/ui/desktop.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/logwindow.h"
#include "common/ui/qimages.h"
#include "common/ui/qpaths.h"
#include "common/workfiles.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace wolf::maps {

namespace {

constexpr int scrollStep = tilePitch;
// The map view can be made this small; it scrolls.
constexpr int smallestView = 160;

} // namespace

void TForm1::refreshControls()
{
    const bool open = document_->isOpen();
    lbx1->setVisible(open);
    restore->setEnabled(open && document_->canRestore());
    bt8->setEnabled(open && document_->hasUnsavedChanges());
    testInGame->setEnabled(open);
    edith->setEnabled(false);
    undoButton->setEnabled(false);
    for (QAction* action : {Files1, Savelevellist1, Ignorefakefloorceilings1, Ch1, cnl}) {
        action->setEnabled(open);
    }
    Opengamedirectory1->setEnabled(open || !OpenDialog1.initialFolder.empty());
    SB6->setVisible(open && (document_->ignoresFloors() || !document_->level().floorsPresent));
    SB6->setText(open && document_->ignoresFloors() ? texts::floorButtonIgnoring : "Floors+ceilings");
    SB6->setToolTip(open
                        ? QString::fromStdString(document_->lastLoad().floorButtonHint.value_or(texts::floorButtonHint))
                        : texts::floorButtonHint);
    overviewButton->setVisible(open && (document_->level().width() > 64 || document_->level().height() > 64));
    overviewButton->setEnabled(resources_ != nullptr);
    SpeedButton6->setEnabled(open && resources_ != nullptr);
    if (open) {
        setWindowTitle(QString::fromStdString(document_->caption()));
    }
    refreshDefinitionsControls();
    refreshStatisticsControls();
    view3D->refreshControls();
    editing->refreshControls();
    refreshExchangeControls();
}

std::optional<std::filesystem::path> TForm1::askOpen(const FileDialogOptions& options)
{
    return services_.dialogs.openFile(options);
}

OpenFileDialog TForm1::openFileDialog()
{
    return [this](const OpenFileRequest& request) {
        FileDialogOptions options;
        options.title = request.title;
        options.filter = request.filter;
        options.initialFolder = request.initialFolder;
        options.fileName = request.fileName;
        return askOpen(options);
    };
}

// "Open Mapfile"
void TForm1::gmClick()
{
    leaveTraceMode();
    gm->setEnabled(false);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    auto finish = [this] {
        gm->setEnabled(true);
        ProgressBar1->hide();
        setDarkened(false);
        refreshControls();
    };
    settleEditorChanges();
    if (document_->isOpen() && !document_->confirmDiscard()) {
        finish();
        return;
    }
    setDarkened(true);
    if (!fileExists(rememberedMap_)) {
        askAgain_ = true;
    }
    std::filesystem::path chosen = rememberedMap_;
    if (askAgain_) {
        const auto answer = askOpen(OpenDialog1);
        if (!answer) {
            finish();
            return;
        }
        chosen = *answer;
    }
    guarded([&] { openMapFile(chosen); });
    // The attempt counts: a bad remembered file is not retried without a dialog.
    askAgain_ = true;
    finish();
}

void TForm1::openMapFile(const std::filesystem::path& path)
{
    document_->progress = [this](int percent) {
        ProgressBar1->setValue(percent);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    if (!document_->open(path)) {
        return;
    }
    closeEditor();
    view3D->levelReplaced();
    fitWindow_ = true;
    setRememberedFile(path);
    gm->setToolTip(toQString(document_->map().gameFolder()));
    SaveDialog1.initialFolder = document_->map().gameFolder();
    pageNote_.clear();
    showLevelList();
    loadResources(path);
    showLevelList(); // with what the panel says about the page file
    markingResourcesLoaded();
    showLevel();
    if (!ticker_.running()) {
        ticker_.start(services_.clock.milliseconds());
        Timer1->start();
    }
    document_->exportForOtherInstances();
}

void TForm1::loadResources(const std::filesystem::path& mapPath)
{
    const MapFile& map = document_->map();
    const OpenFileDialog dialog = openFileDialog();
    // The first opening without a dialog takes the remembered definitions
    // and palette only for the game they were chosen for; another game gets
    // the supplied files that suit it.
    const bool rememberedGame = isRememberedGame(mapPath);
    if (!askAgain_ && (definitionsFile_.empty() || !rememberedGame)) {
        definitionsFile_ =
            dataFolder_ / definitionsFolderName / suggestDefinitions(map.levelCount(), map.isMaptemp()).fileName;
    }
    if (!askAgain_ && classesFile_.empty()) {
        classesFile_ = dataFolder_ / definitionsFolderName / defaultClassesFile;
    }
    definitionsFile_ = chooseDefinitionsFile(
        {workFolder_, dataFolder_, map.levelCount(), map.isMaptemp(), definitionsFile_, askAgain_}, dialog);
    classesFile_ = chooseClassesFile(dataFolder_, classesFile_, askAgain_, dialog);
    // The definitions file tells Spear of Destiny from Wolfenstein anew.
    document_->setSpear(Definitions(readDefinitionsFile(definitionsFile_).lines).spear());
    if (paletteFile_.empty() || !fileExists(paletteFile_) || !rememberedGame) {
        paletteFile_ = dataFolder_ / paletteFileFor(document_->gameType().spear);
    }
    // Only the page file beside the map file belongs to its game, in any
    // letter case; without one the map shows symbols and the panel says so.
    const std::string vswapName = "VSWAP" + map.extension();
    const std::filesystem::path gameVswap = resolveCaseInsensitive(mapPath.parent_path(), vswapName);
    vswapFile_ = fileExists(gameVswap) ? gameVswap : std::filesystem::path();
    readResources();
    if (vswapFile_.empty()) {
        pageNote_ = "No " + vswapName + " beside the map file: symbols only.";
    }
}

void TForm1::readResources()
{
    MapResourceFiles files{definitionsFile_, classesFile_, paletteFile_, dataFolder_ / "fig.bmp", vswapFile_};
    resources_ = std::make_unique<MapResources>(
        files, [this](const std::string& text) { return services_.dialogs.confirm(text); },
        [this](int percent) { ProgressBar1->setValue(percent); });
    document_->setSpear(resources_->definitions().spear());
    statisticsPanel->definitionsChanged();
    if (!resources_->pageProblem().empty()) {
        services_.dialogs.warn(resources_->pageProblem() + "\nThe map is shown with symbols only.");
    }
    definitionsResourcesReplaced();
}

bool TForm1::isRememberedGame(const std::filesystem::path& mapPath) const
{
    if (!settingsAtStart_.existed()) {
        return false;
    }
    std::error_code error;
    const auto folder = std::filesystem::weakly_canonical(mapPath.parent_path(), error);
    const auto remembered = std::filesystem::weakly_canonical(settingsAtStart_.gameFolder(), error);
    // The game's files share one extension, in any letter case.
    return !error && folder == remembered
           && QString::fromStdString(extensionOf(mapPath))
                      .compare(QString::fromStdString(settingsAtStart_.gameExtension()), Qt::CaseInsensitive)
                  == 0;
}

void TForm1::showLevelList()
{
    // What opening found out about MAPHEAD stays in view until the next
    // opening or the level count panel.
    std::string message = document_->panelMessage();
    if (!pageNote_.empty()) {
        message += (message.empty() ? "" : "\n") + pageNote_;
    }
    Panel1->setText(QString::fromStdString(message));
    Panel1->setVisible(!message.empty());
    const QSignalBlocker quiet(lbx1);
    lbx1->setLines(levelListLines(document_->map().store()));
    lbx1->setCurrentRow(document_->currentListPosition());
}

void TForm1::showLevel()
{
    if (!resources_) {
        return;
    }
    resources_->painter().drawLevel(document_->level(), editing->shownLayer(), mapPicture_);
    refreshMarking();
    ++redrawCount_;
    shownPicture_ = toQImage(mapPicture_);
    Image1->setPixmap(QPixmap::fromImage(shownPicture_));
    Image1->resize(mapPicture_.width, mapPicture_.height);
    ScrollBox1->horizontalScrollBar()->setSingleStep(scrollStep);
    ScrollBox1->verticalScrollBar()->setSingleStep(scrollStep);
    layOut();
    if (Form7->isVisible()) {
        overviewClick();
    }
    if (Form12->isVisible()) {
        rebuildMagnifierSource();
    }
    refreshStatistics();
    view3D->refresh();
}

void TForm1::layOut()
{
    // The map view shows whole tiles: at most 64 of them each way, fewer
    // when the level is smaller; larger levels scroll.
    const LevelBuffer& level = document_->level();
    const int frame = 2 * ScrollBox1->frameWidth();
    const int shownWidth = std::min(level.width(), 64) * tilePitch + frame;
    const int shownHeight = std::min(level.height(), 64) * tilePitch + frame;
    const int bar = ScrollBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int viewWidth = shownWidth + (level.height() > 64 ? bar : 0);
    const int viewHeight = shownHeight + (level.width() > 64 ? bar : 0);
    // The view may be made smaller (it scrolls), never larger than the level.
    ScrollBox1->setMinimumSize(std::min(viewWidth, smallestView), std::min(viewHeight, smallestView));
    ScrollBox1->setMaximumSize(viewWidth, viewHeight);
    if (fitWindow_) {
        // Once per map file: the window keeps its size from level to level.
        fitWindow_ = false;
        const QSize wanted(viewWidth, viewHeight);
        ScrollBox1->setMinimumSize(wanted);
        layout()->activate();
        const QSize screen = this->screen() ? this->screen()->availableSize() : QSize(1920, 1080);
        const QSize border = frameGeometry().size() - geometry().size();
        const QSize fitted = minimumSizeHint().expandedTo(size()).boundedTo(screen - border);
        ScrollBox1->setMinimumSize(std::min(viewWidth, smallestView), std::min(viewHeight, smallestView));
        resize(fitted);
    }
    layOutEditor();
}

// the level list
void TForm1::lbx1Click()
{
    const int row = lbx1->currentRow();
    if (!document_->isOpen() || row < 0 || row == document_->currentListPosition()) {
        return;
    }
    guarded([&] {
        document_->chooseLevel(row);
        view3D->levelReplaced();
        // A discarded rename leaves the list too.
        showLevelList();
        markingLevelLoaded();
        levelTicks_ = 0;
        showLevel();
    });
    refreshControls();
}

// "Save Maps"
void TForm1::bt8Click()
{
    leaveTraceMode();
    guarded([&] {
        if (document_->save()) {
            showLevel();
        }
    });
    refreshControls();
}

// "Restore"
void TForm1::restoreClick()
{
    leaveTraceMode();
    guarded([&] {
        if (document_->restore()) {
            closeEditor();
            showLevelList();
            showLevel();
        }
    });
    refreshControls();
}

// "MISC.."
void TForm1::menuClick()
{
    const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    PopupMenu1->popup(area.center());
}

// "LOG"
void TForm1::SpeedButton4Click()
{
    Form2->showLog(log_.path());
}

// "Help"
void TForm1::Image5Click()
{
    guarded([&] {
        services_.desktop.startHelp(helpCommand({workFolder_, dataFolder_}, "help/brakmir.html"), workFolder_);
    });
}

// "Open game directory"
void TForm1::Opengamedirectory1Click()
{
    guarded([&] {
        services_.desktop.openFolder(document_->isOpen() ? document_->map().gameFolder() : OpenDialog1.initialFolder);
    });
}

// "Files"
void TForm1::Files1Click()
{
    OtherFiles others;
    if (resources_) {
        others.vswapLine = resources_->pageFileLine();
    }
    others.definitions = definitionsFile_.filename().string();
    others.palette = paletteFile_.filename().string();
    others.classes = classesFile_.filename().string();
    QStringList lines;
    for (const std::string& line : fileInformation(document_->map(), document_->level().planes(), others)) {
        lines << QString::fromStdString(line);
    }
    Memo1->setPlainText(lines.join('\n'));
    const int height = 14 * static_cast<int>(lines.size()) + 2 * Memo1->frameWidth() + 8;
    Memo1->setGeometry(leftPanel->width() + 4, 4, std::max(200, width() - leftPanel->width() - 8), height);
    Memo1->show();
    Memo1->raise();
}

// "Save level list"
void TForm1::Savelevellist1Click()
{
    FileDialogOptions options = SaveDialog1;
    options.title = "Save level list";
    const auto path = services_.dialogs.saveFile(options);
    if (path) {
        guarded([&] { document_->saveLevelList(*path); });
    }
}

// "Do/Don't Ignore floors+ceilings"
void TForm1::Ignorefakefloorceilings1Click()
{
    leaveTraceMode();
    guarded([&] { (void)document_->toggleIgnoreFloors(); });
    refreshControls();
}

// "Floors+ceilings"
void TForm1::SB6Click()
{
    leaveTraceMode();
    guarded([&] {
        if (document_->workWithFloors()) {
            showLevel();
        }
    });
    refreshControls();
}

// the timer `Timer1`, every 120 ms
void TForm1::Timer1Timer()
{
    if (ticker_.due(services_.clock.milliseconds())) {
        tick();
    }
}

void TForm1::tick()
{
    ++ticks_;
    // The fourth tick after choosing a level hands it to other instances.
    if (levelTicks_++ == 3 && document_->isOpen()) {
        guarded([&] { document_->exportForOtherInstances(); });
    }
    if (ticks_ == 7) {
        removeFileQuietly(workFolder_ / workfile::mapSignal);
    }
    // Shortly after a level was chosen its statistics are counted once more.
    if (levelTicks_ == 4 && document_->isOpen()) {
        statisticsPanel->countLevel();
    }
    blinkMarks();
    refreshControls();
}

} // namespace wolf::maps
