/*
 * Builds the page editor's main window and handles its start and close. The constructor creates
 * every control, then FormCreate sizes the window, reads the shared settings, loads the palette
 * and offers to restore a game left with a palette wall. The model owns the document, its log and
 * the descriptions; the descriptions panel edits those in place and reports back through signals.
 * FormClose writes the game, descriptions and palette choices to the shared settings before the
 * document closes. The "vswpp" copy of the settings is removed about one second after start, or at
 * close.
 */
#include "mainform.h"

#include "descriptionspanel.h"
#include "palettetool.h"
#include "picturebox.h"

#include "pageeditor/items/palettewall.h"
#include "pageeditor/media/preview.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/controlrows.h"
#include "common/ui/elidinglabel.h"
#include "common/ui/gametestbutton.h"
#include "common/ui/handlerguard.h"
#include "common/ui/imagelistbox.h"
#include "common/ui/logwindow.h"
#include "common/ui/qpaths.h"
#include "common/ui/speedbutton.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

namespace wolf::page {

namespace {

// The title shown whenever no file is open, at start and after showNotOpened.
const QString startCaption = "SELUNTA.u23 :  WALL IMAGES - SPRITES - DIGITAL SOUNDS + Palette Tool";
// Lower bounds only: FormCreate raises the minimum size to whatever the layout needs.
constexpr int startWidth = 690;
constexpr int startHeight = 489;
// Memo2 is sized to hold this many lines and columns of the fixed font.
constexpr int memoLines = 6;
constexpr int memoColumns = 42;

QLabel* label(QWidget* parent, const char* name, const QString& text, const QString& hint = {})
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(name);
    result->setToolTip(hint);
    return result;
}

// Read-only fields of fixed width, so their values never shift the row.
QLineEdit* readOut(QWidget* parent, const char* name, const QString& hint, int width)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    edit->setReadOnly(true);
    edit->setFixedWidth(width);
    return edit;
}

// Hidden, the control keeps its place, so nothing beside it moves.
void keepPlace(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QWidget* panel(QWidget* parent, const char* name, QLayout* layout)
{
    auto* result = new QWidget(parent);
    result->setObjectName(name);
    result->setLayout(layout);
    return result;
}

// The glyph of "New Palette": a few palette colours in a grid.
QIcon paletteIcon()
{
    // A 20 × 20 white square with a 3 × 3 grid of 6-pixel cells starting at pixel 1 and covering
    // 1..18. Colour i sits in column i % 3 and row i / 3, so colour 4, cyan, fills 7..12 both
    // ways.
    QPixmap picture(20, 20);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const QColor colours[] = {Qt::red,  Qt::green,           Qt::blue,     Qt::yellow, Qt::cyan, Qt::magenta,
                              Qt::gray, QColor(255, 128, 0), Qt::darkGreen};
    for (int i = 0; i < 9; ++i) {
        painter.fillRect(1 + (i % 3) * 6, 1 + (i / 3) * 6, 6, 6, colours[i]);
    }
    return QIcon(picture);
}

} // namespace

