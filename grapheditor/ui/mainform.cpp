#include "mainform.h"

#include "chunkpage.h"
#include "picturepreview.h"

#include "common/files.h"
#include "common/palettefile.h"
#include "common/ui/controlrows.h"
#include "common/ui/elidinglabel.h"
#include "common/ui/fixedpitchlist.h"
#include "common/ui/handlerguard.h"
#include "common/ui/logwindow.h"
#include "common/ui/paletteswatch.h"
#include "common/ui/qpaths.h"
#include "common/ui/speedbutton.h"
#include "common/ui/windowparts.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace wolf::graph {

namespace {

constexpr int startWidth = 756;
constexpr int startHeight = 476;
constexpr int narrowestWidth = 750;
// The ticks after which the signal file of this start is deleted, and from
// which on a new one announces another instance.
constexpr int signalTicks = 5;

FileDialogOptions fileDialog(const char* title, const char* filter, const char* defaultExtension = "",
                             bool confirmOverwrite = false)
{
    FileDialogOptions options;
    options.title = title;
    options.filter = filter;
    options.defaultExtension = defaultExtension;
    options.confirmOverwrite = confirmOverwrite;
    return options;
}

} // namespace

TForm1::TForm1(ProgramFolders folders, Services services, QWidget* parent)
    : QWidget(parent)
    , workFolder_(std::move(folders.work))
    , dataFolder_(std::move(folders.data))
    , services_(services)
    , document_(workFolder_, services.clock)
{
    setObjectName("Form1");
    createControls();
    createDialogs();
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
    Label3->setFont(lb1->font());
    Label1 = namedLabel(this, "Label1");
    listColumn->addWidget(Label3);
    listColumn->addWidget(lb1, 1);
    listColumn->addWidget(Label1);

    auto* body = new QHBoxLayout;
    body->addWidget(createLeftPanel());
    body->addLayout(listColumn, 1);
    // Extra width goes mostly to the pages, where texts and end screens use it.
    body->addWidget(createPages(), 2);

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
    document_.log().setListener([this](const std::string& line) { Form2->addWrittenLine(line); });

    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(lb1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filling_) {
            lb1Click();
        }
    });
    connect(memo1, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_) {
            memo1Change();
        }
    });
    connect(cb1, &QComboBox::activated, this, &TForm1::cb1Change);
    const std::pair<QToolButton*, void (TForm1::*)()> clicks[] = {
        {open, &TForm1::openClick},
        {help, &TForm1::helpClick},
        {logButton, &TForm1::logClick},
        {itemin, &TForm1::iteminClick},
        {temp, &TForm1::tempClick},
        {use, &TForm1::useClick},
        {undo, &TForm1::undoClick},
        {spb2, &TForm1::spb2Click},
        {palet, &TForm1::paletClick},
        {SpeedButton1, &TForm1::SpeedButton1Click},
        {inspal, &TForm1::inspalClick},
        {sav, &TForm1::savClick},
        {rest, &TForm1::restClick},
        {scl, &TForm1::sclClick},
        {SpeedButton3, &TForm1::SpeedButton3Click},
    };
    for (const auto& [button, handler] : clicks) {
        connect(button, &QToolButton::clicked, this, handler);
    }
}

