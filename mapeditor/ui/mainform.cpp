/*
 * The map editor's main window. It builds the left button panel, the scrolled map picture, the
 * read-only memo and the marking panel, and creates the popup menu whose items call its handlers.
 * The shared settings file gives the remembered game folder, map file and file paths, and these
 * are written back on close. A `MapDocument`, made in the constructor with the work folder and the
 * log, holds the open map; the parts reach it through `partContext`. Mouse presses on the map
 * picture go first to marking, then to the editing part, and only then update the pointer, the 3D
 * view and the clicked tile.
 */
#include "mainform.h"

#include "codepreviewlabel.h"
#include "editingpart.h"
#include "levelexchange.h"
#include "tileinformationpanel.h"
#include "view3dpart.h"

#include "common/error.h"
#include "common/files.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/gametestbutton.h"
#include "common/ui/handlerguard.h"
#include "common/ui/logwindow.h"
#include "common/ui/speedbutton.h"
#include "common/ui/windowlook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace wolf::maps {

namespace {

constexpr int leftPanelWidth = 156;
// Added to the starting window width in `FormCreate`.
constexpr int editorPanelWidth = 222;
// A level list entry: the number in 4, a space and the 16-character name.
constexpr int levelEntryLength = 21;

// A button of the left panel: as wide as the panel.
QToolButton* panelButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {})
{
    // The caption and hint are passed on to `speedButton`; only the size policy is added here.
    QToolButton* button = speedButton(parent, name, caption, hint);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

// `log_` and `document_` read `workFolder_`, not `folders.work`, which has already been moved.
// This relies on `workFolder_` being declared before them.
TForm1::TForm1(ProgramFolders folders, Services services, QWidget* parent)
    : EditorWindow(services.dialogs, parent)
    , workFolder_(std::move(folders.work))
    , dataFolder_(std::move(folders.data))
    , services_(services)
    , log_(workFolder_ / "maplog.txt", services.clock)
    , document_(std::make_unique<MapDocument>(MapWorkspace{workFolder_, &log_}, services.dialogs, services.random))
{
    setObjectName("Form1");
    // The controls must exist first, because `FormCreate` sets values on `gm`, `ProgressBar1`,
    // `Image1` and the others.
    createControls();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    // The menu comes first, because `LevelExchange` looks up its items in `PopupMenu1` when it is
    // built.
    createMenu();
    leftPanel = new QWidget(this);
    leftPanel->setFixedWidth(leftPanelWidth);
    gm = panelButton(leftPanel, "gm", "Open Mapfile", "Open a GAMEMAPS file");
    bt8 = panelButton(leftPanel, "bt8", "Save Maps", "Save maps");
    createTestInGame();
    restore = panelButton(leftPanel, "restore", "Restore", "Restore maps from backup");
    edith = panelButton(leftPanel, "edith", "EDIT", "Opens the editor part");
    menu = panelButton(leftPanel, "menu", "MISC..", "Miscellaneous actions");
    SpeedButton4 = panelButton(leftPanel, "SpeedButton4", "LOG");
    Image5 = panelButton(leftPanel, "Image5", "Help", "Help");
    Defins = panelButton(leftPanel, "Defins", "Defins", "Open a definition file");
    Classes = panelButton(leftPanel, "Classes", "Classes", "Open a classes file");
    // Needs `document_`, which is already made, and `PopupMenu1` from `createMenu`.
    exchange = new LevelExchange(partContext(), *document_, workFolder_, leftPanel, PopupMenu1);
    SB6 = panelButton(leftPanel, "SB6", "Floors+ceilings");
    undoButton = panelButton(leftPanel, "UNDO", "UNDO");
    view3d = panelButton(leftPanel, "view3d", "3D View");
    overviewButton = panelButton(leftPanel, "Overview", "Overview");
    SpeedButton6 = panelButton(leftPanel, "SpeedButton6", "Magnifier", "Magnified 2.5 times");
    // Checkable, so the button shows whether the magnifier is on.
    SpeedButton6->setCheckable(true);
    tileFields = new TileInformationPanel(leftPanel);
    ProgressBar1 = new QProgressBar(leftPanel);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    Panel1 = new QLabel(leftPanel);
    Panel1->setObjectName("Panel1");
    Panel1->setWordWrap(true);
    lbx1 = new FixedPitchList(leftPanel);
    lbx1->setObjectName("lbx1");
    // Wide enough for a level's number and its 16-character name.
    const int listWidth = lbx1->fontMetrics().horizontalAdvance(QString(levelEntryLength, 'W'))
                          + lbx1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * lbx1->frameWidth() + 12;
    // For example, a list that needs 140 pixels leaves the panel at 156, while one that needs 200
    // widens it to 200.
    leftPanel->setFixedWidth(std::max(leftPanelWidth, listWidth));

    auto* column = new QVBoxLayout(leftPanel);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    // Puts two widgets side by side with the same 2-pixel spacing as the column.
    auto pair = [](QWidget* a, QWidget* b) {
        auto* layout = new QHBoxLayout;
        layout->setSpacing(2);
        layout->addWidget(a);
        layout->addWidget(b);
        return layout;
    };
    column->addWidget(gm);
    column->addLayout(pair(SpeedButton4, Image5));
    column->addWidget(menu);
    column->addLayout(pair(Defins, Classes));
    // Pairs of buttons, so the panel fits a laptop's screen.
    column->addLayout(pair(bt8, restore));
    column->addWidget(testInGame);
    column->addLayout(pair(edith, undoButton));
    column->addLayout(pair(exchange->otherInstanceButton(), exchange->fileButton()));
    column->addWidget(SB6);
    column->addLayout(pair(view3d, SpeedButton6));
    column->addWidget(overviewButton);
    column->addWidget(ProgressBar1);
    column->addWidget(Panel1);
    // A stretch of 1 gives the level list all the height the other rows leave.
    column->addWidget(lbx1, 1);
    // The picture of the code pointed at, above the fields that name it.
    indx = new CodePreviewLabel(leftPanel);
    column->addWidget(indx, 0, Qt::AlignHCenter);
    column->addWidget(tileFields);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    Image1 = new QLabel;
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tracking sends move events even with no button held, so the filter sees the pointer at all
    // times.
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    ScrollBox1->setWidget(Image1);
    ScrollBox1->setWidgetResizable(false);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Clicks reach the viewport rather than the text edit itself, so the filter is installed
    // there.
    Memo1->viewport()->installEventFilter(this);
    Memo1->hide();

    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(2);
    main->addWidget(leftPanel);
    main->addWidget(ScrollBox1, 1);
    // The marking panel keeps its own size when the window grows.
    main->addWidget(createMarkingPanel(), 0, Qt::AlignTop | Qt::AlignLeft);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // Ticks every 120 ms, with precise timing.
    Timer1->setInterval(120);
    Timer1->setTimerType(Qt::PreciseTimer);
    createWindows();
    createEditor();

    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(lbx1, &QListWidget::itemSelectionChanged, this, &TForm1::lbx1Click);
    // Each button is paired with its handler and connected in one loop.
    const std::pair<QToolButton*, void (TForm1::*)()> clicks[] = {
        {gm, &TForm1::gmClick},
        {bt8, &TForm1::bt8Click},
        {restore, &TForm1::restoreClick},
        {menu, &TForm1::menuClick},
        {SpeedButton4, &TForm1::SpeedButton4Click},
        {Image5, &TForm1::Image5Click},
        {SB6, &TForm1::SB6Click},
        {overviewButton, &TForm1::overviewClick},
        {SpeedButton6, &TForm1::SpeedButton6Click},
        {Defins, &TForm1::DefinsClick},
        {Classes, &TForm1::ClassesClick},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &QToolButton::clicked, this, handler);
    }
}