// folders is taken by value and its paths moved into members; the model is built from the work
// folder and from the clock and random source of the services.
TForm1::TForm1(ProgramFolders folders, Services services, QWidget* parent)
    : EditorWindow(services.dialogs, parent)
    , workFolder_(std::move(folders.work))
    , dataFolder_(std::move(folders.data))
    , services_(services)
    , model_(workFolder_, services.clock, services.random)
{
    setObjectName("Form1");
    // The controls must exist first, since FormCreate sizes, labels and enables them.
    createControls();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    opn = speedButton(this, "opn", "Open vswap file");
    spbt3 = speedButton(this, "spbt3", "Palette tool", "Get mod palette");
    selog = speedButton(this, "selog", "LOG", "Wiev logfile");
    Image1 = speedButton(this, "Image1", "", "About...");
    Image1->setIcon(helpIcon());
    Spb6 = speedButton(this, "Spb6", "Experts", "For experts only");
    gametype = speedButton(this, "gametype", "MISC", "Open descriptions");
    // The menu behind MISC holds Definitions and Open Game Directory; both actions are connected
    // below.
    miscMenu = new QMenu(this);
    miscMenu->setObjectName("miscMenu");
    definitions = miscMenu->addAction("Definitions");
    QAction* gameDirectory = miscMenu->addAction("Open Game Directory");
    Label7 = speedButton(this, "Label7", " STOP ", "Stop loading");
    progress = new QProgressBar(this);
    progress->setObjectName("progress");
    progress->setRange(0, 100);
    auto* top = controlRow({opn, spbt3, selog, Image1, Spb6, gametype, Label7, progress});

    imglbx = new ImageListBox(this);
    imglbx->setObjectName("imglbx");
    // Several items can be selected at once; the context menu is built from the widget's actions,
    // here only Select All.
    imglbx->setSelectionMode(QAbstractItemView::ExtendedSelection);
    imglbx->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    imglbx->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* selectAll = new QAction("Select All", imglbx);
    imglbx->addAction(selectAll);
    // Item text, two blanks and 32 characters of description, never cut.
    const int textWidth = QFontMetrics(imglbx->font()).horizontalAdvance(QString(46, 'M'));
    imglbx->setMinimumWidth(textWidth + 32 + 40);

    // A narrow 17 × 470 picture beside the list, with the entry number below it.
    Image3 = new PictureBox(this, "Image3", QSize(17, 470));
    Image3->setToolTip("Used pointers");
    st1 = label(this, "st1", "", "Entry number");
    st1->setFixedWidth(36);
    auto* strip = new QVBoxLayout;
    strip->setSpacing(2);
    strip->addWidget(Image3);
    strip->addWidget(st1);
    strip->addStretch();

    Image2 = new PictureBox(this, "Image2", QSize(384, 384));
    Label2 = label(this, "Label2", "Pointer");
    // Wide enough for a sample like "Pointer 00000(ID:000) ", so the label does not resize as the
    // numbers change.
    Label2->setMinimumWidth(QFontMetrics(Label2->font()).horizontalAdvance("Pointer 00000(ID:000) "));
    Label6 = label(this, "Label6", "");
    Sb2 = speedButton(this, "Sb2", "Play", "Play sound");
    Sb4 = speedButton(this, "Sb4", "Mute", "Mute sound");
    Panel1 = panel(this, "Panel1", controlRow({Sb2, Sb4}));
    // Animation and sound controls share one place: whichever the item needs.
    mediaRow = new QStackedWidget(this);
    mediaRow->setObjectName("mediaRow");
    // In the order added, the animation panel is page 0 and Panel1, with Play and Mute, is page 1.
    mediaRow->addWidget(createAnimationPanel());
    mediaRow->addWidget(Panel1);
    mediaRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The panels beside the preview keep their places whether shown or not,
    // so no button moves when another panel comes or goes.
    auto* side = new QVBoxLayout;
    side->setSpacing(3);
    for (QWidget* widget : {createDetailsPanel(), createEditPanel(), createExpertPanel()}) {
        side->addWidget(widget);
    }
    side->addStretch();

    auto* right = new QGridLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setHorizontalSpacing(6);
    right->setVerticalSpacing(3);
    // Row 0 holds the tool row across both columns. The preview, its caption and the media row
    // stack in column 0, while the side panels span rows 1 to 3 in column 1. Row 4 takes the spare
    // height.
    right->addWidget(createToolRow(), 0, 0, 1, 2);
    right->addWidget(Image2, 1, 0);
    right->addLayout(side, 1, 1, 3, 1);
    right->addLayout(controlRow({Label2, Label6}), 2, 0);
    right->addWidget(mediaRow, 3, 0);
    right->setRowStretch(4, 1);

    // The right column is a widget rather than a layout, so FormCreate can fix its width.
    rightColumn = new QWidget(this);
    rightColumn->setObjectName("rightColumn");
    rightColumn->setLayout(right);
    auto* body = new QHBoxLayout;
    body->setSpacing(4);
    body->addWidget(imglbx, 1);
    body->addLayout(strip);
    body->addWidget(rightColumn);

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(4, 4, 4, 4);
    whole->setSpacing(4);
    whole->addLayout(top);
    whole->addLayout(body, 1);

    // Intervals of 250, 20 and 200 ms; during construction only Timer3 is started, by FormCreate,
    // and showNotOpened stops Timer1.
    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    Timer2 = new QTimer(this);
    Timer2->setInterval(20);
    Timer3 = new QTimer(this);
    Timer3->setInterval(200);
    Form2 = new LogWindow(services_.dialogs, this);
    // The descriptions panel and the palette tool work on the model's descriptions and log, so the
    // model must exist before them.
    Panel7 = new DescriptionsPanel(model_.descriptions(), services_.dialogs, this);
    Form3 = new PaletteTool({workFolder_, dataFolder_}, services_.dialogs, services_.desktop, model_.document().log(),
                            this);
    // Every line the document log writes is also shown in the log window.
    model_.document().log().setListener([this](const std::string& line) { Form2->addWrittenLine(line); });

    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
    connect(imglbx, &QListWidget::itemSelectionChanged, this, &TForm1::imglbxClick);
    connect(selectAll, &QAction::triggered, this, &TForm1::SelectAllClick);
    connect(gameDirectory, &QAction::triggered, this, &TForm1::OpenGameDirectoryClick);
    connect(definitions, &QAction::triggered, this, &TForm1::DefinitionsClick);
    connect(Panel7, &DescriptionsPanel::edited, this, &TForm1::descriptionsEdited);
    connect(Panel7, &DescriptionsPanel::fileChosen, this, &TForm1::descriptionsChosen);
    connect(Panel7, &DescriptionsPanel::saved, this, &TForm1::descriptionsSaved);
    connect(Panel7, &DescriptionsPanel::closed, this, &TForm1::refreshControls);
    connect(Image2, &PictureBox::pressed, this, &TForm1::Image2Click);
    connect(Image2, &PictureBox::moved, this, &TForm1::Image2MouseMove);
    connect(Image3, &PictureBox::moved, this, &TForm1::Image3MouseMove);
    connect(spe1, &QSpinBox::valueChanged, this, &TForm1::spe1Change);
    connect(addCount, &QSpinBox::valueChanged, this, &TForm1::addCountChange);
    // The table reads button pointers set by the create functions called above, so it must stay
    // after them; both UNDO buttons, edit and expert, go to undoClick.
    const std::pair<QToolButton*, void (TForm1::*)()> clicks[] = {
        {opn, &TForm1::opnClick},
        {spbt3, &TForm1::spbt3Click},
        {selog, &TForm1::selogClick},
        {Image1, &TForm1::Image1Click},
        {Spb6, &TForm1::Spb6Click},
        {gametype, &TForm1::gametypeClick},
        {Label7, &TForm1::Label7Click},
        {spgem, &TForm1::spgemClick},
        {details, &TForm1::detailsClick},
        {spb3, &TForm1::spb3Click},
        {SpeedButton2, &TForm1::SpeedButton2Click},
        {sb3, &TForm1::sb3Click},
        {Edit4, &TForm1::Edit4Click},
        {fromFile, &TForm1::fromFileClick},
        {SpeedButton7, &TForm1::SpeedButton7Click},
        {use, &TForm1::useClick},
        {undo, &TForm1::undoClick},
        {saveGame, &TForm1::saveGameClick},
        {restoreGame, &TForm1::restoreGameClick},
        {add, &TForm1::addClick},
        {undo2, &TForm1::undoClick},
        {Sb2, &TForm1::Sb2Click},
        {Sb4, &TForm1::Sb4Click},
        {playImport, &TForm1::playImportClick},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &QToolButton::clicked, this, handler);
    }
}