QWidget* TForm1::createLeftPanel()
{
    leftPanel = new QWidget(this);
    leftPanel->setObjectName("leftPanel");
    img2 = new PaletteSwatch(leftPanel, 4);
    img2->setObjectName("img2");
    img2->setToolTip("Palette in use");
    Label9 = namedLabel(leftPanel, "Label9");
    palet = speedButton(leftPanel, "palet", "Open Palette");
    SpeedButton1 = speedButton(leftPanel, "SpeedButton1", "SP", "Return to standard palette");
    inspal = speedButton(leftPanel, "inspal", "Insert palette", "Insert a palette in the selected picture.");
    itemin = speedButton(leftPanel, "itemin", "from file", "Import a file");
    temp = speedButton(leftPanel, "temp", "from app", "Import from another GRIMBOL application");
    use = speedButton(leftPanel, "use", "USE", "transfer to vgagraph file");
    undo = speedButton(leftPanel, "undo", "UNDO", "Undo the latest change");
    scl = speedButton(leftPanel, "scl", "MISC");
    sav = speedButton(leftPanel, "sav", "Save to game");
    rest = speedButton(leftPanel, "rest", "Restore game");
    SpeedButton3 = speedButton(leftPanel, "SpeedButton3", "...", "For experts only");
    cb1 = new QComboBox(leftPanel);
    cb1->setObjectName("cb1");
    cb1->setPlaceholderText("Add new item");
    cb1->addItems({"Add Picture", "Add Endscreen", "Add Endart/Text", "Add Palette", "Add Font", "Add Demo"});
    cb1->setCurrentIndex(-1);

    auto* layout = new QVBoxLayout(leftPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(img2);
    layout->addWidget(Label9);
    layout->addLayout(controlRow({palet, SpeedButton1}, 4));
    for (QWidget* widget : std::initializer_list<QWidget*>{inspal, itemin, temp, use, undo, scl, sav, rest}) {
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        layout->addWidget(widget);
    }
    layout->addStretch();
    layout->addLayout(controlRow({SpeedButton3}, 4));
    layout->addWidget(cb1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    const std::pair<const char*, void (TForm1::*)()> items[] = {
        {"Open game directory", &TForm1::Opengamedirectory1Click},
        {"Export selected", &TForm1::Exportselected1Click},
        {"Save chunks list", &TForm1::Savechunkslist1Click},
        {"Save Huffman codebits", &TForm1::SaveHuffmancodebits1Click},
    };
    for (const auto& [caption, handler] : items) {
        connect(PopupMenu1->addAction(caption), &QAction::triggered, this, handler);
    }
    return leftPanel;
}

QWidget* TForm1::createPages()
{
    pc1 = new QTabWidget(this);
    pc1->setObjectName("pc1");
    // Only the program brings a page to the front.
    pc1->tabBar()->setAttribute(Qt::WA_TransparentForMouseEvents);
    pc1->tabBar()->setFocusPolicy(Qt::NoFocus);

    auto* picturePage = new QWidget(pc1);
    img3 = new PicturePreview(picturePage);
    img3->setObjectName("img3");
    Label10 = namedLabel(picturePage, "Label10", "-");
    Img4 = new PicturePreview(picturePage);
    Img4->setObjectName("Img4");
    Label15 = namedLabel(picturePage, "Label15", "-");
    Label16 = namedLabel(picturePage, "Label16");
    auto* pictureLayout = new QGridLayout(picturePage);
    pictureLayout->setSpacing(2);
    pictureLayout->addWidget(img3, 0, 0, 1, 2);
    pictureLayout->addWidget(Label10, 1, 0);
    pictureLayout->addWidget(Img4, 2, 0, 1, 2);
    pictureLayout->addWidget(Label15, 3, 0);
    pictureLayout->addWidget(Label16, 3, 1, Qt::AlignRight);
    pictureLayout->setRowStretch(4, 1);

    auto* textPage = new QWidget(pc1);
    memo1 = new QPlainTextEdit(textPage);
    memo1->setObjectName("memo1");
    memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tabs stop every 8 characters, as on the DOS text screen.
    memo1->setTabStopDistance(8 * QFontMetricsF(memo1->font()).horizontalAdvance(' '));
    memo1->setTabChangesFocus(false);
    spb2 = speedButton(textPage, "spb2", "wordwrap");
    showWrapping();
    auto* textLayout = new QVBoxLayout(textPage);
    textLayout->addWidget(memo1, 1);
    textLayout->addLayout(controlRow({spb2}, 4));

    page3 = new ChunkPage(pc1);
    page3->setObjectName("page3");
    pc1->addTab(picturePage, "Picture");
    pc1->addTab(textPage, "Endart/Text");
    pc1->addTab(page3, "Font, Endscreen, Demo");

    auto* rightColumn = new QWidget(this);
    Label13 = namedLabel(rightColumn, "Label13");
    Label13->setFont(lb1->font());
    // Import paths can be long: they give way with "…" in the middle and
    // show whole in their tooltips, so the window never outgrows the screen.
    Label14 = new ElidingLabel(rightColumn);
    Label14->setObjectName("Label14");
    Label14->setElideMode(Qt::ElideMiddle);
    Label11 = new ElidingLabel(rightColumn);
    Label11->setObjectName("Label11");
    Label11->setElideMode(Qt::ElideMiddle);
    auto* layout = new QVBoxLayout(rightColumn);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pc1, 1);
    layout->addWidget(Label13);
    layout->addWidget(Label14);
    layout->addWidget(Label11);
    return rightColumn;
}

void TForm1::createDialogs()
{
    od1 = fileDialog("Open VGAGRAPH file", "vgagraph (vgagraph.*)|vgagraph.*");
    od7 = fileDialog("", "Huffman key (VGADICT.*)|VGADICT.*");
    od2 = fileDialog("Load palette", "Palette file (*.pal;*.act)|*.pal;*.act|All files (*.*)|*.*");
    sd2 = fileDialog("Save Palette", "palette file (*.pal)|*.pal", "pal", true);
    sp1 = fileDialog("Save Picture", "Bitmaps (*.bmp)|*.bmp", "bmp");
    op1 = fileDialog("Import Picture", "Bitmaps (*.bmp)|*.bmp");
    sd3 = fileDialog("Save Endart/Text", "Textfile (*.txt)|*.txt", "txt", true);
    od4 = fileDialog("Import Endart text", "Text (*.txt)|*.txt|All files (*.*)|*.*");
    od5 = fileDialog("Open wsf font file", "Wolfenstein-style font (*.wsf)|*.wsf|All files (*.*)|*.*");
    sd4 = fileDialog("Save wsf font file", "Wolfenstein-style font (*.wsf)|*.wsf", "wsf");
    od6 = fileDialog("Open rsd endscreen file", "Raw screen dump (*.rsd)|*.rsd|All files (*.*)|*.*");
    sd5 = fileDialog("Save rsd endscreen file", "Raw screen dump (*.rsd)|*.rsd", "rsd");
    sd1 = fileDialog("Save Raw Data", "", "", true);
    od3 = fileDialog("Import any file", "All files {*.*)|*.*");
    od8 = fileDialog("", "Font (*.wsf)|*.wsf|All files (*.*)|*.*");
    od9 = fileDialog("", "Demo (*.dmo)|*.dmo|All files (*.*) |*.*");
    od2.initialFolder = dataFolder_ / "palettes";
    sd2.initialFolder = dataFolder_ / "palettes";
}

void TForm1::FormCreate()
{
    setWindowTitle("GRIMBOL.u22 :  FONTS - IMAGES - ENDSCREENS - ENDART (TEXT) - DEMOS - PALETTES");
    // No caption of a control is ever cut: the layout's own minimum counts too.
    layout()->activate();
    setMinimumSize(std::max(narrowestWidth, layout()->minimumSize().width()), layout()->minimumSize().height());
    resize(std::max(startWidth, minimumWidth()), std::max(startHeight, minimumHeight()));
    guarded([this] {
        GraphicsDocument::removeStartupLeftovers(workFolder_);
        document_.log().ensureExists();
    });
    guarded([this] { loadPaletteFile(dataFolder_ / "palettes" / "wolfenstein.pal"); });

    settingsAtStart_ = SharedSettings::load(workFolder_ / SharedSettings::fileName);
    rememberedPalette_ = settingsAtStart_.line(4);
    if (settingsAtStart_.existed()) {
        const std::filesystem::path gameFolder = settingsAtStart_.gameFolder();
        open->setToolTip(toQString(gameFolder));
        od1.initialFolder = gameFolder;
        if (!settingsAtStart_.gameExtension().empty()) {
            setRememberedFile(gameFolder / ("VGAGRAPH" + settingsAtStart_.gameExtension()));
        }
    }
    // Tells a first instance in this folder that this one started. The signal
    // has a name of its own: the program itself is called "grimbol" and lives
    // in the work folder.
    guarded([this] {
        const std::filesystem::path settingsFile = workFolder_ / SharedSettings::fileName;
        writeFileAtomic(workFolder_ / workfile::graphSignal,
                        fileExists(settingsFile) ? readFile(settingsFile) : Bytes{});
    });
    cb1->hide();
    refreshControls();
    Timer1->start();
    Timer2->start();
}

void TForm1::setRememberedFile(const std::filesystem::path& file)
{
    rememberedFile_ = file;
    od1.initialFolder = file.parent_path();
    od1.fileName = file.filename();
}

void TForm1::Timer1Timer()
{
    if (width() < narrowestWidth) {
        resize(narrowestWidth, height());
    }
    ++ticks_;
    if (ticks_ == signalTicks) {
        removeFileQuietly(workFolder_ / workfile::graphSignal);
    } else if (ticks_ > signalTicks && fileExists(workFolder_ / workfile::graphSignal)) {
        otherInstance_ = true;
        const ChunkType type = selectedType();
        if (type == ChunkType::Picture || type == ChunkType::Demo) {
            fromAppEnabled_ = true;
            temp->setEnabled(true);
        }
    }
}

void TForm1::Timer2Timer()
{
    sav->setEnabled(document_.isOpen() && document_.changeCount() > 0);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    Form2->close();
    event->accept();
}

bool TForm1::FormCloseQuery()
{
    return document_.changeCount() == 0 || services_.dialogs.confirm("Close without saving?");
}

void TForm1::FormClose()
{
    Timer1->stop();
    Timer2->stop();
    guarded([this] {
        document_.close();
        if (!od1.fileName.empty()) {
            SharedSettings settings =
                settingsToWrite(settingsAtStart_, EditorId::Grimbol, od1.initialFolder / od1.fileName);
            settings.setLine(4, rememberedPalette_.string());
            settings.save(workFolder_ / SharedSettings::fileName);
        }
    });
}

void TForm1::guarded(const std::function<void()>& body)
{
    runHandler(services_.dialogs, document_.log(), body);
}

} // namespace wolf::graph
