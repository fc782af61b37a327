/*
 * Builds and runs the graphics editor's main window. The constructor creates the controls,
 * connects them and then runs `FormCreate`, which sizes the window, loads the standard palette and
 * shared settings, and starts two 200 ms timers. The first timer keeps a minimum width and
 * watches, through `exchange_`, for another instance starting in the same work folder. The second
 * enables saving while the document has changes. `FormClose` stops the timers, closes the document
 * and writes the settings back.
 */
#include "mainform.h"

#include "additembox.h"
#include "miscmenu.h"
#include "palettepanel.h"
#include "previewpages.h"

#include "common/ui/controlrows.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/gametestbutton.h"
#include "common/ui/logwindow.h"
#include "common/ui/qpaths.h"
#include "common/ui/speedbutton.h"
#include "common/ui/windowparts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace wolf::graph {

namespace {

constexpr int startWidth = 756;
constexpr int startHeight = 476;
// Both the window's minimum width and the width `Timer1Timer` restores.
constexpr int narrowestWidth = 750;
// The ticks after which the signal file of this start is deleted, and from
// which on a new one announces another instance.
constexpr int signalTicks = 5;

} // namespace

TForm1::TForm1(ProgramFolders folders, Services services, QWidget* parent)
    : EditorWindow(services.dialogs, parent)
    , workFolder_(std::move(folders.work))
    , dataFolder_(std::move(folders.data))
    , services_(services)
    , document_(workFolder_, services.clock)
    , exchange_{workFolder_}
    , dialogs_(dataFolder_)
{
    setObjectName("Form1");
    // Controls must exist before they are connected, and both before `FormCreate` uses them.
    createControls();
    connectControls();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    open = speedButton(this, "open", "Open file");
    help = speedButton(this, "help", "  HELP");
    logButton = speedButton(this, "log", "LOG");
    pictureNumber = namedLabel(this, "pictureNumber");
    textNumber = namedLabel(this, "textNumber");
    otherNumber = namedLabel(this, "otherNumber");
    for (QLabel* number : {pictureNumber, textNumber, otherNumber}) {
        number->setMinimumWidth(40);
    }
    auto* top = controlRow({open, help, logButton, pictureNumber, textNumber, otherNumber}, 4);

    auto* listColumn = new QVBoxLayout;
    Label3 = namedLabel(this, "Label3", "  No Type   Width*Height");
    lb1 = new FixedPitchList(this);
    lb1->setObjectName("lb1");
    // The longest lines ("151*Demo level  1   3460 Bytes") show whole beside the scroll bar.
    lb1->setMinimumWidth(QFontMetrics(lb1->font()).horizontalAdvance(QString(34, 'W'))
                         + lb1->verticalScrollBar()->sizeHint().width() + 2 * lb1->frameWidth());
    lb1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The header uses the list's fixed-pitch font so its column titles line up with the list's
    // lines.
    Label3->setFont(lb1->font());
    Label1 = namedLabel(this, "Label1");
    listColumn->addWidget(Label3);
    listColumn->addWidget(lb1, 1);
    listColumn->addWidget(Label1);

    auto* body = new QHBoxLayout;
    body->addWidget(createLeftPanel());
    body->addLayout(listColumn, 1);
    // Extra width goes mostly to the pages, where texts and end screens use it.
    pages_ = new PreviewPages(lb1->font(), this);
    body->addWidget(pages_, 2);

    Label5 = namedLabel(this, "Label5", "Please select a chunk.");
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addLayout(top);
    main->addLayout(body, 1);
    main->addWidget(Label5);

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    Timer2 = new QTimer(this);
    Timer2->setInterval(200);
    Form2 = new LogWindow(services_.dialogs, this);
    Form2->setWindowTitle("Log");
    // Every line written to the document's log is also shown in the log window. This needs `Form2`
    // to exist first.
    document_.log().setListener([this](const std::string& line) { Form2->addWrittenLine(line); });
}

void TForm1::connectControls()
{
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(lb1, &QListWidget::itemSelectionChanged, this, [this] {
        // `filling_` keeps selection changes made while the list is being refilled from acting as
        // clicks.
        if (!filling_) {
            lb1Click();
        }
    });
    connect(pages_, &PreviewPages::textEdited, this, &TForm1::memo1Change);
    connect(addBox_, &AddItemBox::chosen, this, [this](ChunkType category) {
        // The controls are refreshed even when adding fails inside `guarded`.
        guarded([&] { addItem(category); });
        refreshControls();
    });
    connect(palettePanel_, &PalettePanel::changed, this, [this] {
        redrawLastPicture();
        refreshControls();
    });
    connect(addBox_, &AddItemBox::declined, this, &TForm1::refreshControls);
    // Each toolbar button paired with the handler its click runs.
    const std::pair<QToolButton*, void (TForm1::*)()> clicks[] = {
        {open, &TForm1::openClick},     {help, &TForm1::helpClick},     {logButton, &TForm1::logClick},
        {itemin, &TForm1::iteminClick}, {temp, &TForm1::tempClick},     {use, &TForm1::useClick},
        {undo, &TForm1::undoClick},     {inspal, &TForm1::inspalClick}, {sav, &TForm1::savClick},
        {rest, &TForm1::restClick},     {scl, &TForm1::sclClick},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &QToolButton::clicked, this, handler);
    }
}