QWidget* TForm1::createToolRow()
{
    toolRow = new QWidget(this);
    toolRow->setObjectName("toolRow");
    spgem = speedButton(toolRow, "spgem", "Save Selected", "Save selected items as files");
    details = speedButton(toolRow, "details", "Details", "Information about the file and the selected item");
    spb3 = speedButton(toolRow, "spb3", "images", "Hide/show thumbnails in list");
    SpeedButton2 = speedButton(toolRow, "SpeedButton2", "", "New Palette");
    SpeedButton2->setIcon(paletteIcon());
    spe1 = new QSpinBox(toolRow);
    spe1->setObjectName("spe1");
    spe1->setToolTip("Level number");
    spe1->setRange(firstWolfLevel, lastWolfLevel);
    Label8 = label(toolRow, "Label8", "1:1");
    Label8->setMinimumWidth(30);
    Edit3 = readOut(toolRow, "Edit3", "Picture coordinates", 56);
    Edit5 = readOut(toolRow, "Edit5", "Color index", 36);
    Shape3 = label(toolRow, "Shape3", "", "Color index");
    Shape3->setFixedSize(16, 16);
    Shape3->setAutoFillBackground(true);
    sb3 = speedButton(toolRow, "sb3", "EDIT", "Replace images or sounds in the file");
    // The lambda runs at click time, so it passes the open state, game file and current files of
    // that moment.
    testInGame = new GameTestButton(
        workFolder_, services_.dialogs, model_.document().log(),
        [this] {
            return openGameTest(model_.document().isOpen(), model_.document().gameFile(),
                                model_.document().currentFiles());
        },
        this);
    toolRow->setLayout(
        controlRow({spgem, details, spb3, SpeedButton2, spe1, Label8, Edit3, Edit5, Shape3, sb3, testInGame}));
    return toolRow;
}