void TForm1::createMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // An item given no handler is created disabled. The three `LevelExchange` items below are made
    // this way; that part connects them by object name and enables them in its `refreshControls`.
    auto item = [this](const char* name, const QString& caption, void (TForm1::*handler)() = nullptr) {
        QAction* action = PopupMenu1->addAction(caption);
        action->setObjectName(name);
        if (handler) {
            connect(action, &QAction::triggered, this, handler);
        } else {
            // Its command comes with a later part of the editor.
            action->setEnabled(false);
        }
        return action;
    };
    Opengamedirectory1 = item("Opengamedirectory1", "Open game directory", &TForm1::Opengamedirectory1Click);
    Files1 = item("Files1", "Files", &TForm1::Files1Click);
    Statisticsforthemod1 =
        item("Statisticsforthemod1", "Statistics for the whole game", &TForm1::Statisticsforthemod1Click);
    savelevelstatistics1 = item("savelevelstatistics1", "save statistics", &TForm1::savelevelstatistics1Click);
    Savelevellist1 = item("Savelevellist1", "Save level list", &TForm1::Savelevellist1Click);
    item("savelevelimage1", "save this level's picture");
    item("save3Dpicture1", "save 3D picture");
    item("save1", "save this level as a Floedit levelfile");
    Edit9 = item("Edit9", "Edit Definition file", &TForm1::Edit9Click);
    EditClassestxt1 = item("EditClassestxt1", "Edit Classes file", &TForm1::EditClassestxt1Click);
    Ch1 = item("Ch1", "Change map compression", &TForm1::Ch1Click);
    cnl = item("cnl", "Change number of levels or their sizes", &TForm1::cnlClick);
    Ignorefakefloorceilings1 =
        item("Ignorefakefloorceilings1", "Do/Don't Ignore floors+ceilings", &TForm1::Ignorefakefloorceilings1Click);
    OpenSavegamefile1 = item("OpenSavegamefile1", "Open a Savegame file ", &TForm1::OpenSavegamefile1Click);
}