QWidget* TForm1::createLeftPanel()
{
    leftPanel = new QWidget(this);
    leftPanel->setObjectName("leftPanel");
    // The panel asks this lambda when it needs to know whether an open document's catalog is
    // marked spear.
    palettePanel_ = new PalettePanel(
        dataFolder_, services_.dialogs, document_.log(), dialogs_.od2,
        [this] { return document_.isOpen() && document_.catalog().spear(); }, leftPanel);
    inspal = speedButton(leftPanel, "inspal", "Insert palette", "Insert a palette in the selected picture.");
    itemin = speedButton(leftPanel, "itemin", "from file", "Import a file");
    temp = speedButton(leftPanel, "temp", "from app", "Import from another GRIMBOL application");
    use = speedButton(leftPanel, "use", "USE", "transfer to vgagraph file");
    undo = speedButton(leftPanel, "undo", "UNDO", "Undo the latest change");
    scl = speedButton(leftPanel, "scl", "MISC");
    sav = speedButton(leftPanel, "sav", "Save to game");
    rest = speedButton(leftPanel, "rest", "Restore game");
    // The game test reads the document's state when it runs, not when the button is built.
    testInGame = new GameTestButton(
        workFolder_, services_.dialogs, document_.log(),
        [this] { return openGameTest(document_.isOpen(), document_.gameGraph(), document_.currentFiles()); },
        leftPanel);
    addBox_ = new AddItemBox(document_, services_.dialogs, leftPanel);

    auto* layout = new QVBoxLayout(leftPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(palettePanel_);
    // Fixed heights plus the stretch below keep the buttons packed at the top and the add box at
    // the bottom.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{inspal, itemin, temp, use, undo, scl, sav, rest, testInGame}) {
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        layout->addWidget(widget);
    }
    layout->addStretch();
    layout->addWidget(addBox_);

    // The menu reads the current selection through the lambda each time it acts.
    PopupMenu1 = new MiscMenu(
        document_, document_.log(), dialogs_, services_, [this] { return selection(); }, this);
    return leftPanel;
}

void TForm1::FormCreate()
{
    setWindowTitle("GRIMBOL.u22 :  FONTS - IMAGES - ENDSCREENS - ENDART (TEXT) - DEMOS - PALETTES");
    // No caption of a control is ever cut: the layout's own minimum counts too.
    layout()->activate();
    setMinimumSize(std::max(narrowestWidth, layout()->minimumSize().width()), layout()->minimumSize().height());
    resize(std::max(startWidth, minimumWidth()), std::max(startHeight, minimumHeight()));
    // Clears leftovers of earlier runs before making sure the log file exists.
    guarded([this] {
        GraphicsDocument::removeStartupLeftovers(workFolder_);
        document_.log().ensureExists();
    });
    guarded([this] { palettePanel_->load(palettePanel_->standardFile(false)); });

    settingsAtStart_ = SharedSettings::load(workFolder_ / SharedSettings::fileName);
    palettePanel_->setRemembered(settingsAtStart_.line(4));
    if (settingsAtStart_.existed()) {
        const std::filesystem::path gameFolder = settingsAtStart_.gameFolder();
        open->setToolTip(toQString(gameFolder));
        dialogs_.od1.initialFolder = gameFolder;
        // An extension ".xyz" proposes VGAGRAPH.xyz in the game folder.
        if (!settingsAtStart_.gameExtension().empty()) {
            setRememberedFile(gameFolder / ("VGAGRAPH" + settingsAtStart_.gameExtension()));
        }
    }
    // Tells a first instance in this folder that this one started.
    guarded([this] { exchange_.announceStart(workFolder_ / SharedSettings::fileName); });
    // At start only the experts button of the add box shows.
    addBox_->hideBox();
    refreshControls();
    Timer1->start();
    Timer2->start();
}

void TForm1::setRememberedFile(const std::filesystem::path& file)
{
    rememberedFile_ = file;
    // The open dialog proposes this file next time it opens.
    dialogs_.od1.propose(file);
}

const Palette& TForm1::paletteInUse() const
{
    return palettePanel_->palette();
}

void TForm1::openAtStart(const std::filesystem::path& file)
{
    setRememberedFile(file);
    // Opens through the same path as the Open button, so every check of a user's open applies.
    openClick();
}

// The first timer: the narrowest width and the other instance's signal.
void TForm1::Timer1Timer()
{
    if (width() < narrowestWidth) {
        resize(narrowestWidth, height());
    }
    // At 200 ms per tick, tick 5 ends this instance's own announcement. Any announcement seen
    // after that comes from another instance.
    ++ticks_;
    if (ticks_ == signalTicks) {
        exchange_.endAnnouncement();
    } else if (ticks_ > signalTicks && exchange_.startAnnounced()) {
        otherInstance_ = true;
        const ChunkType type = selectedType();
        // Only a picture or demo selection enables "from app" here; `otherInstance_` stays set
        // regardless.
        if (type == ChunkType::Picture || type == ChunkType::Demo) {
            fromAppEnabled_ = true;
            temp->setEnabled(true);
        }
    }
}

// The second timer: "Save to game" while changes are unsaved.
void TForm1::Timer2Timer()
{
    // Checked every tick, so the button follows the change count without other calls updating it.
    sav->setEnabled(document_.isOpen() && document_.changeCount() > 0);
}

void TForm1::FormClose()
{
    Timer1->stop();
    Timer2->stop();
    guarded([this] {
        document_.close();
        // Settings are written only when a file was chosen in the open dialog, as its folder
        // joined with its file name.
        if (!dialogs_.od1.fileName.empty()) {
            SharedSettings settings = settingsToWrite(settingsAtStart_, EditorId::Grimbol,
                                                      dialogs_.od1.initialFolder / dialogs_.od1.fileName);
            settings.setLine(4, palettePanel_->remembered().string());
            settings.save(workFolder_ / SharedSettings::fileName);
        }
    });
}

} // namespace wolf::graph