QWidget* TForm1::createDetailsPanel()
{
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    Memo2->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Six lines: the file summary and the descriptions summary, never cut.
    const QFontMetrics memoFont(Memo2->font());
    // Six lines plus both frame borders, both document margins and 2 pixels; with line spacing 15,
    // frame 1 and margin 4, that is 90 + 2 + 8 + 2 = 102.
    Memo2->setFixedHeight(memoFont.lineSpacing() * memoLines + 2 * Memo2->frameWidth()
                          + 2 * static_cast<int>(Memo2->document()->documentMargin()) + 2);
    Memo2->setMinimumWidth(memoFont.horizontalAdvance(QString(memoColumns, 'M')));
    Edit2 = readOut(this, "Edit2", "Start", 80);
    Edit1 = readOut(this, "Edit1", "Size", 64);
    Edit4 = speedButton(this, "Edit4", "DEC");
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo2);
    layout->addLayout(controlRow({new QLabel("Start", this), Edit2, new QLabel("Size", this), Edit1, Edit4}));
    Panel4 = panel(this, "Panel4", layout);
    return Panel4;
}

QWidget* TForm1::createEditPanel()
{
    fromFile = speedButton(this, "fromFile", "from file ", "Import image/sound");
    SpeedButton7 =
        speedButton(this, "SpeedButton7", "from app", "Import item from this or another SELUNTA application");
    use = speedButton(this, "use", "USE", "Replace item in the vswap file");
    undo = speedButton(this, "undo", "UNDO", "Undo the latest change");
    tight = new QCheckBox("Tight packing?", this);
    tight->setObjectName("tight");
    // The tooltip follows the box only on toggles, so until the first toggle it has none.
    connect(tight, &QCheckBox::toggled, this,
            [this](bool checked) { tight->setToolTip(checked ? "Use tight packing" : "Use light packing"); });
    Image4 = new PictureBox(this, "Image4", QSize(128, 128));
    playImport = speedButton(this, "playImport", "Play", "Play the imported sound");
    // Where the import came from; a long path is shortened in its middle.
    source = new ElidingLabel(this);
    source->setObjectName("source");
    source->setElideMode(Qt::ElideMiddle);
    source->setFullText("SOURCE");
    source->setMinimumWidth(90);
    Label12 = label(this, "Label12", "");
    Label12->setAlignment(Qt::AlignHCenter);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    // The explicit initializer_list is needed because the entries mix QToolButton* and QCheckBox*,
    // which a braced list cannot deduce to one type.
    for (QWidget* widget : std::initializer_list<QWidget*>{fromFile, SpeedButton7, use, undo, tight, playImport}) {
        buttons->addWidget(widget);
    }
    buttons->addStretch();
    auto* editRow = new QHBoxLayout;
    editRow->setContentsMargins(0, 0, 0, 0);
    editRow->addLayout(buttons);
    auto* preview = new QVBoxLayout;
    preview->setSpacing(2);
    preview->addWidget(Image4);
    preview->addWidget(Label12);
    preview->addStretch();
    editRow->addLayout(preview);
    editRow->addWidget(source, 1, Qt::AlignTop);
    Panel5 = panel(this, "Panel5", editRow);

    saveGame = speedButton(this, "saveGame", "Save to game", "Save changes to the game");
    restoreGame = speedButton(this, "restoreGame", "Restore game", "Restore vswap file from backup");
    Panel6 = panel(this, "Panel6", controlRow({saveGame, restoreGame}));

    auto* both = new QVBoxLayout;
    both->setContentsMargins(0, 0, 0, 0);
    both->addWidget(Panel5);
    both->addWidget(Panel6);
    // Panel5, with import and USE/UNDO, and Panel6, with save and restore, sit in one wrapper, so
    // the side column treats them as one entry.
    return panel(this, "editArea", both);
}