void TForm1::FormCreate()
{
    setWindowTitle("BRAKMIR.u23: Game map levels");
    // A failure to create the log goes to the guard and does not stop start-up.
    guarded([this] { log_.ensureExists(); });
    OpenDialog1.title = "Open game-maps";
    OpenDialog1.filter = "Mapfile (gamemaps.*;maptemp.*)|gamemaps.*;maptemp.*|All files (*.*)|*.*";
    SaveDialog1.filter = "Textfile (*.txt)|*.txt";
    SaveDialog1.defaultExtension = "txt";
    SaveDialog1.confirmOverwrite = true;

    settingsAtStart_ = SharedSettings::load(workFolder_ / SharedSettings::fileName);
    if (settingsAtStart_.existed()) {
        const std::filesystem::path gameFolder = settingsAtStart_.gameFolder();
        gm->setToolTip(QString::fromStdString(gameFolder.string()));
        OpenDialog1.initialFolder = gameFolder;
        // The remembered file is `GAMEMAPS` followed by the stored extension, in the game folder.
        // Without an extension no file is proposed.
        if (!settingsAtStart_.gameExtension().empty()) {
            setRememberedFile(gameFolder / ("GAMEMAPS" + settingsAtStart_.gameExtension()));
        }
        definitionsFile_ = settingsAtStart_.line(3);
        paletteFile_ = settingsAtStart_.line(4);
        vswapFile_ = settingsAtStart_.line(5);
        classesFile_ = settingsAtStart_.line(6);
    }
    ProgressBar1->hide();
    Panel1->hide();
    lbx1->hide();
    // The map label shows this hint until a picture replaces it; since the label does not resize
    // with the view, it is fitted to the text.
    Image1->setText("  \"Open Mapfile\" opens a GAMEMAPS or MAPTEMP file with its MAPHEAD.");
    Image1->adjustSize();
    // 418 + 222 gives a starting window of 640 by 577 pixels.
    resize(418 + editorPanelWidth, 577);
    refreshControls();
}

void TForm1::setRememberedFile(const std::filesystem::path& file)
{
    rememberedMap_ = file;
    // The file is also proposed by the open dialog.
    OpenDialog1.propose(file);
}

void TForm1::setDarkened(bool dark)
{
    fillBackground(*this, dark ? QColor(150, 150, 146) : QColor(236, 236, 230));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Tracing and marking take their clicks on the map before the tools.
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress
        && markingMousePress(*static_cast<QMouseEvent*>(event))) {
        return true;
    }
    // `editing` may still be null. An event the editing part consumes skips the pointer, 3D view
    // and clicked-tile updates below.
    if (watched == Image1 && editing && editing->mapEvent(event)) {
        return true;
    }
    // A click on the memo of "Files" hides it.
    if (Memo1 && watched == Memo1->viewport() && event->type() == QEvent::MouseButtonPress) {
        Memo1->hide();
        return true;
    }
    if (watched == Image1 && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // The second argument tells whether any mouse button is held during the move.
        mapMouseMoved(move->position().toPoint(), move->buttons() != Qt::NoButton);
    }
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The 3D view gets every press that reaches this point, even with no map open.
        view3D->mapPressed(at);
        // Negative positions are skipped. Integer division turns pixels into tiles: with a pitch
        // of 9, a press at (40, 19) gives tile (4, 2).
        if (document_->isOpen() && at.x() >= 0 && at.y() >= 0) {
            lastClicked_ = TilePos{at.x() / tilePitch, at.y() / tilePitch};
            showClickedEntry(*lastClicked_);
        }
    }
    // Events that get here are passed on to the base window, not consumed.
    return EditorWindow::eventFilter(watched, event);
}

bool TForm1::FormCloseQuery()
{
    // Closing is allowed with no map open; otherwise the document's confirmation decides.
    return !document_->isOpen() || document_->confirmDiscard();
}

void TForm1::FormClose()
{
    // The timer stops before the document closes.
    Timer1->stop();
    if (document_->isOpen()) {
        // Settings are written only with a map open, because `settingsToWrite` reads
        // `document_->map().path()`.
        writeSettings();
    }
    document_->close();
}

void TForm1::writeSettings()
{
    guarded([&] {
        // Starts from the settings read at start, with this editor's id and the open map's path.
        SharedSettings settings = settingsToWrite(settingsAtStart_, EditorId::Brakmir, document_->map().path());
        settings.setLine(3, definitionsFile_.string());
        settings.setLine(4, paletteFile_.string());
        settings.setLine(5, vswapFile_.string());
        settings.setLine(6, classesFile_.string());
        settings.save(workFolder_ / SharedSettings::fileName);
    });
}

MapPartContext TForm1::partContext()
{
    // The lambda reads `resources_` on each call, so the parts always get the current resources;
    // the window itself becomes the owner.
    return {*document_, [this] { return resources_.get(); }, services_.dialogs, log_, this};
}

} // namespace wolf::maps
