// The command handlers of the map editor's main window: each asks what it
// must, calls the map document and refreshes the controls from it.
#include "mainform.h"

#include "magnifierwindow.h"
#include "overviewwindow.h"

#include "mapeditor/definitions/definitionschoice.h"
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

} // namespace

void TForm1::refreshControls()
{
    const bool open = document_->isOpen();
    lbx1->setVisible(open);
    restore->setEnabled(open && document_->canRestore());
    bt8->setEnabled(open && document_->hasUnsavedChanges());
    edith->setEnabled(false);
    undoButton->setEnabled(false);
    view3d->setEnabled(false);
    lev->setEnabled(false);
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
    refreshView3DControls();
    refreshEditorControls();
    refreshExchangeControls();
}

std::optional<std::filesystem::path> TForm1::askOpen(const FileDialogOptions& options)
{
    return services_.dialogs.openFile(options);
}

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
    setRememberedFile(path);
    gm->setToolTip(toQString(document_->map().gameFolder()));
    SaveDialog1.initialFolder = document_->map().gameFolder();
    log_.startRun(path);
    showLevelList();
    loadResources(path);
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
    const OpenFileDialog dialog = [this](const OpenFileRequest& request) {
        FileDialogOptions options;
        options.title = request.title;
        options.filter = request.filter;
        options.initialFolder = request.initialFolder;
        options.fileName = request.fileName;
        return askOpen(options);
    };
    // The first opening without remembered choices takes the supplied files
    // that suit the map file; later openings ask.
    if (!askAgain_ && definitionsFile_.empty()) {
        definitionsFile_ =
            workFolder_ / definitionsFolderName / suggestDefinitions(map.levelCount(), map.isMaptemp()).fileName;
    }
    if (!askAgain_ && classesFile_.empty()) {
        classesFile_ = workFolder_ / definitionsFolderName / defaultClassesFile;
    }
    definitionsFile_ =
        chooseDefinitionsFile({workFolder_, map.levelCount(), map.isMaptemp(), definitionsFile_, askAgain_}, dialog);
    classesFile_ = chooseClassesFile(workFolder_, classesFile_, askAgain_, dialog);
    const bool spear = document_->gameType().spear;
    if (paletteFile_.empty() || !fileExists(paletteFile_)) {
        paletteFile_ = workFolder_ / paletteFileFor(spear);
    }
    // The page file of the map file's game, else the remembered one.
    const std::filesystem::path gameVswap = mapPath.parent_path() / ("VSWAP" + map.extension());
    if (fileExists(gameVswap)) {
        vswapFile_ = gameVswap;
    }
    MapResourceFiles files{definitionsFile_, classesFile_, paletteFile_, workFolder_ / "fig.bmp", vswapFile_};
    resources_ = std::make_unique<MapResources>(
        files, [this](const std::string& text) { return services_.dialogs.confirm(text); },
        [this](int percent) { ProgressBar1->setValue(percent); });
    statisticsDefinitionsChanged();
    if (!resources_->pageProblem().empty()) {
        services_.dialogs.warn(resources_->pageProblem() + "\nThe map is shown with symbols only.");
    }
    definitionsResourcesReplaced();
}

void TForm1::showLevelList()
{
    // What opening found out about MAPHEAD stays in view until the next
    // opening or the level count panel.
    Panel1->setText(QString::fromStdString(document_->panelMessage()));
    Panel1->setVisible(!document_->panelMessage().empty());
    const QSignalBlocker quiet(lbx1);
    lbx1->setLines(levelListLines(document_->map().store()));
    lbx1->setCurrentRow(document_->currentListPosition());
}

void TForm1::showLevel()
{
    if (!resources_) {
        return;
    }
    resources_->painter().drawLevel(document_->level(), shownLayer(), mapPicture_);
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
    refresh3DView();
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
    ScrollBox1->setFixedSize(viewWidth, viewHeight);
    const QSize screen = this->screen() ? this->screen()->availableSize() : QSize(1920, 1080);
    resize(std::min(leftPanel->width() + viewWidth + 4, screen.width()),
           std::min(std::max(viewHeight, 577), screen.height()));
    layOutEditor();
}

void TForm1::lbx1Click()
{
    const int row = lbx1->currentRow();
    if (!document_->isOpen() || row < 0 || row == document_->currentListPosition()) {
        return;
    }
    guarded([&] {
        document_->chooseLevel(row);
        markingLevelLoaded();
        levelTicks_ = 0;
        showLevel();
    });
    refreshControls();
}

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

void TForm1::restoreClick()
{
    leaveTraceMode();
    guarded([&] {
        if (document_->restore()) {
            showLevelList();
            showLevel();
        }
    });
    refreshControls();
}

void TForm1::menuClick()
{
    const QRect area = screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 600);
    PopupMenu1->popup(area.center());
}

void TForm1::SpeedButton4Click()
{
    Form2->showLog(log_.path());
}

void TForm1::Image5Click()
{
    guarded([&] { services_.desktop.startHelp(helpCommand(workFolder_, "help/brakmir.html"), workFolder_); });
}

void TForm1::Opengamedirectory1Click()
{
    guarded([&] {
        services_.desktop.openFolder(document_->isOpen() ? document_->map().gameFolder() : OpenDialog1.initialFolder);
    });
}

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

void TForm1::Savelevellist1Click()
{
    FileDialogOptions options = SaveDialog1;
    options.title = "Save level list";
    const auto path = services_.dialogs.saveFile(options);
    if (path) {
        guarded([&] { document_->saveLevelList(*path); });
    }
}

void TForm1::Ignorefakefloorceilings1Click()
{
    leaveTraceMode();
    guarded([&] { (void)document_->toggleIgnoreFloors(); });
    refreshControls();
}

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
        countStatistics();
    }
    blinkMarks();
    refreshControls();
}

} // namespace wolf::maps