QWidget* TForm1::createExpertPanel()
{
    add = speedButton(this, "add", "ADD", "Please click the list to the right");
    addCount = new QSpinBox(this);
    addCount->setObjectName("addCount");
    addCount->setRange(1, 256);
    addCount->setToolTip("Add wall blocks(2 each), sprites,sounds ");
    addLabel = label(this, "addLabel", "2 walls");
    undo2 = speedButton(this, "undo2", "UNDO", "Undo the latest change");
    Panel8 = panel(this, "Panel8", controlRow({add, addCount, addLabel, undo2}));
    return Panel8;
}

void TForm1::FormCreate()
{
    setWindowTitle(startCaption);
    // Each of these keeps its space whenever it is hidden later, so the layout stays put.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{spbt3, Spb6, toolRow, Image2, Image3, st1, Label2, Label6, mediaRow, spe1,
                                         Label8, Panel4, Panel5, Panel6, Panel8, tight, playImport, imglbx}) {
        keepPlace(widget);
    }
    // The column beside the list keeps the width of all its panels, so the
    // list does not jump when panels come and go.
    rightColumn->setFixedWidth(rightColumn->sizeHint().width());
    // Activating the layout first makes its minimumSize reflect the controls just built.
    layout()->activate();
    // The window starts at the larger of the layout minimum and 690 × 489 in each direction.
    setMinimumSize(layout()->minimumSize().expandedTo(QSize(startWidth, startHeight)));
    resize(minimumSize());

    od1.title = "Open a VSWAP.* file";
    od1.filter = "VSWAP/GFXTILES Files|VSWAP.*;GFXTILES.*|All Files|*.*";
    paletteDialog.filter = "Palette file (*.pal;*.act)|*.pal;*.act";
    paletteDialog.initialFolder = dataFolder_ / "palettes";
    descriptionsDialog.title = "Open list";
    descriptionsDialog.filter = "Descriptions (*.txt)|*.txt";
    // Descriptions open in the data folder with "-wolfenstein.txt" proposed; pictures and sounds
    // import from the work folder.
    descriptionsDialog.initialFolder = dataFolder_;
    descriptionsDialog.fileName = "-wolfenstein.txt";
    pictureDialog.title = "Import picture";
    pictureDialog.filter = "Bitmaps [*.bmp)|*.bmp";
    pictureDialog.initialFolder = workFolder_;
    soundDialog.title = "Open soundfile";
    soundDialog.filter = "Wavefile (*.wav)|*.wav";
    soundDialog.initialFolder = workFolder_;
    exportDialog.filter = "Bitmap (*.bmp),sound(*.wav)|*.bmp;*.wav";
    exportDialog.fileName = "default";

    std::filesystem::path paletteFile = dataFolder_ / "palettes" / "wolfenstein.pal";
    settingsAtStart_ = SharedSettings::load(workFolder_ / SharedSettings::fileName);
    if (settingsAtStart_.existed()) {
        const std::filesystem::path gameFolder = settingsAtStart_.gameFolder();
        opn->setToolTip(toQString(gameFolder));
        od1.initialFolder = gameFolder;
        if (!settingsAtStart_.gameExtension().empty()) {
            // The proposed game file is "VSWAP" plus the saved extension, matched
            // case-insensitively in the saved folder, where od1 also opens.
            setProposedFile(resolveCaseInsensitive(gameFolder, "VSWAP" + settingsAtStart_.gameExtension()));
        }
        model_.setDescriptionsFile(settingsAtStart_.line(2));
        if (!settingsAtStart_.line(4).empty()) {
            paletteFile = settingsAtStart_.line(4);
        }
    }
    // Set before the read below, so the model holds paletteFile even if that read fails and the
    // second call never runs.
    model_.setPalette(Palette(), paletteFile);
    guarded([&] {
        model_.document().log().ensureExists();
        // A leftover "pichead" in the work folder is removed at every start.
        removeFileQuietly(workFolder_ / "pichead");
        // "vswpp" tells an editor started just now which settings this one read.
        if (settingsAtStart_.existed()) {
            copyFileAtomic(workFolder_ / SharedSettings::fileName, workFolder_ / "vswpp");
        }
        model_.setPalette(readPaletteFile(dataFolder_ / "palettes" / "wolfenstein.pal"), paletteFile);
    });
    // A palette wall left in a game by a run that ended without closing.
    if (const auto walled = paletteWallGame(workFolder_)) {
        if (services_.dialogs.confirm("A palette wall of an earlier run is still in " + walled->string()
                                      + ". Restore the game file as it was?")) {
            guarded([this] { (void)restorePaletteWallCopy(workFolder_); });
        }
    }
    // Starts the count that removes "vswpp" after five ticks.
    Timer3->start();
    // Start state: a red thumbnails caption, the dark background of nothing opened, and the
    // controls refreshed to match.
    setCaptionColour(spb3, Qt::red);
    setOpenedLook(false);
    refreshControls();
}

void TForm1::openAtStart(const std::filesystem::path& file)
{
    // Proposes the file to the open dialog, then runs the same path as clicking Open.
    setProposedFile(file);
    opnClick();
}

void TForm1::setProposedFile(const std::filesystem::path& file)
{
    proposedFile_ = file;
    // od1 starts in the proposed file's folder with its name filled in.
    od1.initialFolder = file.parent_path();
    od1.fileName = file.filename();
}

void TForm1::setOpenedLook(bool opened)
{
    QPalette look = palette();
    // Light beige while a file is open, dark red while none is.
    look.setColor(QPalette::Window, opened ? QColor(236, 233, 216) : QColor(128, 0, 0));
    setPalette(look);
    setAutoFillBackground(true);
}

void TForm1::showNotOpened()
{
    setWindowTitle(startCaption);
    setOpenedLook(false);
    if (Form3->isVisible()) {
        Form3->close();
    }
    // The palette tool is closed and its game file cleared, so it no longer works on the closed
    // file.
    Form3->setGameFile({}, 64);
    Timer1->stop();
}

void TForm1::showChangedCaption()
{
    // Only with a loaded file: the caption shows the game path and the byte size of the loaded
    // data.
    if (model_.file()) {
        setWindowTitle(
            QString("%1, %2 bytes").arg(toQString(model_.document().gameFile())).arg(model_.file()->data.size()));
    }
}

void TForm1::Timer3Timer()
{
    // Five ticks of 200 ms, about one second after start, end the life of "vswpp".
    if (++startTicks_ >= 5) {
        Timer3->stop();
        removeFileQuietly(workFolder_ / "vswpp");
    }
}

bool TForm1::FormCloseQuery()
{
    if (loading_) {
        // A load in progress is stopped first; the next close goes through.
        Label7Click();
        return false;
    }
    return EditorWindow::FormCloseQuery();
}

// Edited descriptions not yet saved are unsaved work too.
bool TForm1::hasUnsavedWork() const
{
    return model_.document().changeCount() > 0 || Panel7->modified();
}

void TForm1::FormClose()
{
    // The game path is read before anything closes; settings are written only when a game was
    // open, and before the document closes.
    const std::filesystem::path gameFile = model_.document().gameFile();
    if (Form3->isVisible()) {
        Form3->close();
    }
    guarded([&] {
        (void)restorePaletteWallCopy(workFolder_);
        if (!gameFile.empty()) {
            SharedSettings settings = settingsToWrite(settingsAtStart_, EditorId::Selunta, gameFile);
            settings.setLine(2, model_.descriptionsFile().string());
            settings.setLine(4, model_.paletteFile().string());
            settings.save(workFolder_ / SharedSettings::fileName);
        }
    });
    // The document closes in its own guarded call, after the settings step.
    guarded([&] { model_.document().close(); });
    // Removed here as well, in case the window closes before Timer3's fifth tick.
    removeFileQuietly(workFolder_ / "vswpp");
}

// "Details"
void TForm1::detailsClick()
{
    // Only flips the flag and lets refreshControls redraw the controls from it.
    detailsShown_ = !detailsShown_;
    refreshControls();
}

// "images"
void TForm1::spb3Click()
{
    imagesShown_ = !imagesShown_;
    // A red caption means thumbnails are shown and black that they are hidden; the list is
    // refilled to apply the change.
    setCaptionColour(spb3, imagesShown_ ? Qt::red : Qt::black);
    fillList();
}

} // namespace wolf::page
